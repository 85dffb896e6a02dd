/*
 * Fills and toggles the pop-up with one player's details. init() builds the controls,
 * readFromPlist() lays them out, and showPlayer() either closes the pop-up or binds it to a player
 * and fills the texts and the medal. The shown player is recorded twice, in a weak pointer and in
 * the table's marks, and getShownPlayer() trusts neither alone. Closing goes through
 * setVisible(false), which clears both records.
 */
#include "GAME/seat/WPlayerInfo.h"

#include <cstdio>
#include <string_view>

#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/text/NumberFormat.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/seat/SeatFaceHooks.h"
#include "GAME/seat/TableMarks.h"
#include "GAME/seat/WPlayerFace.h"
#include "GAME/widgets/WGameGift.h"
#include "Lobby/match/WMatchPlayerList.h"
#include "Lobby/room/SceneRoom.h"

namespace {

constexpr const char* kWindowName = "WPlayerInfo";
constexpr const char* kHiddenName = "昵称已隐藏";
constexpr const char* kNotCounted = "不统计";
constexpr const char* kBlank = " ";
// Medal pictures are numbered downwards from this.
constexpr int kMedalPictureBase = 8;
constexpr const char* kMedalTexts[] = {
    "铜牌达人：赢牌时可获得更多手气！",
    "银牌达人：赢牌时可获得更多手气！",
    "金牌达人：赢牌时可获得更多手气！",
};

// The label is handed back as a Ref, so the member that stores it holds it besides the parent
// window.
platform::Ref<VLabelTTF> addLabel(VWindow* parent) {
  platform::Ref<VLabelTTF> label = VLabelTTF::create();
  parent->addChild(label.get());
  return label;
}

// Takes the first result counter as the wins and resultCount() as the total, so 3 wins in 8
// results read "37.50% (3/8)". With no results there is nothing to divide by, and the fixed text
// is returned instead.
std::string winPercent(const CLIENTUSER& user) {
  long long wins = user.m_anStats[CLIENTUSER::kStatFirstResult];
  long long total = user.resultCount();
  if (total == 0) {
    return kNotCounted;
  }
  char text[64];
  std::snprintf(text, sizeof text, "%.2f%% (%lld/%lld)", static_cast<double>(wins) * 100 / static_cast<double>(total),
                wins, total);
  return text;
}

}  // namespace

WPlayerInfo* WPlayerInfo::create() { return platform::createAutoreleased<WPlayerInfo>(); }

bool WPlayerInfo::init() {
  if (!VPopupWnd::init()) {
    return false;
  }
  setLayoutKey(kWindowName);
  m_pBack = VWindow::create();
  addChild(m_pBack.get());
  m_pNikeName = addLabel(m_pBack.get());
  m_pNativeName = addLabel(m_pBack.get());
  m_pWinPercent = addLabel(m_pBack.get());
  m_pMatchPoint = addLabel(m_pBack.get());
  m_pLevel = addLabel(m_pBack.get());
  m_pGold = addLabel(m_pBack.get());
  m_pCharm = addLabel(m_pBack.get());
  m_pBuff = VImage::create();
  m_pBack->addChild(m_pBuff.get());
  m_pBuffDes = addLabel(m_pBack.get());
  m_pTips = VImage::create();
  m_pBack->addChild(m_pTips.get());
  // The gift window is a single shared object: it is attached once here, and showPlayer() later
  // tells it whose gifts to show.
  addChild(WGameGift::singleton());
  return true;
}

void WPlayerInfo::readFromPlist(platform::Dictionary* dict, const char* key) {
  VPopupWnd::readFromPlist(dict, key);
  // Without a section the children keep what they had, and m_sBuffFile is left alone too.
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  m_pBack->readFromPlist(section, "wBack");
  m_pNikeName->readFromPlist(section, "lbNikeName");
  m_pNativeName->readFromPlist(section, "lbNativeName");
  m_pWinPercent->readFromPlist(section, "lbWinPercent");
  m_pMatchPoint->readFromPlist(section, "lbMatchPoint");
  m_pLevel->readFromPlist(section, "lbLevel");
  m_pGold->readFromPlist(section, "lbGold");
  m_pCharm->readFromPlist(section, "lbCharm");
  m_pTips->readFromPlist(section, "imgTips");
  // The medal's picture, text and file pattern sit one level deeper. If this part is absent on the
  // first read, the pattern stays empty and showMedal() hides the picture.
  if (platform::Dictionary* buff = section->dictionary("wBuff")) {
    m_pBuff->readFromPlist(buff, "imgBuff");
    m_pBuffDes->readFromPlist(buff, "lbBuffDes");
    m_sBuffFile = buff->string("sBuffFile");
  }
}

