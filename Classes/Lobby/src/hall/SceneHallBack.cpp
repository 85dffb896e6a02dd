// The back key in the lobby: one layer closed per press, and at the bottom
// the question whether to leave, then the way back to the login page.
#include <string>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "ClientCore/app/AppDelegate.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/text/NumberFormat.h"
#include "ClientCore/time/TimeManager.h"
#include "Lobby/casino/WEntertainment.h"
#include "Lobby/casino/WOtherGame.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/hall/WHallCircular.h"
#include "Lobby/hall/WHallContent.h"
#include "Lobby/hall/WMsgBanner.h"
#include "Lobby/leaderboard/WLeaderboard.h"
#include "Lobby/match/WMatchInfo.h"
#include "Lobby/match/WMatchList.h"
#include "Lobby/profile/WMyInfoBar.h"
#include "Lobby/room/WChooseRoom.h"
#include "Lobby/room/WRoomList.h"
#include "Platform/core/Log.h"
#include "Platform/host/Host.h"
#include "Platform/scene/Director.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VEditBox.h"
#include "VKControls/widgets/VImage.h"
#include "VKControls/windows/VPopupWnd.h"

namespace {

// The UIConfig::verType value for which leaveTheService hands the exit to the host's
// andGameOutGame.
constexpr int kVerTypeAndGame = 7;
// Given to both haveMiniGame and playMiniGame, so the button offered in the popup and the game it
// starts are chosen by the same argument.
constexpr int kAnyMiniGame = -1;
// Three strings followed by three integers. The arguments in leaveTheService must keep this order
// and these types: account, a further string, nickname, love points, gold and silver.
constexpr const char* kGameCentreFormat = "%s|%s|%s|%d|%d|%d";

}  // namespace

void SceneHall::onKeypadBackClicked(VUIManager*) { onReLoginClick(nullptr, {}); }

// The sender and the point are not used, so callers without a control pass null and an empty
// point.
void SceneHall::onReLoginClick(VControl*, platform::Point) {
  // While the waiting display is up the press is dropped, so no layer is closed under a request
  // that is still running.
  if (CommonLayout::singleton()->isWaitingShown()) {
    return;
  }
  if (VControl::AllowNavigate) {
    // An open layer may have switched the navigation layout, as the leave popup does with
    // wLeavehall. The main layout is put back before anything closes, so that the remote control
    // does not stay on hidden buttons.
    controlLayer()->useLayout(kNavigateLayoutMain);
    WLeaderboard* leaderboard = CommonLayout::singleton()->m_pLeaderboard.get();
    if (leaderboard != nullptr && leaderboard->isVisible()) {
      leaderboard->setVisible(false);
    }
  }
  if (closeOneLayer()) {
    return;
  }
  leaveTheService();
}

// The checks run in order of precedence and the first match ends the press. False means the bare
// lobby is showing, and only then does the caller go on to leaving.
bool SceneHall::closeOneLayer() {
  // Comes before the general window check because this panel needs more than hiding:
  // closeBindPanel also closes the input method, hides the edit boxes and lowers the panel. It may
  // run the whole chain again itself, and returning true here keeps the outer call from handling
  // the press twice.
  if (m_pBindPhone->isVisible()) {
    closeBindPanel();
    return true;
  }
  VControl* front = controlLayer()->getFrontVisibleControl();
  // Only windows are closed this way; for another kind of control the cast gives null and the
  // checks below decide. m_pBack is left out because hiding it would take away the lobby's own
  // back window.
  if (auto* window = dynamic_cast<VWindow*>(front); window != nullptr && window != m_pBack) {
    window->setVisible(false);
    return true;
  }
  if (m_pMyInfoBar->isVisible()) {
    m_pMyInfoBar->hide();
    return true;
  }
  // m_pBtnGame is tested first, so the more-games panel is not looked at here when the lobby has
  // no such button.
  if (m_pBtnGame != nullptr && m_pOtherGame->isVisible()) {
    m_pOtherGame->setVisible(false);
    return true;
  }
  WMatchInfo* matchInfo = WMatchInfo::singleton();
  if (matchInfo->isVisible()) {
    // The content panel is hidden with the match details. The last check of this method shows it
    // again, with the bottom bar, on a later press when nothing else is open.
    m_pHallContent->setVisible(false);
    matchInfo->setVisible(false);
    return true;
  }
  if (m_pChooseRoom->isVisible()) {
    m_pChooseRoom->hide();
    if (m_bFromLogin && !matchInfo->isVisible()) {
      CommonLayout::singleton()->showPrompt(kHintSceneLobby, false, kHintGift);
    }
    return true;
  }
  if (closeListOfNoCircular()) {
    return true;
  }
  if (m_pHallCircular->currentIndex() != kHallContent) {
    m_pHallCircular->setRotationIndex(kHallContent, true);
    return true;
  }
  if (!m_pHallContent->isVisible()) {
    m_pHallContent->setVisible(true);
    m_pBgDown->setVisible(true);
    return true;
  }
  return false;
}

