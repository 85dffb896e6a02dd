/*
 * Draws a seat's avatar, name, gold and chat bubble. setPlayer copies the player's data into the
 * parts and remembers the seat index, and each visit() of a visible face uses that index to fetch
 * the gold or match score afresh and to advance the bubble's fade. The bubble is not a child of
 * the face: it hangs on the table's overlay, so it is placed in that node's coordinates and hidden
 * separately.
 */
#include "GAME/seat/WPlayerFace.h"

#include <algorithm>
#include <string>

#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/text/NumberFormat.h"
#include "ClientCore/time/TimeManager.h"
#include "GAME/seat/SeatFaceHooks.h"
#include "GAME/table/SceneGame.h"
#include "Platform/scene/Node.h"

namespace {

constexpr const char* kHiddenName = "昵称已隐藏";
constexpr int kChatZOrder = 5000;
constexpr float kChatPadding = 20;
// Faces this far right open their bubble to the left, so it stays on screen.
constexpr float kBubbleFlipX = 700;
// A face laid out without a width takes its avatar's size.
constexpr float kNarrowFace = 10;
constexpr std::uint8_t kOpaque = 255;

std::uint32_t now() { return TimeManager::singleton()->CurrentTime(); }

template <class T>
platform::Ref<T> make() {
  return platform::Ref<T>(T::create());
}

}  // namespace

WPlayerFace* WPlayerFace::create() { return platform::createAutoreleased<WPlayerFace>(); }

bool WPlayerFace::init() {
  if (!VWindow::init()) {
    return false;
  }
  m_pHeadPic = make<VImage>();
  m_pHeadPic->setStretch(true);
  m_pHeadFrame = make<VImage>();
  m_pNameBack = make<VWindow>();
  m_pName = make<VLabelTTF>();
  m_pNameBack->addChild(m_pName.get());
  // Made here but not added: readGold attaches it only when the layout asks for it.
  m_pGoldBack = make<VWindow>();
  m_pOrd = make<VWindow>();
  m_pOrdLabel = make<VLabelTTF>();
  m_pOrd->addChild(m_pOrdLabel.get());
  m_pOrd->setVisible(false);
  m_pChatBack = make<VWindow>();
  m_pChatBack->setCanTouch(false);
  m_pChatBack->setVisible(false);
  m_pChat = make<VLabelTTF>();
  m_pChatBack->addChild(m_pChat.get());
  addChild(m_pHeadPic.get());
  addChild(m_pHeadFrame.get());
  addChild(m_pNameBack.get());
  addChild(m_pOrd.get());
  return true;
}

void WPlayerFace::readFromPlist(platform::Dictionary* dict, const char* key) {
  VWindow::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  m_pHeadFrame->readFromPlist(section, "headFrame");
  m_pHeadPic->readFromPlist(section, "headPic");
  if (section->contains("wNameBack")) {
    m_pNameBack->readFromPlist(section, "wNameBack");
  } else {
    m_pNameBack->setPosition(platform::Point{0, 0});
  }
  m_pName->readFromPlist(section, "name");
  m_pOrd->readFromPlist(section, "wOrd");
  m_pOrdLabel->readFromPlist(section, "lbOrd");
  readGold(section);
  // A point missing from the section keeps its earlier value.
  m_waitPos = section->point("waitpos").value_or(m_waitPos);
  m_readyFlagPos = section->point("readyflagpos").value_or(m_readyFlagPos);
  m_aniPos = section->point("aniPos").value_or(m_aniPos);
  m_pChatBack->readFromPlist(section, "wChatBack");
  // The bubble's layout is relative to the face but its parent is the overlay, so the face's
  // position is added: a face at (800, 300) and a bubble at (20, 50) give (820, 350). It must
  // follow the read, which sets the relative position.
  m_pChatBack->setPosition(getPosition() + m_pChatBack->getPosition());
  if (getPositionX() > kBubbleFlipX) {
    m_pChatBack->setAnchorPoint(platform::Point{1, 1});
  }
  m_pChat->readFromPlist(section, "lbChat");
  // Comes last, so that a gold part just added by readGold is covered as well.
  leaveTouchesToFace();
}

// The avatar, its frame and the plates fill the face: were they to take
// touches, a touch on the face would never reach the face itself, which
// opens the player's details.
void WPlayerFace::leaveTouchesToFace() {
  // Reaches direct children only; controls nested inside a plate keep their own setting.
  for (const platform::Ref<platform::Node>& child : getChildren()) {
    if (auto* part = dynamic_cast<VControl*>(child.get())) {
      part->setCanTouch(false);
    }
  }
}

