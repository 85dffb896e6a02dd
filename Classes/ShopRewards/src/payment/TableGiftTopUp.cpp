// The table gifts' top-up offer: quick pay's table-gift point, shown in the
// quick-pay box.
#include "GAME/widgets/SocialTableHooks.h"
#include "ShopRewards/payment/QuickPayment.h"
#include "ShopRewards/payment/WQuickPayMsgBox.h"

namespace table {

bool findGiftTopUp(int amount, TopUpGoods* goods) {
  PAYSHOPITEM* found = nullptr;
  if (!QuickPayment::singleton()->selQuickPayGoods(QuickPayment::kTableGift, amount, &found)) {
    return false;
  }
  if (goods != nullptr) {
    goods->priceFen = found->m_nPrice;
    goods->gold = found->m_nGold;
    goods->picture = found->m_sPic;
  }
  return true;
}

void showQuickPayBox(const std::string& title, const std::string& text, const std::string& picture) {
  if (WQuickPayMsgBox* box = WQuickPayMsgBox::shared()) {
    box->showOffer(title, text, picture);
  }
}

}  // namespace table
