/*
 * Adds the mahjong marks to the generic seat face: icons, crown, total fan and ting flag. The
 * crown, fan and flag are child controls, while the icons are loose sprites that visit() draws by
 * hand in table coordinates. Every change of visibility, and so every setPlayer, wipes the icons,
 * fan and flag, so these must be set after the player.
 */
#include "GAME/seat/WMJPlayerFace.h"

#include <cstdio>

#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/text/CheckedFormat.h"
#include "GAME/messages/TableContext.h"
#include "GAME/seat/SeatFaceHooks.h"

namespace {

constexpr float kRankBadgeScale = 0.7f;
// The places a badge is shown for; a player missing from the ranking has
// 99999.
constexpr int kFirstRank = 1;
constexpr int kLastRank = 99998;

bool twoPlayerGame() { return table::gameType() == table::kGameTwoPlayer; }

}  // namespace

WMJPlayerFace* WMJPlayerFace::create() { return platform::createAutoreleased<WMJPlayerFace>(); }

bool WMJPlayerFace::init() {
  if (!WPlayerFace::init()) {
    return false;
  }
  m_pCrown = VImage::create();
  m_pCrown->setVisible(false);
  m_pTotalFan = VWindow::create();
  m_pTotalFan->setVisible(false);
  m_pTotalFanLabel = VLabelBMFont::create();
  m_pTotalFan->addChild(m_pTotalFanLabel.get());
  m_pTingFlag = VImage::create();
  m_pTingFlag->setVisible(false);
  addChild(m_pCrown.get());
  addChild(m_pTotalFan.get());
  addChild(m_pTingFlag.get());
  return true;
}

void WMJPlayerFace::readFromPlist(platform::Dictionary* dict, const char* key) {
  // The base lays out the shared parts first; it also places the face, which addIcon later builds
  // on.
  WPlayerFace::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  for (int i = 0; i < kMaxIcons; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "iconPos%d", i);
    // A position absent from the layout falls back to a default point and does not keep the one
    // from the previous layout.
    m_iconPos[i] = section->point(name).value_or(platform::Point{});
  }
  m_sCrownFormat = section->string("crownFilename");
  m_pCrown->readFromPlist(section, "imgCrown");
  m_pTotalFan->readFromPlist(section, "wTotalFan");
  m_pTotalFanLabel->readFromPlist(section, "lbTotalFan");
  m_pTotalFan->setVisible(false);
  m_pTingFlag->readFromPlist(section, "imgTingFlag");
  m_pTingFlag->setVisible(false);
  // The base made its own pass before these parts were read, so it is repeated now that their
  // layout is in.
  leaveTouchesToFace();
}

// The base ends by calling the virtual setVisible, so the override below refreshes the crown and
// clears the icons.
void WMJPlayerFace::setPlayer(Player* player) { WPlayerFace::setPlayer(player); }

void WMJPlayerFace::setVisible(bool visible) {
  WPlayerFace::setVisible(visible);
  if (visible) {
    showCrown();
  }
  clearIcon();
}

void WMJPlayerFace::showCrown() {
  // Hidden first, so that each early return leaves no crown from the previous player.
  m_pCrown->setVisible(false);
  if (!table::leaderboardsEnabled() || m_nMatchId >= kFirstMatchRoomId) {
    return;
  }
  Player* player = PlayerManager::Singleton()->seat(m_nSeatIndex);
  int place = player != nullptr ? table::leaderboardPlace(player->m_User.m_sNickName) : 0;
  if (place == 0 || m_sCrownFormat.empty()) {
    return;
  }
  std::optional<std::string> file = checkedFormatOf(m_sCrownFormat, place);
  // Shown only if the format accepted the place and the picture loaded.
  if (file && m_pCrown->loadImage(file->c_str())) {
    m_pCrown->setVisible(true);
  }
}

void WMJPlayerFace::addIcon(const char* name) {
  if (name == nullptr || getIconCount() >= kMaxIcons) {
    return;
  }
  platform::Ref<platform::Sprite> icon = platform::Sprite::create(table::pictureFolder() + name);
  icon->setAnchorPoint(platform::Point{0, 0});
  // The number of icons so far is the new icon's slot, so this must precede push_back; the limit
  // above keeps it at 6 or less. The position is fixed here: moving the face later does not move
  // its icons.
  icon->setPosition(getPosition() + m_iconPos[m_vecIcons.size()]);
  m_vecIcons.push_back(icon);
}

platform::Sprite* WMJPlayerFace::getIcon(int index) const {
  return index >= 0 && index < getIconCount() ? m_vecIcons[index].get() : nullptr;
}

// Also hides the fan and the flag, not just the icons.
void WMJPlayerFace::clearIcon() {
  m_vecIcons.clear();
  m_pTotalFan->setVisible(false);
  m_pTingFlag->setVisible(false);
}

// Outside the two-player game the fan stays hidden whatever its value; within it, 0 hides it.
void WMJPlayerFace::setTotalFan(int fan) {
  if (!twoPlayerGame()) {
    m_pTotalFan->setVisible(false);
    return;
  }
  m_pTotalFan->setVisible(fan != 0);
  m_pTotalFanLabel->setIntCaption(fan);
}

void WMJPlayerFace::setTingFlag(bool ting) { m_pTingFlag->setVisible(twoPlayerGame() && ting); }

void WMJPlayerFace::setMatchOrd(int rank) {
  WPlayerFace::setMatchOrd(rank);
  m_pOrd->setFileName(table::rankBadgePicture(rank).c_str());
  m_pOrd->setScale(kRankBadgeScale);
  // The picture alone tells the rank, so the label's text is blanked.
  m_pOrdLabel->setCaption(" ");
  // The callers pass 0 for a player without a place in the ranking.
  m_pOrd->setVisible(rank >= kFirstRank && rank <= kLastRank);
}

void WMJPlayerFace::visit() {
  WPlayerFace::visit();
  // The icons are not children, so a hidden face has to skip them itself. Drawn after the base,
  // they lie on top of it.
  if (!isVisible()) {
    return;
  }
  for (platform::Ref<platform::Sprite>& icon : m_vecIcons) {
    icon->visit();
  }
}
