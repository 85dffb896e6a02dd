#include "WindowTable.h"

#include <algorithm>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/dialogs/WMsgBoxInput.h"
#include "AppFrame/dialogs/WSetup.h"
#include "AppFrame/dialogs/WWaiting.h"
#include "AppFrame/login/WLogin.h"
#include "AppFrame/login/WRegister.h"
#include "AppFrame/scene/GameScene.h"
#include "ClientCore/app/SceneManager.h"
#include "GAME/flow/TableFlow.h"
#include "GAME/messages/TwoPlayerMessages.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/seat/WMJPlayerFace.h"
#include "GAME/settlement/WBalance.h"
#include "GAME/table/ScenePlay.h"
#include "GAME/tablewin/WAutoOutCard.h"
#include "GAME/tablewin/WPiao.h"
#include "Lobby/casino/WOtherGame.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/match/WDiploma.h"
#include "Lobby/match/WMatchInfo.h"
#include "Lobby/match/WMatchList.h"
#include "Lobby/match/WMatchPlayerList.h"
#include "ShopRewards/notice/WNotice.h"
#include "VKControls/base/VControl.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/widgets/VButton.h"

namespace screens {
namespace {

// A press may wait for a web reply before its window opens.
constexpr int kReplyMs = 1500;
constexpr int kPollMs = 100;
// The service plays a hand for a seat on auto-play in well under this.
constexpr int kHandMs = 600000;
// The deal of the next hand, once every seat is ready again.
constexpr int kNextDealMs = 60000;
// The settlement counts its amounts up before they stand.
constexpr int kCountUpMs = 3000;
// The diploma's text as the service sends it at the end of a match.
constexpr const char* kDiplomaText = "恭喜您在<C=$2E3BC2>练习快赛</>中获得第<C=$2E3BC2>2</>名！\n奖励：手气×20000";

FrameRunner& frameRunner() {
  static FrameRunner runner;
  return runner;
}

CommonLayout* shared() { return CommonLayout::singleton(); }

// Lets the client run until the test holds or the time is up.
template <class Done>
bool runUntil(Done done, int limitMs) {
  for (int waited = 0; waited < limitMs && !done() && frameRunner(); waited += kPollMs) {
    frameRunner()(kPollMs);
  }
  return done();
}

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

// The shown top-level controls of the running scene's control layer.
std::vector<VControl*> shownWindows() {
  std::vector<VControl*> shown;
  auto* scene = dynamic_cast<GameScene*>(SceneManager::singleton()->scene());
  VUIManager* layer = scene != nullptr ? scene->controlLayer() : nullptr;
  for (std::size_t i = 0; layer != nullptr && i < layer->getControlCount(); ++i) {
    if (layer->getControl(i)->isVisible()) {
      shown.push_back(layer->getControl(i));
    }
  }
  return shown;
}

// What a press opened, to be hidden again by closeOpened.
std::vector<platform::Weak<VControl>>& openedByPress() {
  static std::vector<platform::Weak<VControl>> opened;
  return opened;
}

// Runs a press as the player makes it; the windows it opens are the
// top-level controls it showed, the topmost of them is looked at (null when
// it opened none).
template <class Press>
VControl* openByPress(Press press) {
  std::vector<VControl*> before = shownWindows();
  press();
  if (frameRunner()) {
    frameRunner()(kReplyMs);
  }
  openedByPress().clear();
  for (VControl* now : shownWindows()) {
    if (std::find(before.begin(), before.end(), now) == before.end()) {
      openedByPress().emplace_back(now);
    }
  }
  return openedByPress().empty() ? nullptr : openedByPress().back().get();
}

void closeOpened(VControl*) {
  for (platform::Weak<VControl>& window : openedByPress()) {
    if (VControl* shown = window.get()) {
      shown->setVisible(false);
    }
  }
  openedByPress().clear();
}

template <void (SceneHall::*press)(VControl*, platform::Point)>
VControl* pressInLobby() {
  return openByPress([] { (SceneHall::singleton()->*press)(nullptr, {}); });
}

template <void (CommonLayout::*show)()>
VControl* showShared() {
  return openByPress([] { (shared()->*show)(); });
}

// The more-games list opens inside the lobby's own window.
VControl* openMoreGames() {
  SceneHall::singleton()->onbtnGameClick(nullptr, {});
  return shownOrNull(SceneHall::singleton()->moreGames());
}

// New notices open the notice window by themselves when the lobby comes up
// from the login; it is shut first, so that the press is what opens it.
VControl* openNotices() {
  if (WNotice* notice = WNotice::shared()) {
    notice->setVisible(false);
  }
  return pressInLobby<&SceneHall::onNoticeClick>();
}

// --- the table ---------------------------------------------------------------

// Auto-play as the player asks for it, by the table's button. The button
// asks for a stop while the table is not yet in play, so a press that the
// service does not answer with the overlay is made again.
void startAutoPlay(ScenePlay* table) {
  WAutoOutCard* overlay = shared()->m_pAutoOutCard.get();
  for (int press = 0; press < 2 && overlay != nullptr; ++press) {
    table->onBtnAutoOutCardClick(nullptr, {});
    if (runUntil([overlay] { return overlay->isShown(); }, kReplyMs)) {
      return;
    }
  }
}

// The settlement of a hand played to its end: the service plays the hand
// for the player on auto-play, and the settlement is looked at once its
// amounts stand. Auto-play is turned off again for the next hand.
VControl* openSettlement() {
  ScenePlay* table = ScenePlay::singleton();
  if (table == nullptr || table->balance() == nullptr) {
    return nullptr;
  }
  WBalance* balance = table->balance();
  startAutoPlay(table);
  if (!runUntil([balance] { return balance->isVisible(); }, kHandMs)) {
    return nullptr;
  }
  // The table hides the overlay at the end of the hand, while the service
  // keeps playing for the player until asked to stop.
  if (WAutoOutCard* overlay = shared()->m_pAutoOutCard.get()) {
    overlay->onBtnCloseClick(overlay->closeButton(), {});
  }
  runUntil([] { return false; }, kCountUpMs);
  return balance;
}

// Continue, as the player goes on: the next hand is dealt before the
// table's other windows are looked at.
void closeSettlement(VControl*) {
  ScenePlay* table = ScenePlay::singleton();
  table->balance()->onBtnContinueClick(table->balance()->continueButton(), {});
  runUntil([table] { return !table->dealDone(); }, kNextDealMs);
  runUntil([table] { return table->dealDone(); }, kNextDealMs);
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

// The table's quick-pay button, as the player presses it.
VControl* openTableQuickPay() {
  return openByPress([] { ScenePlay::singleton()->onbtnOpenNewQuickPayClick(nullptr, {}); });
}

// The piao chooser as the table opens it at the start of a hand, with the
// stakes of the room's rate.
VControl* openPiao() {
  ScenePlay* table = ScenePlay::singleton();
  if (table == nullptr || table->piaoChooser() == nullptr) {
    return nullptr;
  }
  table->showPiao();
  return table->piaoChooser();
}

// The player information of the seat at the right, by a tap on its face.
VControl* openPlayerInfo() {
  ScenePlay* table = ScenePlay::singleton();
  if (table == nullptr) {
    return nullptr;
  }
  for (const platform::Ref<platform::Node>& child : table->backWindow()->getChildren()) {
    auto* face = dynamic_cast<WMJPlayerFace*>(child.get());
    if (face != nullptr && face->isVisible() && face->getTag() == 1) {
      return openByPress([table, face] { table->onPlayerFaceClick(face, {}); });
    }
  }
  return nullptr;
}

// The two-player table asks the player who may win whether to double.
VControl* openDoubleHint() {
  ScenePlay* table = ScenePlay::singleton();
  GamePlayer* me = flow::myself();
  if (table == nullptr || me == nullptr || table->doubleHint() == nullptr) {
    return nullptr;
  }
  ERMJNOTICESLT notice;
  notice.m_nTatalTimes = 3;
  notice.m_nWinScore = 30;
  notice.m_nLostScore = 30;
  notice.m_nSltChrId = me->m_User.m_nChrId;
  notice.m_bCanDouble = ERMJNOTICESLT::kMayDouble;
  table->showDoubleHint(notice);
  return table->doubleHint();
}
// The answer takes the hint away, and the fan count off the player's face.
void closeDoubleHint(VControl*) {
  ScenePlay::singleton()->hideDoubleHint();
  if (GamePlayer* me = flow::myself()) {
    me->setTotalFan(0);
  }
}

// The first match the service announced, opened by its row's button; the
// lobby hears of the matches a moment after it opens.
VControl* openMatchInfo() {
  WMatchList* list = SceneHall::singleton()->matchList();
  if (list == nullptr || !runUntil([list] { return !list->matches().empty(); }, kReplyMs)) {
    return nullptr;
  }
  auto id = static_cast<unsigned short>(list->matches().front().m_nMatchId);
  return openByPress([id] { WMatchInfo::singleton()->showMatchInfo(id, true, false); });
}

// The diploma as the end of a match shows it.
VControl* openDiploma() {
  WDiploma::singleton()->show(kDiplomaText);
  return shownOrNull(WDiploma::singleton());
}

}  // namespace

// Windows the tour cannot find hidden in a scene's control tree, or that
// show something only when opened their own way. Add a row for a new window
// of that kind; a window the scene keeps hidden in its tree needs none.
void setFrameRunner(FrameRunner runner) { frameRunner() = std::move(runner); }

const std::vector<WindowRow>& windowRows() {
  static const std::vector<WindowRow> rows = {
      {Stage::Login, "registration", openRegistration, closeRegistration},
      {Stage::Login, "findpassword", openFindPassword, closeFindPassword},
      {Stage::Login, "messagebox", openMessageBox, closeMessageBox},
      {Stage::Login, "waiting", openWaiting, closeWaiting},
      {Stage::Lobby, "settings", openSettings},
      {Stage::Lobby, "messagebox", openMessageBox, closeMessageBox},
      {Stage::Lobby, "shop", pressInLobby<&SceneHall::onBtnShopClicked>, closeOpened},
      {Stage::Lobby, "gameshop", pressInLobby<&SceneHall::onBtnGameShopClicked>, closeOpened},
      {Stage::Lobby, "exchange", pressInLobby<&SceneHall::onBtnExchangeClicked>, closeOpened},
      {Stage::Lobby, "bag", pressInLobby<&SceneHall::onBtnBagClicked>, closeOpened},
      {Stage::Lobby, "leaderboard", pressInLobby<&SceneHall::onbtnLeaderboardClick>, closeOpened},
      {Stage::Lobby, "profile", pressInLobby<&SceneHall::onbtnAccCenterClick>, closeOpened},
      {Stage::Lobby, "help", pressInLobby<&SceneHall::onbtnHelpClick>, closeOpened},
      {Stage::Lobby, "moregames", openMoreGames},
      {Stage::Lobby, "feedback", pressInLobby<&SceneHall::onBtnFeedbackClicked>, closeOpened},
      {Stage::Lobby, "promotion", pressInLobby<&SceneHall::onbtnPromotionClick>, closeOpened},
      {Stage::Lobby, "gifts", pressInLobby<&SceneHall::onbtnGiftClick>, closeOpened},
      {Stage::Lobby, "activities", pressInLobby<&SceneHall::onbtnActivityClick>, closeOpened},
      {Stage::Lobby, "share", pressInLobby<&SceneHall::onbtnShareClick>, closeOpened},
      {Stage::Lobby, "notices", openNotices, closeOpened},
      {Stage::Lobby, "slots", showShared<&CommonLayout::showTiger>, closeOpened},
      {Stage::Lobby, "blackjack", showShared<&CommonLayout::showBlackJack>, closeOpened},
      {Stage::Lobby, "matchinfo", openMatchInfo, closeOpened},
      {Stage::Lobby, "diploma", openDiploma},
      {Stage::FourSeatTable, "settlement", openSettlement, closeSettlement},
      {Stage::FourSeatTable, "autoplay", openAutoPlay, closeAutoPlay},
      {Stage::FourSeatTable, "orderlist", openOrderList, closeOrderList},
      {Stage::FourSeatTable, "quickpay", openTableQuickPay, closeOpened},
      {Stage::FourSeatTable, "piao", openPiao},
      {Stage::FourSeatTable, "playerinfo", openPlayerInfo, closeOpened},
      {Stage::FourSeatTable, "matchinfo", openMatchInfo, closeOpened},
      {Stage::FourSeatTable, "diploma", openDiploma},
      {Stage::TwoPlayerTable, "settlement", openSettlement, closeSettlement},
      {Stage::TwoPlayerTable, "autoplay", openAutoPlay, closeAutoPlay},
      {Stage::TwoPlayerTable, "orderlist", openOrderList, closeOrderList},
      {Stage::TwoPlayerTable, "quickpay", openTableQuickPay, closeOpened},
      {Stage::TwoPlayerTable, "piao", openPiao},
      {Stage::TwoPlayerTable, "playerinfo", openPlayerInfo, closeOpened},
      {Stage::TwoPlayerTable, "doublehint", openDoubleHint, closeDoubleHint},
      {Stage::Room, "ranking", openRanking, closeRanking},
      {Stage::Room, "diploma", openDiploma},
  };
  return rows;
}

}  // namespace screens
