// The Qifan dialog of builds for that platform: pay directly or exchange
// Qifan coins, both through the channel "qifan"'s host pay method.
#include <cstdio>

#include "AppFrame/config/UIConfig.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ShopRewards/payment/HostPayMethods.h"
#include "ShopRewards/payment/PayOrder.h"
#include "ShopRewards/payment/WShop.h"
#include "ShopRewards/payment/WShopPopupLayer.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;

namespace {

constexpr int kDirectPay = 0;
constexpr int kCoinExchange = 1;

// Attaches the control before reading its layout and returns it with its own type, so that it can
// be kept or serve as a parent.
template <class T>
T* readPart(T* control, VControl* parent, platform::Dictionary* section, const char* key) {
  parent->addChild(control);
  control->readFromPlist(section, key);
  return control;
}

}  // namespace

// Builds the dialog once and leaves it hidden. It needs m_pPopupLayer to exist already. Without a
// section there is no dialog, and onDoBuyQifanItem then only prepares the pay text.
void WShop::initQifanPay(platform::Dictionary* section) {
  if (section == nullptr || m_pChoosePay) {
    return;
  }
  m_pChoosePay = VWindow::create();
  m_pPopupLayer->addChild(m_pChoosePay.get());
  VWindow* back = readPart(VWindow::create(), m_pChoosePay.get(), section, "wBack");
  readPart(VWindow::create(), back, section, "wTitleBackCP");
  readPart(VImage::create(), back, section, "imgTitleCP");
  readPart(VImage::create(), back, section, "imgWndNameCP");
  readPart(VWindow::create(), back, section, "wContentCP");
  readPart(VButton::create(this, &WShop::onWCPClose), back, section, "btnCloseCP");
  m_pLbHintCP = readPart(VLabelTTF::create(), back, section, "lbHintCP");
  readPart(VButton::create(this, &WShop::onCPDirectPay), back, section, "btnDirectPay");
  readPart(VButton::create(this, &WShop::onCPQFExchange), back, section, "btnQFExchange");
  m_pChoosePay->VControl::setVisible(false);
}

bool WShop::isQifanShown() const { return m_pChoosePay && m_pChoosePay->isVisible(); }

void WShop::onDoBuyQifanItem(const std::string& orderNo, PAYCHANNEL* channel, PAYSHOPITEM* goods) {
  if (channel == nullptr || goods == nullptr) {
    return;
  }
  payorder::Buyer who;
  who.company = UIConfig::company;
  who.productName = UIConfig::myName;
  if (Player* myself = PlayerManager::Singleton()->Myself()) {
    who.account = myself->m_User.m_sAccount;
    who.nickname = myself->m_User.m_sNickName;
  }
  // Kept without the pay mode, which doQifanPay appends once the player has chosen.
  m_sQifanPayText = payorder::payText(*channel, *goods, who, orderNo);
  if (!m_pChoosePay) {
    return;
  }
  char hint[512];
  // The price is in hundredths of a yuan: 600 gives 6, shown both as the price and as the number
  // of coins.
  int yuan = goods->m_nPrice / 100;
  std::snprintf(hint, sizeof hint, "您将购买：%s  价格：%d元   起凡币：%d个", goods->m_sName.c_str(), yuan, yuan);
  m_pLbHintCP->setCaption(hint);
  // The layer is hidden while nothing is open in it, so it has to be shown together with the
  // dialog.
  m_pPopupLayer->setVisible(true);
  m_pChoosePay->setVisible(true);
}

// Appends "|0" for direct pay or "|1" for the coin exchange to the text saved by onDoBuyQifanItem,
// so that must have run first.
void WShop::doQifanPay(int mode) {
  PAYCHANNEL* channel = getPayChannel("qifan");
  if (channel == nullptr) {
    return;
  }
  std::string text = m_sQifanPayText + "|" + std::to_string(mode);
  hostpay::callPay(channel->m_sJniClassName, channel->m_sPayMethod, text);
}

// Starts the payment and then closes the dialog the same way as its close button, which also
// releases the hold.
void WShop::onCPDirectPay(VControl*, Point) {
  doQifanPay(kDirectPay);
  onWCPClose(nullptr, {});
}

void WShop::onCPQFExchange(VControl*, Point) {
  doQifanPay(kCoinExchange);
  onWCPClose(nullptr, {});
}

// The dialog is hidden before hideWhenEmpty, which asks isQifanShown and would otherwise leave the
// layer open.
void WShop::onWCPClose(VControl*, Point) {
  if (m_pChoosePay) {
    m_pChoosePay->setVisible(false);
  }
  static_cast<WShopPopupLayer*>(m_pPopupLayer.get())->hideWhenEmpty();
  doQuickPayFinish();
}
