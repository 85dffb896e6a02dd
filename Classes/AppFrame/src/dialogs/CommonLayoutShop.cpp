// Money shop and payment: the shop, its centre, the pay channels, quick pay
// and the promotion.
#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/dialogs/WSetup.h"
#include "AppFrame/login/SceneLogin.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/text/NumberFormat.h"
#include "Platform/core/Log.h"
#include "Platform/scene/Director.h"
#include "ShopRewards/bag/WBag.h"
#include "ShopRewards/payment/WPayChannel.h"
#include "ShopRewards/payment/WShop.h"
#include "ShopRewards/payment/WShopCentre.h"
#include "ShopRewards/shop/WExchange.h"
#include "ShopRewards/shop/WGameShop.h"

namespace {

constexpr const char* kNoPayment = "您目前游戏版本不包含支付功能，需要更新至官方版本进行游戏么？";

bool layoutHasShopCentre() {
  platform::Dictionary* layout = UIConfig::sharedDict();
  platform::Dictionary* boxes = layout != nullptr ? layout->dictionary(CommonLayout::kBoxesSection) : nullptr;
  return boxes != nullptr && boxes->dictionary(WShopCentre::kSection) != nullptr;
}

}  // namespace

bool CommonLayout::initShopWindows() {
  m_pShop = WShop::create();
  m_pPayChannel = WPayChannel::create();
  if (!m_pShop || !m_pPayChannel) {
    return false;
  }
  // The popup layer covers the screen, so that its windows are placed in
  // screen points wherever the shop itself lies.
  m_pShop->popupLayer()->setPosition(platform::Point{0, 0});
  m_pShop->popupLayer()->setContentSize(platform::Director::shared().designSize());
  m_bHasShopCentre = layoutHasShopCentre();
  if (m_bHasShopCentre) {
    m_pShopCentre = WShopCentre::create();
    if (!m_pShopCentre) {
      return false;
    }
    m_pShopCentre->holdShop(m_pShop.get());
  }
  return true;
}

void CommonLayout::listShopWindows(std::vector<VControl*>& windows) const {
  if (m_pShopCentre) {
    windows.push_back(m_pShopCentre.get());
  } else {
    windows.push_back(m_pShop.get());
  }
  windows.push_back(m_pPayChannel.get());
  windows.push_back(m_pShop->popupLayer());
}

void CommonLayout::onBtnShopClick(VControl*, platform::Point) {
  if (m_pGameShop) {
    m_pGameShop->onBtnCloseClick(nullptr, {});
  }
  if (m_pBag) {
    m_pBag->setVisible(false);
  }
  if (m_pSetup) {
    m_pSetup->setVisible(false);
  }
  if (m_pExchange) {
    m_pExchange->setVisible(false);
  }
  if (m_pShop->hasShopChannel()) {
    if (m_pShopCentre) {
      m_pShopCentre->show(WShopCentre::kTabShop);
    }
    m_pShop->setVisible(true);
    if (UIConfig::functionPrompt) {
      hidePrompt(0, true);
    }
    return;
  }
  SceneLogin::singleton()->m_sDownUrl = UIConfig::officialDownUrl;
  m_pMsgBox->showMsg(kNoPayment, true, true, SceneLogin::singleton(), &SceneLogin::onUpdateMsgbox);
}

void CommonLayout::onGameResume() {
  platform::Log::write("CommonLayout::onGameResume---------");
  m_pShop->doQuickPayFinish();
}

void CommonLayout::updateShopGoldShow(const Player& myself) {
  if (m_pShopCentre) {
    m_pShopCentre->setBalances(formatMoney(myself.m_User.m_nGold, true), formatMoney(myself.m_User.m_nSilver, true),
                               std::to_string(myself.m_nLovePoints));
  }
  m_pShop->showBalances();
}

void CommonLayout::updateShopLoveShow(const Player& myself) {
  if (m_pShopCentre) {
    m_pShopCentre->setBalances(formatMoney(myself.m_User.m_nGold, true), formatMoney(myself.m_User.m_nSilver, true),
                               formatMoney(myself.m_nLovePoints, true));
  }
}
