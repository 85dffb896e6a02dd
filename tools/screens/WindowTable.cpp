#include "WindowTable.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMerchantDlg.h"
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
#include "GAME/widgets/WCPGBar.h"
#include "Lobby/casino/WBlackJack.h"
#include "Lobby/casino/WMiniGameWnd.h"
#include "Lobby/casino/WOtherGame.h"
#include "Lobby/casino/WTiger.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/hall/WMsgBanner.h"
#include "Lobby/match/WDiploma.h"
#include "Lobby/match/WMatchInfo.h"
#include "Lobby/match/WMatchList.h"
#include "Lobby/match/WMatchPlayerList.h"
#include "Lobby/match/WMatchWaiting.h"
#include "Lobby/room/SceneRoom.h"
#include "ShopRewards/bag/WBag.h"
#include "ShopRewards/bag/WGetTheProps.h"
#include "ShopRewards/notice/WNotice.h"
#include "ShopRewards/payment/PAYSHOPITEM.h"
#include "ShopRewards/payment/QuickPayment.h"
#include "ShopRewards/payment/ShopAPI.h"
#include "ShopRewards/payment/WPayChannel.h"
#include "ShopRewards/payment/WQuickPayMsgBox.h"
#include "ShopRewards/payment/WShop.h"
#include "ShopRewards/payment/WShopCentre.h"
#include "ShopRewards/rewards/WBonusMsgBox.h"
#include "ShopRewards/rewards/WLottery.h"
#include "ShopRewards/rewards/WReliefMsgBox.h"
#include "ShopRewards/share/WShareNotice.h"
#include "VKControls/base/VControl.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelTTF.h"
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
// A spin's reels, and a hand of blackjack dealt or played out, card by card.
constexpr int kSpinMs = 20000;
constexpr int kCardsMs = 15000;
// The slot's win counts its number up before it stands.
constexpr int kWinCountMs = 1200;
// How often a close button is pressed before its window is taken for shut.
constexpr int kMostCloses = 4;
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

// Lets the game run for a while, for what counts up or settles in that time.
void runFor(int ms) {
  runUntil([] { return false; }, ms);
}

VControl* shownOrNull(VControl* window) { return window != nullptr && window->isVisible() ? window : nullptr; }

// The control of a layout key under a window, or null.
VControl* findByKey(VControl* under, const std::string& key) {
  if (under == nullptr || under->layoutKey() == key) {
    return under;
  }
  for (const platform::Ref<platform::Node>& child : under->getChildren()) {
    if (VControl* found = findByKey(dynamic_cast<VControl*>(child.get()), key)) {
      return found;
    }
  }
  return nullptr;
}

// New notices open the notice window by themselves when the lobby comes up
// from the login; the player shuts it before pressing anything else.
void shutAutoNotice() {
  if (WNotice* notice = WNotice::shared()) {
    notice->setVisible(false);
  }
}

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

// Finding the password by phone opens from the find-password window's button.
VControl* openFindByPhone() {
  WLogin* login = WLogin::shared();
  if (openFindPassword() == nullptr) {
    return nullptr;
  }
  login->onBtnFindPwdClick(findByKey(login->findWindow(), "btnByPhone"), {});
  return shownOrNull(login->phoneWindow());
}
void closeFindByPhone(VControl* window) {
  WLogin::shared()->onBtnCloseClick(findByKey(window, "btninputclose"), {});
  closeFindPassword(window);
}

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
  shutAutoNotice();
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
  shutAutoNotice();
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
  shutAutoNotice();
  SceneHall::singleton()->onbtnGameClick(nullptr, {});
  return shownOrNull(SceneHall::singleton()->moreGames());
}

// The press, not the notices' own opening, is what opens it here.
VControl* openNotices() { return pressInLobby<&SceneHall::onNoticeClick>(); }

// --- windows that a server message or a web reply fills -----------------------
//
// These boxes show nothing of their own: each is opened here through the call
// its message or reply makes, with the kind of text the player reads there.

