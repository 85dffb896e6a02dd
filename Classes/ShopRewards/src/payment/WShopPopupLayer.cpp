/*
 * Forwards closing and the per-frame countdown to the shop, which it holds weakly, and hides
 * itself when no pop-up remains.
 */
#include "ShopRewards/payment/WShopPopupLayer.h"

#include "ShopRewards/payment/WShop.h"

WShopPopupLayer* WShopPopupLayer::create(WShop* shop) {
  auto* layer = new WShopPopupLayer(shop);
  if (!layer->init()) {
    layer->release();
    return nullptr;
  }
  // Calls the VControl version directly, so no pop-up override runs during creation.
  layer->VControl::setVisible(false);
  layer->autorelease();
  return layer;
}

WShopPopupLayer::WShopPopupLayer(WShop* shop) : m_shop(shop) {}

void WShopPopupLayer::onClose() {
  if (WShop* shop = m_shop.get()) {
    shop->closeTopPopup();
  }
  hideWhenEmpty();
}

void WShopPopupLayer::visit() {
  if (WShop* shop = m_shop.get()) {
    shop->tickCountdown();
  }
  VPopupWnd::visit();
}

void WShopPopupLayer::hideWhenEmpty() {
  WShop* shop = m_shop.get();
  bool open = shop != nullptr && (shop->isVerificationShown() || shop->isQifanShown());
  if (!open && isVisible()) {
    setVisible(false);
  }
}
