// The game server's relief answers.
#include <cstdio>
#include <string>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "ClientCore/protocol/BagShopMessages.h"
#include "GAME/table/SceneGame.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/room/WRoomList.h"
#include "Platform/core/Log.h"
#include "ShopRewards/payment/PAYSHOPITEM.h"
#include "ShopRewards/payment/QuickPayment.h"
#include "ShopRewards/payment/WQuickPayMsgBox.h"
#include "ShopRewards/rewards/WGiftBagCentre.h"
#include "ShopRewards/rewards/WReliefMsgBox.h"

namespace Packets {
namespace {

// The two points differ only in the goods QuickPayment picks for them; reliefPoint chooses between
// them by the table's game type.
constexpr int kReliefPoint = QuickPayment::kRelief;
constexpr int kReliefPointTwoPlayer = QuickPayment::kReliefTwoPlayer;
constexpr int kTwoPlayerGameType = 2;
constexpr int kFenPerYuan = 100;
constexpr const char* kTooLowText = "您的手气值已不足以进行下一场游戏，是否购买手气？";
constexpr const char* kNoneLeftText = "您今日救济已经领完，是否购买手气？";
constexpr const char* kClaimedText = "手气 x %d 奖励已给您奉上，真是羡煞旁人了，今日还可以领取%d次。";
constexpr const char* kClaimsLeftText = "您今日还可以领取 %d / %d 次救济，是否现在领取？";
constexpr const char* kOfferText = "现在充<C=$00FCFF>%d元</>马上获得<C=$00FCFF>%s</>";

// The room id goes to QuickPayment as part of the choice of goods. Without a hall, or with a hall
// that has no room list yet, it is 0.
int lastRoomId() {
  SceneHall* hall = SceneHall::singleton();
  return hall != nullptr && hall->m_pRoomList ? hall->m_pRoomList->getLastRoomId() : 0;
}

// With no table open the player counts as being at an ordinary one, so the general relief point is
// used.
int reliefPoint() {
  SceneGame* table = SceneGame::singleton();
  return table != nullptr && table->gameType() == kTwoPlayerGameType ? kReliefPointTwoPlayer : kReliefPoint;
}

// Gold is short: a quick-pay offer when one fits, else the relief box with
// its buy and cancel buttons (cancel claims relief).
void offerTopUp(const char* title) {
  PAYSHOPITEM* goods = nullptr;
  WQuickPayMsgBox* quickPay = WQuickPayMsgBox::shared();
  // The tests run left to right: with quick pay switched off or no quick-pay box, no goods are
  // looked up at all. The lookup fills goods through the pointer, so both its result and the
  // pointer are tested before goods is read.
  if (UIConfig::useQuickPay && quickPay != nullptr &&
      QuickPayment::singleton()->selQuickPayGoods(reliefPoint(), lastRoomId(), &goods) && goods != nullptr) {
    char offer[512];
    // The price is held in fen and the division drops the remainder: 600 shows as 6 yuan, and 650
    // would also show as 6.
    std::snprintf(offer, sizeof offer, kOfferText, goods->m_nPrice / kFenPerYuan, goods->m_sName.c_str());
    quickPay->showOffer(title, offer, goods->m_sPic);
    return;
  }
  // Reached only through Execute, which returns early when there is no relief box, so the pointer
  // is not tested again here.
  WReliefMsgBox::singleton()->showReliefMsg(title, true, false, true);
}

void answerState(WReliefMsgBox& box, const SCRelief& message) {
  // A silent query only stores the numbers and lets the gift centre work out its hint again; no
  // box opens. The threshold must be stored before updataHintPoint, which compares the player's
  // gold with it.
  if (box.m_btRequest == WReliefMsgBox::kSilentQuery) {
    box.m_nThreshold = message.m_nThreshold;
    box.m_nAmount = message.m_nAmount;
    box.m_btTotal = message.m_btPerDay;
    box.m_btLeft = message.m_btLeft;
    if (WGiftBagCentre* centre = WGiftBagCentre::shared()) {
      centre->updataHintPoint();
    }
    // Each branch that changed or used a special request goes back to kShowState, so the next
    // answer is shown to the player unless a new request says otherwise.
    box.m_btRequest = WReliefMsgBox::kShowState;
    return;
  }
  char text[512];
  // Zero claims left means "none left" only for a plain state request. The answer to a claim that
  // used up the last one also carries 0, and must go on to the reward text below.
  if (message.m_btLeft == 0 && box.m_btRequest == WReliefMsgBox::kShowState) {
    box.showReliefMsg(kNoneLeftText, true, false, true);
    return;
  }
  if (box.m_btRequest == WReliefMsgBox::kClaimMade) {
    std::snprintf(text, sizeof text, kClaimedText, message.m_nAmount, message.m_btLeft);
    // The quick seat waits for the answer: the room it enters takes the
    // message box down, and the player would never read the reward.
    CommonLayout::singleton()->m_pMsgBox->showMsg(text, true, false, &box, &WReliefMsgBox::onClaimResultAnswered);
    if (WGiftBagCentre* centre = WGiftBagCentre::shared()) {
      centre->hide();
    }
    box.m_btTotal = message.m_btPerDay;
    box.m_btLeft = message.m_btLeft;
    box.m_btRequest = WReliefMsgBox::kShowState;
    return;
  }
  std::snprintf(text, sizeof text, kClaimsLeftText, message.m_btLeft, message.m_btPerDay);
  box.showReliefMsg(text, false, true, true);
  box.m_btRequest = WReliefMsgBox::kShowState;
}

}  // namespace

int SCReliefHandle::Execute(SCRelief* message, Player*) {
  // Kinds above kKindState are dropped here, so the default case below sees no kind beyond it. A
  // null message is logged as kind -1.
  if (message == nullptr || message->m_btKind > SCRelief::kKindState) {
    platform::Log::write("SCRelief: unknown kind %d", message != nullptr ? message->m_btKind : -1);
    return EXECUTE_DONE;
  }
  WReliefMsgBox* box = WReliefMsgBox::singleton();
  if (box == nullptr) {
    platform::Log::write("SCRelief: no relief box to answer");
    return EXECUTE_DONE;
  }
  switch (message->m_btKind) {
    case SCRelief::kKindShort:
      offerTopUp(kTooLowText);
      break;
    case SCRelief::kKindText:
      offerTopUp(message->m_sText);
      break;
    default:
      answerState(*box, *message);
      break;
  }
  return EXECUTE_DONE;
}

}  // namespace Packets