constexpr const char* kMerchantSender = "墨竹湾客服";
constexpr const char* kMerchantText =
    "亲爱的玩家：\n新春对局赛正在进行，每日对局满<C=$2E3BC2>10局</>\n即送<C=$2E3BC2>5000手气</>，祝您游戏愉快！";
constexpr const char* kQuickPayTitle = "手气不足";
// The lobby's own offer text, in its colours.
constexpr const char* kQuickPayText =
    "  现在充<C=$00FCFF>%d元</>马上获得<C=$00FCFF>%s</>，然后再进去杀他们个片甲不留吧。";
constexpr int kFenPerYuan = 100;
constexpr const char* kBannerText = "恭喜玩家 雀神小白 在中级房胡出清一色，赢得 12,000 手气！";
constexpr const char* kBonusText = "系统赠送给您2000手气值";
constexpr const char* kReliefText = "您今日还可以领取 2 / 3 次救济，是否现在领取？";
constexpr const char* kGivePrompt = "请输入赠送人昵称：";

VControl* openMerchantDialog() {
  WMerchantDlg* dialog = shared()->m_pMerchantDlg.get();
  dialog->merchantSay(kMerchantSender, kMerchantText);
  return dialog;
}
void closeMerchantDialog(VControl*) { shared()->m_pMerchantDlg->hide(); }

// The goods a quick-pay offer names: the one the service's configuration
// picks for a room the player cannot afford, else the catalogue's first.
PAYSHOPITEM* offeredGoods() {
  PAYSHOPITEM* goods = nullptr;
  if (QuickPayment::singleton()->selQuickPayGoods(QuickPayment::kRoomTooPoor, 0, &goods) && goods != nullptr) {
    return goods;
  }
  ShopAPI* catalogue = ShopAPI::singleton();
  for (int group = 0; group < catalogue->groupCount(); ++group) {
    TGOODSLIST* list = catalogue->group(group);
    if (list != nullptr && !list->m_goods.empty()) {
      return list->m_goods.front().get();
    }
  }
  return nullptr;
}

VControl* openQuickPay() {
  WQuickPayMsgBox* box = WQuickPayMsgBox::shared();
  PAYSHOPITEM* goods = offeredGoods();
  if (box == nullptr || goods == nullptr) {
    return nullptr;
  }
  char text[512];
  std::snprintf(text, sizeof text, kQuickPayText, goods->m_nPrice / kFenPerYuan, goods->m_sName.c_str());
  box->showOffer(kQuickPayTitle, text, goods->m_sPic);
  return shownOrNull(box);
}

// The pay channels of the catalogue's first group, as its buy button opens them.
VControl* openPayChannel() {
  WPayChannel* chooser = WPayChannel::shared();
  if (chooser == nullptr || ShopAPI::singleton()->groupCount() == 0) {
    return nullptr;
  }
  chooser->showPayChannel(0);
  return shownOrNull(chooser);
}
void closePayChannel(VControl*) { WPayChannel::shared()->hide(); }

VControl* openBonusBox() {
  WBonusMsgBox* box = WBonusMsgBox::shared();
  if (box == nullptr) {
    return nullptr;
  }
  box->showMsg(kBonusText, true, true);
  return box;
}

VControl* openReliefBox() {
  WReliefMsgBox* box = WReliefMsgBox::singleton();
  if (box == nullptr) {
    return nullptr;
  }
  box->showReliefMsg(kReliefText, false, true, true);
  return box;
}

VControl* openInputBox() {
  WMsgBoxInput* box = shared()->m_pMsgBoxInput.get();
  box->showMsg(kGivePrompt, VSenderCallback());
  return box;
}

VControl* openBanner() {
  WMsgBanner* banner = shared()->msgBanner();
  if (banner == nullptr) {
    return nullptr;
  }
  banner->addMsg(kBannerText);
  banner->setVisible(true);
  return banner;
}
void closeBanner(VControl*) {
  WMsgBanner* banner = shared()->msgBanner();
  banner->clearMsg();
  banner->setVisible(false);
}

