#include "WindowTable.h"

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/dialogs/WMsgBoxInput.h"
#include "AppFrame/dialogs/WSetup.h"
#include "AppFrame/dialogs/WWaiting.h"
#include "AppFrame/login/WLogin.h"
#include "AppFrame/login/WRegister.h"
#include "AppFrame/scene/GameScene.h"
#include "ClientCore/app/SceneManager.h"
#include "GAME/settlement/WBalance.h"
#include "GAME/table/ScenePlay.h"
#include "GAME/tablewin/WAutoOutCard.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/match/WMatchPlayerList.h"
#include "VKControls/base/VControl.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/widgets/VButton.h"

namespace screens {
namespace {

CommonLayout* shared() { return CommonLayout::singleton(); }

VControl* shownOrNull(VControl* window) { return window != nullptr && window->isVisible() ? window : nullptr; }

// --- the login scene ---------------------------------------------------------

// An empty data directory opens the registration at the first start.
VControl* openRegistration() { return shownOrNull(WRegister::existing()); }
void closeRegistration(VControl*) {
  if (WRegister* registration = WRegister::existing()) {
    registration->onBtnReturnClicked(nullptr, {});
  }
}

VControl* openFindPassword() {
  WLogin::shared()->onBtnGetpswdClick(nullptr, {});
  return shownOrNull(WLogin::shared()->findWindow());
}
void closeFindPassword(VControl*) { WLogin::shared()->closeFindPassword(); }

// --- the shared dialogs ----------------------------------------------------------

VControl* openMessageBox() {
  shared()->m_pMsgBox->showMsg("网络连接已断开，请检查网络后重新登录。", true, true);
  return shared()->m_pMsgBox.get();
}
void closeMessageBox(VControl*) {
  WMsgBox* box = shared()->m_pMsgBox.get();
  for (int guard = 0; box->isVisible() && guard < 8; ++guard) {
    box->onBtnClicked(box->okButton(), {});
  }
}

VControl* openWaiting() {
  shared()->showWaiting("正在连接服务器，请稍候...", true);
  return shared()->m_pWaiting.get();
}
void closeWaiting(VControl*) { shared()->hideWaiting(); }

VControl* openSettings() {
  shared()->onBtnSetupClick(nullptr, {});
  return shownOrNull(shared()->m_pSetup.get());
}

// --- the lobby's buttons ---------------------------------------------------------

// The topmost shown window of the running scene's control layer.
VControl* frontWindow() {
  auto* scene = dynamic_cast<GameScene*>(SceneManager::singleton()->scene());
  return scene != nullptr && scene->controlLayer() != nullptr ? scene->controlLayer()->getFrontVisibleControl()
                                                              : nullptr;
}

// Presses a lobby button as the player does; the window it opens is the new
// topmost one (null when none opened).
template <void (SceneHall::*press)(VControl*, platform::Point)>
VControl* pressInLobby() {
  VControl* before = frontWindow();
  (SceneHall::singleton()->*press)(nullptr, {});
  VControl* after = frontWindow();
  return after != before ? after : nullptr;
}

template <void (CommonLayout::*show)()>
VControl* showShared() {
  VControl* before = frontWindow();
  (shared()->*show)();
  VControl* after = frontWindow();
  return after != before ? after : nullptr;
}

// --- the table ---------------------------------------------------------------

VControl* openSettlement() {
  ScenePlay* table = ScenePlay::singleton();
  if (table == nullptr || table->balance() == nullptr) {
    return nullptr;
  }
  table->balance()->setVisible(true);
  return table->balance();
}

// The auto-play overlay waits below the screen and slides up when shown.
VControl* openAutoPlay() {
  WAutoOutCard* overlay = shared()->m_pAutoOutCard.get();
  if (overlay == nullptr) {
    return nullptr;
  }
  overlay->setVisible(true);
  overlay->show();
  return overlay;
}
void closeAutoPlay(VControl* window) {
  shared()->m_pAutoOutCard->hide();
  window->setVisible(false);
}

// The order list's frame waits past the right edge; its button slides it in
// with the ranking.
VControl* openOrderList() {
  ScenePlay* table = ScenePlay::singleton();
  if (table == nullptr || table->m_pOrdListFrame == nullptr) {
    return nullptr;
  }
  table->slideOrderListIn();
  return table->m_pOrdListFrame;
}
void closeOrderList(VControl*) { ScenePlay::singleton()->slideOrderListOut(); }

// The match ranking waits past the right edge and slides in.
VControl* openRanking() {
  WMatchPlayerList* ranking = WMatchPlayerList::singleton();
  ranking->setVisible(true);
  ranking->slideIn();
  return ranking;
}
void closeRanking(VControl* window) {
  WMatchPlayerList::singleton()->slideOut();
  window->setVisible(false);
}

}  // namespace

// Windows the tour cannot find hidden in a scene's control tree, or that
// show something only when opened their own way. Add a row for a new window
// of that kind; a window the scene keeps hidden in its tree needs none.
const std::vector<WindowRow>& windowRows() {
  static const std::vector<WindowRow> rows = {
      {Stage::Login, "registration", openRegistration, closeRegistration},
      {Stage::Login, "findpassword", openFindPassword, closeFindPassword},
      {Stage::Login, "messagebox", openMessageBox, closeMessageBox},
      {Stage::Login, "waiting", openWaiting, closeWaiting},
      {Stage::Lobby, "settings", openSettings},
      {Stage::Lobby, "messagebox", openMessageBox, closeMessageBox},
      {Stage::Lobby, "shop", pressInLobby<&SceneHall::onBtnShopClicked>},
      {Stage::Lobby, "gameshop", pressInLobby<&SceneHall::onBtnGameShopClicked>},
      {Stage::Lobby, "exchange", pressInLobby<&SceneHall::onBtnExchangeClicked>},
      {Stage::Lobby, "bag", pressInLobby<&SceneHall::onBtnBagClicked>},
      {Stage::Lobby, "leaderboard", pressInLobby<&SceneHall::onbtnLeaderboardClick>},
      {Stage::Lobby, "profile", pressInLobby<&SceneHall::onbtnAccCenterClick>},
      {Stage::Lobby, "help", pressInLobby<&SceneHall::onbtnHelpClick>},
      {Stage::Lobby, "moregames", pressInLobby<&SceneHall::onbtnGameClick>},
      {Stage::Lobby, "feedback", pressInLobby<&SceneHall::onBtnFeedbackClicked>},
      {Stage::Lobby, "promotion", pressInLobby<&SceneHall::onbtnPromotionClick>},
      {Stage::Lobby, "gifts", pressInLobby<&SceneHall::onbtnGiftClick>},
      {Stage::Lobby, "activities", pressInLobby<&SceneHall::onbtnActivityClick>},
      {Stage::Lobby, "share", pressInLobby<&SceneHall::onbtnShareClick>},
      {Stage::Lobby, "notices", pressInLobby<&SceneHall::onNoticeClick>},
      {Stage::Lobby, "slots", showShared<&CommonLayout::showTiger>},
      {Stage::Lobby, "blackjack", showShared<&CommonLayout::showBlackJack>},
      {Stage::FourSeatTable, "settlement", openSettlement},
      {Stage::FourSeatTable, "autoplay", openAutoPlay, closeAutoPlay},
      {Stage::FourSeatTable, "orderlist", openOrderList, closeOrderList},
      {Stage::TwoPlayerTable, "settlement", openSettlement},
      {Stage::TwoPlayerTable, "autoplay", openAutoPlay, closeAutoPlay},
      {Stage::TwoPlayerTable, "orderlist", openOrderList, closeOrderList},
      {Stage::Room, "ranking", openRanking, closeRanking},
  };
  return rows;
}

}  // namespace screens