// A face is laid out again whenever the table's layout section changes, so
// the gold parts of the last layout go before this one's are made: a
// section without "gold" leaves the face with no gold label at all.
void WPlayerFace::readGold(platform::Dictionary* section) {
  if (m_pGold) {
    m_pGold->removeFromParent();
    m_pGold = nullptr;
  }
  // The icon is a child of the gold plate, which is kept and reused, so it has to be taken off by
  // itself or the old one would remain on the plate.
  if (m_pGoldIcon) {
    m_pGoldIcon->removeFromParent();
    m_pGoldIcon = nullptr;
  }
  m_pGoldBack->removeFromParent();
  if (section->dictionary("gold") == nullptr) {
    return;
  }
  m_pGold = make<VLabelTTF>();
  if (section->contains("wGoldBack")) {
    m_pGoldBack->readFromPlist(section, "wGoldBack");
    if (section->dictionary("wgoldicon") != nullptr) {
      m_pGoldIcon = make<VImage>();
      m_pGoldIcon->readFromPlist(section, "wgoldicon");
      m_pGoldBack->addChild(m_pGoldIcon.get());
    }
    m_pGoldBack->addChild(m_pGold.get());
    addChild(m_pGoldBack.get());
  } else {
    addChild(m_pGold.get());
  }
  m_pGold->readFromPlist(section, "gold");
  // When the label sits inside the plate, leaveTouchesToFace does not reach it, so its touches are
  // turned off here.
  m_pGold->setCanTouch(false);
}

void WPlayerFace::setPlayer(Player* player) {
  if (player == nullptr) {
    setVisible(false);
    return;
  }
  m_nSeatIndex = player->m_nSeatIndex;
  // The in-game picture is preferred; the general one is the fallback when it fails to load.
  if (!m_pHeadPic->loadImage(player->m_sHeadPicInGame.c_str())) {
    m_pHeadPic->loadImage(player->m_sHeadPic.c_str());
  }
  m_pName->setCaption(table::nicknamesHidden() ? kHiddenName : player->m_User.m_sNickName);
  // Must follow the loading of the avatar, whose texture gives the size.
  if (getContentSize().width < kNarrowFace) {
    setContentSize(m_pHeadPic->getTextureSize());
  }
  if (m_pGold) {
    // A first value only: the next visit() of the visible face writes the formatted amount or the
    // match score over it.
    m_pGold->setCaption(std::to_string(player->m_User.m_nGold));
  }
  // Set before setVisible, because a derived face's override may read it, as the mahjong face does
  // to decide on its crown.
  m_nMatchId = table::roomMatchId();
  setVisible(true);
}

// Showing a face drops its bubble just as hiding does, so a new player never inherits the last
// one's words.
void WPlayerFace::setVisible(bool visible) {
  VWindow::setVisible(visible);
  m_pChatBack->setVisible(false);
  m_bChatShown = false;
}

void WPlayerFace::showChat(const char* text) {
  // Attached on first use. If there is no overlay yet, the bubble stays without a parent and the
  // next chat tries again.
  if (m_pChatBack->getParent() == nullptr) {
    if (platform::Node* overlay = table::overlayNode()) {
      overlay->addChild(m_pChatBack.get(), kChatZOrder);
    }
  }
  m_pChatBack->setVisible(true);
  // An earlier bubble may have faded to 0, so both opacities are restored.
  m_pChatBack->setOpacity(kOpaque);
  m_pChat->setCaption(text != nullptr ? text : "");
  m_pChat->setOpacity(kOpaque);
  platform::Size size = m_pChatBack->getContentSize();
  // Needs the new caption in place to measure it: a text 120 wide gives a bubble 140 wide. The
  // height is kept.
  m_pChatBack->setContentSize(platform::Size{m_pChat->getContentSize().width + kChatPadding, size.height});
  m_nChatTime = now();
  m_bChatShown = true;
}

void WPlayerFace::setMatchOrd(int rank) { m_nMatchOrd = rank; }

void WPlayerFace::refreshGold() {
  // The seat index is checked against the table's size before it is used for the lookup; a layout
  // without gold has nothing to refresh.
  if (!m_pGold || m_nSeatIndex < 0 || m_nSeatIndex >= SceneGame::singleton()->getMaxTableSeat()) {
    return;
  }
  Player* player = PlayerManager::Singleton()->seat(m_nSeatIndex);
  if (player == nullptr) {
    return;
  }
  // Match rooms show the score of the match in place of the player's gold.
  if (m_nMatchId >= kFirstMatchRoomId) {
    m_pGold->setCaption(std::to_string(player->m_nMatchScore));
  } else {
    m_pGold->setCaption(formatMoney(player->m_User.m_nGold, true));
  }
}

// The bubble stays 5 s after its text, then fades out over 2 s.
void WPlayerFace::fadeChat() {
  if (!m_pChatBack->isVisible()) {
    return;
  }
  // Unsigned subtraction keeps the difference right even if the clock wraps around between the two
  // readings.
  int since = static_cast<int>(now() - m_nChatTime);
  if (since <= kChatShowMs) {
    return;
  }
  // Cleared as soon as the fade starts, while the bubble can still be seen.
  m_bChatShown = false;
  // The cap stops the opacity at 0; without it a later frame would go negative and wrap to a
  // visible value. At 6 s, 1000 of 2000 ms have faded: 255 - 127 = 128.
  int fading = std::min(since - kChatShowMs, kChatFadeMs);
  auto opacity = static_cast<std::uint8_t>(kOpaque - kOpaque * fading / kChatFadeMs);
  m_pChatBack->setOpacity(opacity);
  m_pChat->setOpacity(opacity);
}

void WPlayerFace::visit() {
  VWindow::visit();
  if (!isVisible()) {
    return;
  }
  refreshGold();
  fadeChat();
}