// The lottery as the gift centre opens it: with the bag's lottery cards, the
// drawn prize and the recent winners from the service.
VControl* openLottery() {
  WLottery* lottery = WLottery::shared();
  if (lottery == nullptr) {
    return nullptr;
  }
  lottery->m_llCardItemId = WBag::singleton()->getItemId(WLottery::kCardItemName);
  if (VControl* opened = openByPress([] { shared()->showLottery(); })) {
    return opened;
  }
  // The service answers a further draw of the visit with nothing new; the
  // window then shows the cards of the draw it holds, as at a second look.
  lottery->show();
  return lottery;
}
void closeLottery(VControl* window) {
  closeOpened(window);
  window->setVisible(false);
}

// The phone binding as the personal centre's button opens it, which fills
// the account and the code button's caption; the panel stands in for that
// button. Its close button takes the edit fields off the scene again.
VControl* openBindPhone() {
  SceneHall* hall = SceneHall::singleton();
  hall->onBtnBindClick(hall->bindPanel(), {});
  return shownOrNull(hall->bindPanel());
}
void closeBindPhone(VControl* window) {
  if (VControl* close = findByKey(window, "btnclose")) {
    SceneHall::singleton()->onWBindClick(close, {});
  }
  window->setVisible(false);
}

// The share notice shows the best activity's picture once it is downloaded.
VControl* openShareNotice() {
  WShareNotice* notice = WShareNotice::shared();
  if (notice == nullptr) {
    return nullptr;
  }
  notice->show();
  return shownOrNull(notice);
}

// --- the casino --------------------------------------------------------------
//
// The tour's player has the gold both games ask to be left over, and the
// service deals the tour's spin and hand from its stacks: the slot's spin is
// looked at while its reels turn and when it has won, and the blackjack hand
// when it is dealt, after a hit and at its result.

WTiger* slotMachine() { return shared()->m_pTiger.get(); }
WBlackJack* blackJack() { return shared()->m_pBlackJack.get(); }

// Presses a casino window's close button until the window is shut: the first
// press may only take its result panel away.
template <class Window>
void pressCloseUntilShut(Window* window) {
  for (int press = 0; window != nullptr && window->isVisible() && press < kMostCloses; ++press) {
    window->onClose();
  }
  if (shared()->m_pMiniGameWnd && shared()->m_pMiniGameWnd->isVisible()) {
    shared()->m_pMiniGameWnd->setVisible(false);
  }
}

void leaveOpen(VControl*) {}

// A casino game opened as its entry in the lobby's list opens it, with its
// smallest chip laid; null when it cannot be made.
template <class Game>
Game* openWithSmallestChip(void (CommonLayout::*show)(), Game* (*game)(),
                           void (Game::*bet)(VControl*, platform::Point)) {
  shutAutoNotice();
  (shared()->*show)();
  Game* opened = game();
  if (opened != nullptr) {
    (opened->*bet)(opened->chip(0), {});
  }
  return opened;
}

// The smallest chip laid and the start pressed: the reels turn.
VControl* openSlotSpinning() {
  WTiger* slot = openWithSmallestChip(&CommonLayout::showTiger, slotMachine, &WTiger::onBtnBetClicked);
  if (slot == nullptr) {
    return nullptr;
  }
  slot->onBtnStartClicked(slot->startButton(), {});
  return runUntil([slot] { return slot->isRunning(); }, kReplyMs) ? slot : nullptr;
}

// The same spin once the reels stand and its win is counted up.
VControl* openSlotWin() {
  WTiger* slot = slotMachine();
  if (slot == nullptr || !runUntil([slot] { return slot->winOverlay()->isVisible(); }, kSpinMs)) {
    return nullptr;
  }
  runFor(kWinCountMs);
  return slot;
}
void closeSlot(VControl*) { pressCloseUntilShut(slotMachine()); }

// The smallest chip laid and the deal pressed: both hands are dealt.
VControl* openBlackJackDealt() {
  WBlackJack* jack = openWithSmallestChip(&CommonLayout::showBlackJack, blackJack, &WBlackJack::onBtnBetClick);
  if (jack == nullptr) {
    return nullptr;
  }
  jack->onBtnStartClick(jack->startButton(), {});
  bool dealt = runUntil([jack] { return jack->hitButton()->isEnabled() && jack->dealerPlacedCount() == 2; }, kCardsMs);
  return dealt ? jack : nullptr;
}

