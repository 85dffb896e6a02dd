// Game shop, prize exchange, bag, the item popup, quick pay and the
// promotion.
#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/dialogs/WSetup.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/room/SceneRoom.h"
#include "ShopRewards/bag/WBag.h"
#include "ShopRewards/bag/WGetTheProps.h"
#include "ShopRewards/payment/QuickPayment.h"
#include "ShopRewards/payment/WGameQuickPay.h"
#include "ShopRewards/payment/WPromotion.h"
#include "ShopRewards/payment/WQuickPayMsgBox.h"
#include "ShopRewards/payment/WShop.h"
#include "ShopRewards/payment/WShopCentre.h"
#include "ShopRewards/rewards/WReliefMsgBox.h"
#include "ShopRewards/shop/WExchange.h"
#include "ShopRewards/shop/WGameShop.h"
#include "VKControls/layer/VUIManager.h"

// Makes the shop, exchange, bag, popup and quick-pay windows together and answers the buttons that
// open them. A shop centre that exists by the time init runs is given the game shop and the
// exchange; the listing then leaves out what the centre holds, and the game-shop button opens the
// centre first. The promotion window is the exception: its first request makes it and puts it on
// the scene layers.
bool CommonLayout::initGoodsWindows() {
  if (!m_pBag) {
    m_pBag = WBag::create();
  }
  m_pGetTheProps = WGetTheProps::create();
  m_pGameShop = WGameShop::create();
  m_pExchange = WExchange::create();
  m_pQuickPayMsgBox = WQuickPayMsgBox::create();
  m_pGameQuickPay = WGameQuickPay::create();
  if (m_pShopCentre) {
    // The centre's tabs switch between the shops it holds.
    m_pShopCentre->holdShop(m_pGameShop.get());
    m_pShopCentre->holdShop(m_pExchange.get());
  }
  return m_pBag && m_pGetTheProps && m_pGameShop && m_pExchange && m_pQuickPayMsgBox && m_pGameQuickPay;
}

void CommonLayout::listGoodsWindows(std::vector<VControl*>& windows) const {
  // The shops the centre holds are drawn with it.
  if (!m_pShopCentre || !m_pShopCentre->holds(m_pGameShop.get())) {
    windows.push_back(m_pGameShop.get());
  }
  if (!m_pShopCentre || !m_pShopCentre->holds(m_pExchange.get())) {
    windows.push_back(m_pExchange.get());
  }
  windows.push_back(m_pBag.get());
  // A scene that lists its windows after the promotion was made gets it here; a scene built
  // earlier gets it from showPromotion.
  if (m_pPromotion) {
    windows.push_back(m_pPromotion.get());
  }
  // The list runs lowest first, so the item popup and the quick-pay box come last to lie over the
  // shops and the bag.
  windows.push_back(m_pGetTheProps.get());
  windows.push_back(m_pQuickPayMsgBox.get());
}

void CommonLayout::onBtnGameShopClick(VControl* sender, platform::Point) {
  if (m_pShopCentre) {
    m_pShopCentre->show(WShopCentre::kTabGameShop);
  }
  m_pGameShop->show();
  hideHintOf(sender);
}

void CommonLayout::onBtnBagClick(VControl* sender, platform::Point) {
  m_pBag->setVisible(true);
  if (WShop* shop = WShop::shared()) {
    shop->setVisible(false);
  }
  if (m_pSetup) {
    m_pSetup->setVisible(false);
  }
  m_pExchange->setVisible(false);
  hideHintOf(sender);
}

void CommonLayout::showPromotion() {
  if (!m_pPromotion) {
    m_pPromotion = WPromotion::create();
    if (!m_pPromotion) {
      return;
    }
    // Either scene may have taken its window list before this window existed, so it is added to
    // each layer that is there; hasControl prevents a second entry.
    for (GameScene* scene :
         {static_cast<GameScene*>(SceneHall::singleton()), static_cast<GameScene*>(SceneRoom::singleton())}) {
      VUIManager* layer = scene != nullptr ? scene->controlLayer() : nullptr;
      if (layer != nullptr && !layer->hasControl(m_pPromotion.get())) {
        layer->addControl(m_pPromotion.get());
      }
    }
  }
  m_pPromotion->getPromotionMsg();
}

void CommonLayout::doChooseQuickPay(VControl*) {
  if (m_pMsgBox->getModalResult() == WMsgBox::kResultOk) {
    QuickPayment::singleton()->doQuickPay();
  } else if (QuickPayment::singleton()->lastPoint() == kReliefQuickPayPoint) {
    WReliefMsgBox::showWithShare();
  }
}

void CommonLayout::updateGoodsGoldShow() {
  if (m_pGameShop && m_pGameShop->isVisible()) {
    m_pGameShop->showBalances();
  }
}

void CommonLayout::updateGoodsLoveShow() {
  if (m_pExchange) {
    m_pExchange->showBalance();
  }
}
