/*
 * Asks a server for a special offer on the goods that quick pay selects, and shows it if the reply
 * declares it open. getPromotionMsg chooses the goods, remembers them and sends the request. The
 * reply handler parses the XML, makes the remembered goods the current offer and calls show(). OK
 * then passes exactly those goods to the shop, whatever quick pay has selected since.
 */
#include "ShopRewards/payment/WPromotion.h"

#include <tinyxml.h>

#include <cstdlib>
#include <vector>

#include "AppFrame/config/UIConfig.h"
#include "ClientCore/app/AppDelegate.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/text/StringUtils.h"
#include "ClientCore/text/XmlText.h"
#include "Platform/core/Log.h"
#include "Platform/http/HttpClient.h"
#include "ShopRewards/payment/BoxesSection.h"
#include "ShopRewards/payment/QuickPayment.h"
#include "ShopRewards/payment/WShop.h"
#include "VKControls/lists/VLabelBMFont.h"
#include "VKControls/widgets/VButton.h"

using platform::Point;

namespace {

// The reply's message has the form price|value|gold.
constexpr std::size_t kTextParts = 3;

}  // namespace

WPromotion* WPromotion::create() { return platform::createAutoreleased<WPromotion>(); }

WPromotion::WPromotion() = default;

WPromotion::~WPromotion() = default;

bool WPromotion::init() {
  if (!VPopupWnd::init()) {
    return false;
  }
  // The controls must exist before the layout is read, because readFromPlist uses them without
  // checking.
  buildControls();
  readFromPlist(boxesSection(), kSection);
  VControl::setVisible(false);
  return true;
}

void WPromotion::buildControls() {
  m_pBack = VWindow::create();
  m_pBtnClose = VButton::create(this, &WPromotion::onBtnCloseClicked);
  m_pBtnOK = VButton::create(this, &WPromotion::onBtnOKClicked);
  m_pDescBack = VWindow::create();
  m_pLbPrice = VLabelBMFont::create();
  m_pLbValue = VLabelBMFont::create();
  m_pLbGold = VLabelBMFont::create();
  addChild(m_pBack.get());
  m_pBack->addChild(m_pDescBack.get());
  m_pBack->addChild(m_pBtnOK.get());
  m_pBack->addChild(m_pBtnClose.get());
  m_pDescBack->addChild(m_pLbPrice.get());
  m_pDescBack->addChild(m_pLbValue.get());
  m_pDescBack->addChild(m_pLbGold.get());
}

void WPromotion::readFromPlist(platform::Dictionary* dict, const char* key) {
  VPopupWnd::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  m_pBack->readFromPlist(section, "wBack");
  m_pBtnClose->readFromPlist(section, "btnClose");
  m_pBtnOK->readFromPlist(section, "btnOK");
  m_pDescBack->readFromPlist(section, "wDescBack");
  m_pLbPrice->readFromPlist(section, "lbPrice");
  m_pLbValue->readFromPlist(section, "lbValue");
  m_pLbGold->readFromPlist(section, "lbGold");
  // The address is a format template from the layout; getPromotionMsg fills in channel, game,
  // carrier, player and goods.
  m_sXmlUrl = section->string("xmlurl");
}

void WPromotion::getPromotionMsg() {
  // One request at a time: the asked goods are held in a single pair of members, which a second
  // request would overwrite before the first reply.
  if (m_bRequestPending) {
    return;
  }
  QuickPayment* quickPay = QuickPayment::singleton();
  PAYSHOPITEM* goods = nullptr;
  // With quick pay switched off the selection is not run at all. Otherwise a successful call also
  // sets the chosen channel and goods id read below.
  if (!UIConfig::useQuickPay || !quickPay->selQuickPayGoods(QuickPayment::kPromotion, 0, &goods)) {
    return;
  }
  std::string channel;
  URLEncode(UIConfig::channelCode, channel);
  long long chrId = PlayerManager::Singleton()->m_nChrDBID;
  int carrier = QuickPayment::carrierOf(AppDelegate::getProviderName());
  std::optional<std::string> url =
      checkedFormatOf(m_sXmlUrl, channel, UIConfig::kGameId, carrier, chrId, quickPay->chosenGoodsId());
  // An address of 199 characters is still sent; one of 200 is logged and dropped.
  if (!url || url->empty() || url->size() > kLongestUrl) {
    platform::Log::write("获取商品促销信息失败。");
    return;
  }
  // Clears the last reply's status, so show() stays without effect until a new reply has been
  // read.
  m_nStatus = 0;
  // Quick pay is shared and may select other goods before the reply arrives, so the choice is
  // copied now.
  m_sAskedChannel = quickPay->chosenChannel();
  m_nAskedGoodsId = quickPay->chosenGoodsId();
  // The flag takes the client's answer, so a request that was not accepted does not block the next
  // try.
  m_bRequestPending = platform::HttpClient::shared().get(
      *url, "", platform::HttpCallback(this, &WPromotion::onHttpGetPromotionMsgCompleted));
  if (!m_bRequestPending) {
    platform::Log::write("获取商品促销信息失败。");
  }
}

void WPromotion::onHttpGetPromotionMsgCompleted(const platform::HttpResponse& response) {
  // Cleared before any check, so a failed or unreadable reply also allows a new request.
  m_bRequestPending = false;
  if (!response.succeeded()) {
    platform::Log::write("WPromotion: the promotion failed (%d)", response.status);
    return;
  }
  TiXmlDocument document;
  document.Parse(response.body.c_str());
  TiXmlElement* root = document.RootElement();
  if (document.Error() || root == nullptr) {
    platform::Log::write("WPromotion: the promotion does not parse");
    return;
  }
  const char* msg = getXmlItemText(root, "msg");
  std::vector<std::string> parts;
  split(msg != nullptr ? msg : "", "|", parts);
  // "6|60|600" gives price 6, value 60 and gold 600. With fewer than three parts the earlier texts
  // are kept.
  if (parts.size() >= kTextParts) {
    m_sPrice = parts[0];
    m_sValue = parts[1];
    m_sGold = parts[2];
  }
  const char* status = getXmlItemText(root, "status");
  // A missing or non-numeric status becomes 0, which show() treats as closed.
  m_nStatus = status != nullptr ? std::atoi(status) : 0;
  // The offer shown is the goods this reply was asked for.
  m_sOfferChannel = m_sAskedChannel;
  m_nOfferGoodsId = m_nAskedGoodsId;
  show();
}

void WPromotion::show() {
  // Any status other than kStatusOpen leaves the window as it is.
  if (m_nStatus != kStatusOpen) {
    return;
  }
  setVisible(true);
  m_pLbPrice->setCaption(m_sPrice);
  m_pLbValue->setCaption(m_sValue);
  m_pLbGold->setCaption(m_sGold);
}

void WPromotion::onBtnOKClicked(VControl*, Point) {
  setVisible(false);
  WShop* shop = WShop::shared();
  // An empty channel means that no reply has yet supplied goods to buy.
  if (shop == nullptr || m_sOfferChannel.empty()) {
    platform::Log::write(" QuickPayment::doQuickPay --- can not do");
    return;
  }
  shop->QuickPayWithGoods(m_sOfferChannel.c_str(), m_nOfferGoodsId);
}

void WPromotion::onBtnCloseClicked(VControl*, Point) { setVisible(false); }