// The same hand after one more card for the player.
VControl* openBlackJackHit() {
  WBlackJack* jack = blackJack();
  if (jack == nullptr || !jack->hitButton()->isEnabled()) {
    return nullptr;
  }
  int placed = jack->myPlacedCount();
  jack->onBtnHitClick(jack->hitButton(), {});
  bool landed = runUntil([jack, placed] { return jack->myPlacedCount() > placed; }, kCardsMs);
  return landed ? jack : nullptr;
}

// The player stands; the dealer plays out and the result shows.
VControl* openBlackJackResult() {
  WBlackJack* jack = blackJack();
  if (jack == nullptr || !jack->standButton()->isEnabled()) {
    return nullptr;
  }
  jack->onBtnStandClick(jack->standButton(), {});
  bool ended = runUntil(
      [jack] {
        return jack->winPanel()->isVisible() || jack->lostPanel()->isVisible() || jack->tiePanel()->isVisible();
      },
      kSpinMs);
  runFor(kWinCountMs);
  return ended ? jack : nullptr;
}
void closeBlackJack(VControl*) {
  WBlackJack* jack = blackJack();
  runUntil([jack] { return !jack->isGameRunning(); }, kCardsMs);
  pressCloseUntilShut(jack);
}

// The item popup as a new item's notice opens it: the first item of the
// bag, one more of it; and the keepsake box, which the medal's notice opens.
constexpr int kItemShowMs = 5000;

VControl* announceItem(const char* name, std::uint16_t iconId) {
  WGetTheProps* popup = WGetTheProps::shared();
  if (popup == nullptr) {
    return nullptr;
  }
  ADDITME notice;
  notice.iconId = iconId;
  std::strncpy(notice.name, name, sizeof notice.name - 1);
  notice.count = 1;
  popup->setProps(notice);
  return shownOrNull(popup);
}

VControl* openItemNotice() {
  const std::vector<CLIENTITEM>& items = WBag::singleton()->items();
  if (items.empty()) {
    return nullptr;
  }
  return announceItem(items.front().m_sName, items.front().m_wIconId);
}
// The popup goes by itself once its item has been shown.
void closeItemNotice(VControl* window) {
  runUntil([window] { return !window->isVisible(); }, kItemShowMs);
  window->setVisible(false);
}

VControl* openKeepsakeBox() { return announceItem(WGetTheProps::kMedal, 0); }
void closeKeepsakeBox(VControl*) { WGetTheProps::shared()->onBtnCloseBoxClick(nullptr, {}); }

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

