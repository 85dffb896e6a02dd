#pragma once

#include "Platform/core/Ref.h"
#include "VKControls/windows/VPopupWnd.h"

class WShop;

// The shop's pop-up layer: the phone verification window and the Qifan
// dialog. It is a window of its own beside the shop, so that both stay
// visible and usable while the shop's list is closed (quick pay buys without
// opening the shop). Shown only while one of them is open.
class WShopPopupLayer : public VPopupWnd {
 public:
  static WShopPopupLayer* create(WShop* shop);
  explicit WShopPopupLayer(WShop* shop);
  void onClose() override;
  void visit() override;
  // Hides the layer once neither pop-up is open.
  void hideWhenEmpty();

 private:
  platform::Weak<WShop> m_shop;
};