// Closes one list per call, looking at matches, then rooms, then more games. If the match and room
// lists were both visible, two presses would be needed.
bool SceneHall::closeListOfNoCircular() {
  if (!m_bNoCircular) {
    return false;
  }
  WHallCircular* carousel = m_pHallCircular.get();
  VWindow* list = nullptr;
  VImage* name = nullptr;
  if (m_pMatchList->isVisible()) {
    list = m_pMatchList;
    name = carousel->m_pImgMatchName.get();
  } else if (m_pRoomList->isVisible()) {
    list = m_pRoomList;
    name = carousel->m_pImgOrdinaryName.get();
  } else if (m_pOtherGame->isVisible()) {
    list = m_pOtherGame;
  } else {
    return false;
  }
  list->setVisible(false);
  carousel->m_pImgGameTitle->setVisible(true);
  // The more-games branch sets no name, hence the null test; its own name image is hidden below
  // whichever list was closed.
  if (name != nullptr) {
    name->setVisible(false);
  }
  carousel->m_pImgMoreGameName->setVisible(false);
  return true;
}

// The order matters: the verType case wins over newSdk, and both leave everything to the host
// without showing the popup.
void SceneHall::leaveTheService() {
  if (UIConfig::verType == kVerTypeAndGame) {
    platform::Host::current().andGameOutGame();
    return;
  }
  if (UIConfig::newSdk) {
    platform::Host::current().onExitGame();
    return;
  }
  // Hidden by hand and not through closeBindPanel, which can call onReLoginClick and would so lead
  // back into this method.
  m_pEdPhone->setVisible(false, false);
  m_pEdCode->setVisible(false, false);
  m_pBindPhone->setVisible(false);
  if (!UIConfig::launchGameCenter) {
    openLeavePopup();
    return;
  }
  // Without a player the text still goes out, with an empty nickname and zeros for the three
  // numbers.
  Player* myself = PlayerManager::Singleton()->Myself();
  std::string account = SceneLogin::singleton()->m_pLogin->getUserID();
  std::optional<std::string> text =
      checkedFormatOf(kGameCentreFormat, account, "", myself != nullptr ? myself->m_User.m_sNickName : "",
                      myself != nullptr ? myself->m_nLovePoints : 0, myself != nullptr ? myself->m_User.m_nGold : 0,
                      myself != nullptr ? myself->m_User.m_nSilver : 0);
  // If the text could not be formatted, an empty one is passed on; the game centre is started and
  // the director ended either way.
  AppDelegate::launchGameCenter(text.value_or(""));
  platform::Director::shared().end();
}

void SceneHall::openLeavePopup() {
  bool miniGame = m_pEntertainment->haveMiniGame(kAnyMiniGame);
  m_pBtnDontLeave->setVisible(!miniGame);
  m_pBtnDontLeaveAndPlayMiniGame->setVisible(miniGame);
  m_pLeaveHint->setVisible(true);
  if (VControl::AllowNavigate) {
    // Registered at every opening because the visible stay button can differ from last time. Both
    // variants use the one name btnDontLeaveHall, so the wLeavehall layout needs no second
    // version.
    controlLayer()->RegisterControl("btnLeaveHall", m_pBtnLeave.get());
    controlLayer()->RegisterControl("btnDontLeaveHall",
                                    miniGame ? m_pBtnDontLeaveAndPlayMiniGame.get() : m_pBtnDontLeave.get());
    controlLayer()->useLayout("wLeavehall");
  }
}

void SceneHall::askLeave() { onReLoginClick(nullptr, {}); }

void SceneHall::askLeaveHall(VControl* sender, platform::Point) {
  // The popup closes whichever button was pressed. The plain stay button matches neither branch,
  // so closing is all it does.
  m_pLeaveHint->setVisible(false);
  if (sender == m_pBtnLeave.get()) {
    leaveHall();
  } else if (sender == m_pBtnDontLeaveAndPlayMiniGame.get()) {
    m_pEntertainment->playMiniGame(kAnyMiniGame);
  }
}

void SceneHall::leaveHall() {
  if (WMsgBanner* banner = CommonLayout::singleton()->msgBanner()) {
    banner->clearMsg();
  }
  SceneLogin* scene = SceneLogin::singleton();
  SceneManager::singleton()->changeScene(scene);
  WLogin* login = scene->m_pLogin.get();
  if (login != nullptr) {
    // No login is awaited any more: neither the login timeout nor the
    // closing below may take this for a lost connection.
    login->m_bConnected = false;
    login->m_bLoggedIn = false;
    login->m_dwLoginTick = TimeManager::singleton()->RunTick();
  }
  Player* myself = PlayerManager::Singleton()->Myself();
  if (myself != nullptr) {
    // The login page shows the gold it has stored; the label follows it.
    UIConfig::writeInt("gold", myself->m_User.m_nGold);
    // Has to come after the write, or the label would show the amount stored before. Without a
    // player the stored gold is left as it was.
    scene->showInfo();
  }
  // Last on purpose: the login flags above must already be cleared when the connection goes. It
  // runs even when there is no login panel or no player.
  NetManager::Singleton()->Close();
}