VLabelTTF* WPlayerInfo::label(const char* key) const {
  const std::pair<std::string_view, VLabelTTF*> labels[] = {
      {"lbNikeName", m_pNikeName.get()},     {"lbNativeName", m_pNativeName.get()},
      {"lbWinPercent", m_pWinPercent.get()}, {"lbMatchPoint", m_pMatchPoint.get()},
      {"lbLevel", m_pLevel.get()},           {"lbGold", m_pGold.get()},
      {"lbCharm", m_pCharm.get()},           {"lbBuffDes", m_pBuffDes.get()},
  };
  // Comparing through string_view matches the text, not the pointer, so key must be a real string
  // and not null. An unknown name gives null.
  for (const auto& [name, found] : labels) {
    if (name == key) {
      return found;
    }
  }
  return nullptr;
}

// A player who left the table was taken off the pop-up's mark.
GamePlayer* WPlayerInfo::getShownPlayer() const {
  GamePlayer* shown = m_pPlayer.get();
  // Both records must agree: the weak pointer covers a player object that is gone, the mark one
  // that has left the table but still exists.
  return shown != nullptr && table::marks().popupPlayer.get() == shown ? shown : nullptr;
}

void WPlayerInfo::showPlayer(GamePlayer* player, platform::Point at) {
  if (player == nullptr) {
    return;
  }
  std::string nickname = player->m_User.m_sNickName;
  // Compared before the stored name is overwritten. A second call for the same nickname closes an
  // open pop-up; a different nickname refills it without closing, and the same nickname after a
  // close opens it again because isVisible() is then false.
  bool again = nickname == m_sLastNickName;
  m_sLastNickName = nickname;
  if (again && isVisible()) {
    setVisible(false);
    return;
  }
  setVisible(true);
  m_pPlayer = player;
  table::marks().popupPlayer = player;
  WGameGift::singleton()->setPlayer(player);
  setPosition(at);
  showTexts(player);
  showMedal(player);
}

void WPlayerInfo::showTexts(GamePlayer* player) {
  const CLIENTUSER& user = player->m_User;
  m_pNikeName->setCaption(table::nicknamesHidden() ? kHiddenName : user.m_sNickName);
  m_pNativeName->setCaption(user.m_sFrom);
  m_pWinPercent->setCaption(winPercent(user));
  if (SceneRoom::singleton()->isMatchRunning()) {
    // The ranking is searched by nickname. A hit also updates the score held in the player; a miss
    // leaves the earlier score, which is then shown.
    if (const MATCHPLAYERORD* ranked = WMatchPlayerList::singleton()->getMatchPlayer(user.m_sNickName)) {
      player->m_nMatchScore = ranked->m_nScore;
    }
  }
  m_pMatchPoint->setCaption(std::to_string(player->m_nMatchScore));
  m_pLevel->setCaption(std::to_string(user.m_anStats[CLIENTUSER::kStatLevel]));
  m_pGold->setCaption(formatMoney(user.m_nGold, true));
  m_pCharm->setCaption(std::to_string(user.m_nCharm));
}

void WPlayerInfo::showMedal(GamePlayer* player) {
  int medal = player->m_User.m_wMedal;
  if (medal == 0 || m_sBuffFile.empty()) {
    m_pBuff->setVisible(false);
    m_pBuffDes->setCaption(kBlank);
    return;
  }
  // The number counts down from 8, so medal 1 asks for picture 7 and medal 3 for picture 5.
  std::optional<std::string> file = checkedFormatOf(m_sBuffFile, kMedalPictureBase - medal);
  // The picture is shown only if the pattern could be filled and the file loaded; the left side is
  // tested first, so an empty optional is not dereferenced.
  m_pBuff->setVisible(file && m_pBuff->loadImage(file->c_str()));
  // Medals 1 to 3 index the texts from 0, so medal 2 reads entry 1. Other values get the blank
  // rather than an index outside the array.
  m_pBuffDes->setCaption(medal >= 1 && medal <= 3 ? kMedalTexts[medal - 1] : kBlank);
}

void WPlayerInfo::setVisible(bool visible) {
  VPopupWnd::setVisible(visible);
  VControl::setNeedCloseControl(this, !visible);
  // Clearing here covers the close button, the second touch and the outside touch alike, since
  // they all call this method. m_sLastNickName is kept, which is harmless because showPlayer()
  // also asks whether the pop-up is visible.
  if (!visible) {
    m_pPlayer = nullptr;
    table::marks().popupPlayer = nullptr;
  }
}

void WPlayerInfo::onBtnCloseClick(VControl*, platform::Point) { setVisible(false); }

bool WPlayerInfo::touchIsOnShownFace() const {
  // The cast gives null when the last selected control is no face or there is none. Faces and
  // players are matched by seat index, as they hold no pointer to each other here.
  auto* face = dynamic_cast<WPlayerFace*>(VControl::getLastSelectControl());
  GamePlayer* shown = getShownPlayer();
  return face != nullptr && shown != nullptr && face->getSeatIndex() == shown->m_nSeatIndex;
}

void WPlayerInfo::onControlNeedClose(VControl* control) {
  if (control == this) {
    // A touch on the shown player's own face is not outside: its end
    // toggles the pop-up closed. Closing here would let that end open it
    // again at once.
    if (touchIsOnShownFace()) {
      return;
    }
    setVisible(false);
    return;
  }
  VPopupWnd::onControlNeedClose(control);
}