// The settlement of a hand played to its end, looked at once its amounts
// stand.
VControl* openSettlement() {
  if (!playHandToSettlement()) {
    return nullptr;
  }
  runFor(kCountUpMs);
  return ScenePlay::singleton()->balance();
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

// Windows the tour cannot find hidden in a scene's control tree, or that
// show something only when opened their own way. Add a row for a new window
// of that kind; a window the scene keeps hidden in its tree needs none.
std::vector<WindowRow> makeRows() {
  std::vector<WindowRow> rows = {
      {Stage::Login, "registration", openRegistration, closeRegistration},
      {Stage::Login, "findpassword", openFindPassword, closeFindPassword},
      {Stage::Login, "wInputPhone", openFindByPhone, closeFindByPhone},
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
      {Stage::Lobby, "slots-spinning", openSlotSpinning, leaveOpen},
      {Stage::Lobby, "slots-win", openSlotWin, closeSlot},
      {Stage::Lobby, "blackjack", showShared<&CommonLayout::showBlackJack>, closeOpened},
      {Stage::Lobby, "blackjack-dealt", openBlackJackDealt, leaveOpen},
      {Stage::Lobby, "blackjack-hit", openBlackJackHit, leaveOpen},
      {Stage::Lobby, "blackjack-result", openBlackJackResult, closeBlackJack},
      {Stage::Lobby, "WMsgBanner", openBanner, closeBanner},
      {Stage::Lobby, "wBindPhone", openBindPhone, closeBindPhone},
      {Stage::Lobby, "WShareNotice", openShareNotice},
      {Stage::Lobby, "wBonusMsgBox", openBonusBox},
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
      {Stage::Room, "reliefbox", openReliefBox},
      {Stage::Room, "WPayChannel", openPayChannel, closePayChannel},
      {Stage::Room, "diploma", openDiploma},
  };
  // The item notices, wherever the player is.
  for (Stage stage : {Stage::Lobby, Stage::Room, Stage::FourSeatTable, Stage::TwoPlayerTable, Stage::MatchRoom}) {
    rows.insert(rows.end(), {
                                {stage, "itemnotice", openItemNotice, closeItemNotice},
                                {stage, "keepsake", openKeepsakeBox, closeKeepsakeBox},
                            });
  }
  // The boxes that a message, a reply or the gift centre fills, in the lobby
  // and in the rooms.
  for (Stage stage : {Stage::Lobby, Stage::Room, Stage::MatchRoom}) {
    rows.insert(rows.end(), {
                                {stage, "wLottery", openLottery, closeLottery},
                                {stage, "inputMsgBox", openInputBox},
                                {stage, "wMerchantDlg", openMerchantDialog, closeMerchantDialog},
                                {stage, "wQuickPayMsgBox", openQuickPay},
                            });
  }
  return rows;
}

bool isInside(const VControl& window, const platform::Node* holder) {
  for (const platform::Node* node = &window; node != nullptr; node = node->getParent()) {
    if (node == holder) {
      return true;
    }
  }
  return false;
}

bool isTable(Stage stage) { return stage == Stage::FourSeatTable || stage == Stage::TwoPlayerTable; }

}  // namespace

void setFrameRunner(FrameRunner runner) { frameRunner() = std::move(runner); }

const std::vector<WindowRow>& windowRows() {
  static const std::vector<WindowRow> rows = makeRows();
  return rows;
}

bool leftOut(const VControl& window, Stage stage) {
  CommonLayout* common = shared();
  // The casino games open from the lobby's list only, and the shop centre
  // from the lobby's buttons, with a shop in it.
  if (stage != Stage::Lobby && (&window == common->m_pMiniGameWnd.get() || &window == common->m_pShopCentre.get())) {
    return true;
  }
  // The money shop's boxes show over the shop, which is only met in the
  // lobby's shop centre; the pay box of the platform's own builds nowhere:
  // none of the service's pay channels is that platform's.
  WShop* shop = WShop::shared();
  if (shop != nullptr && stage != Stage::Lobby && &window == shop->popupLayer()) {
    return true;
  }
  if (shop != nullptr && &window == shop->qifanWindow()) {
    return true;
  }
  // The ranking and the waiting panel belong to the match room.
  SceneRoom* room = SceneRoom::singleton();
  bool matchPanel = &window == WMatchPlayerList::singleton() || (room != nullptr && &window == room->matchWaiting());
  if (stage != Stage::MatchRoom && matchPanel) {
    return true;
  }
  // The claim bar and its choices show what the server offers on a discard,
  // and the ting panel the tiles a declared ting waits for: the tour's
  // tables stop at the player's own turn, where neither is offered.
  ScenePlay* table = ScenePlay::singleton();
  if (isTable(stage) && table != nullptr) {
    return isInside(window, table->cpgBar()) || &window == table->tingPanel();
  }
  return false;
}

bool playHandToSettlement() {
  ScenePlay* table = ScenePlay::singleton();
  if (table == nullptr || table->balance() == nullptr) {
    return false;
  }
  WBalance* balance = table->balance();
  startAutoPlay(table);
  if (!runUntil([balance] { return balance->isVisible(); }, kHandMs)) {
    return false;
  }
  // The table hides the overlay at the end of the hand, while the service
  // keeps playing for the player until asked to stop.
  if (WAutoOutCard* overlay = shared()->m_pAutoOutCard.get()) {
    overlay->onBtnCloseClick(overlay->closeButton(), {});
  }
  return true;
}

}  // namespace screens
