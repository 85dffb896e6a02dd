/*
 * Chooses between two dialogs for a player who is short of the fee. The quick-pay offer needs the
 * setting switched on, the box present and goods found for the place and amount; if one of these
 * fails, the plain dialog leads to the pay choice and the result is false.
 */
#include "Lobby/match/MatchTopUp.h"

#include <cstdio>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "ShopRewards/payment/QuickPayment.h"
#include "ShopRewards/payment/WQuickPayMsgBox.h"

namespace {

// %d takes whole yuan and %s the goods name; a reworded text must keep both, in this order.
constexpr const char* kTopUpOffer = "现在充<C=$00FCFF>%d元</>马上获得<C=$00FCFF>%s</>，再去为冠军冲刺吧。";
constexpr const char* kTopUpText = "您的手气不足，请充值。";
constexpr int kFenPerYuan = 100;

}  // namespace

bool offerMatchTopUp(int quickPayPoint, int amount, const char* title) {
  PAYSHOPITEM* goods = nullptr;
  WQuickPayMsgBox* box = WQuickPayMsgBox::shared();
  // The order matters: goods stays null until the selection succeeds, and it is read only inside
  // this branch.
  if (UIConfig::useQuickPay && box != nullptr &&
      QuickPayment::singleton()->selQuickPayGoods(quickPayPoint, amount, &goods)) {
    char text[512];
    // Prices are kept in fen, so 600 is shown as 6 yuan.
    std::snprintf(text, sizeof text, kTopUpOffer, goods->m_nPrice / kFenPerYuan, goods->m_sName.c_str());
    box->showOffer(title, text, goods->m_sPic);
    return true;
  }
  CommonLayout* common = CommonLayout::singleton();
  common->m_pMsgBox->showMsg(kTopUpText, true, false, common, &CommonLayout::doChoosePay);
  return false;
}
