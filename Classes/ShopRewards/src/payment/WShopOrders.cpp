// One purchase: from the chosen channel and goods to the hand-over to the
// payment provider, and the order service's answers. The client never
// credits currency itself: the game server reports new balances.
#include <cstdio>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "ClientCore/app/AppDelegate.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/text/MD5.h"
#include "ClientCore/text/SplitReply.h"
#include "ClientCore/text/StringUtils.h"
#include "ClientCore/time/TimeManager.h"
#include "Platform/core/Log.h"
#include "Platform/host/Host.h"
#include "Platform/http/HttpClient.h"
#include "ShopRewards/payment/HostPayMethods.h"
#include "ShopRewards/payment/PayOrder.h"
#include "ShopRewards/payment/WPayChannel.h"
#include "ShopRewards/payment/WShop.h"

namespace {

constexpr int kQifanVerType = 6;
constexpr int kFailureOkCaption = 2;
constexpr const char* kTelecomName = "中国电信";
constexpr int kOrderTagFields = 4;

std::string encoded(const std::string& text) {
  std::string out;
  URLEncode(text, out);
  return out;
}

// Searching backwards from position 0 tests the prefix only. The comparison is case-sensitive.
bool isWebAddress(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

// Account and nickname stay empty while there is no player object for the user.
payorder::Buyer buyer() {
  payorder::Buyer who;
  who.company = UIConfig::company;
  who.productName = UIConfig::myName;
  if (Player* myself = PlayerManager::Singleton()->Myself()) {
    who.account = myself->m_User.m_sAccount;
    who.nickname = myself->m_User.m_sNickName;
  }
  return who;
}

WMsgBox* messageBox() { return CommonLayout::singleton()->m_pMsgBox.get(); }

// These names also stand in the carrier lists of setCarrier, but are bought directly, without the
// carrier's confirmation step.
bool isExcludedFromCarrierFlow(const std::string& key) { return key == "llpay" || key == "ddpay" || key == "zimon"; }

}  // namespace

// Returns 0 when the provider was not reached, which handOver takes as the sign to release the
// purchase. The kit's result is passed on as it is; a host pay method gives 1 or 0, and no answer
// from it counts as 0.
int doBuyPayItem(const std::string& orderNo, const std::string& cpOrderNo, PAYCHANNEL* channel, PAYSHOPITEM* goods) {
  if (channel == nullptr || goods == nullptr) {
    return 0;
  }
  if (channel->m_bNewSdk) {
    std::string command = payorder::kitOrderCommand(payorder::kKitPay, *channel, *goods, buyer(), orderNo, cpOrderNo);
    // The command carries the order and the account: only its result is logged.
    int result = platform::Host::current().sendSDKComnd(command);
    platform::Log::write("pay command handed to the kit: %d", result);
    return result;
  }
  std::string text = payorder::payText(*channel, *goods, buyer(), orderNo);
  std::optional<bool> paid = hostpay::callPay(channel->m_sJniClassName, channel->m_sPayMethod, text);
  return paid.value_or(false) ? 1 : 0;
}

// The counter advances with each call, so two orders made within the same second are still built
// from different values. Without a player the character id is 0.
std::string WShop::makeOrderNo() {
  long long chrId = 0;
  if (Player* myself = PlayerManager::Singleton()->Myself()) {
    chrId = myself->m_dwChrDBID;
  }
  long long epoch = static_cast<long long>(TimeManager::singleton()->GetANSITime());
  return payorder::orderNumber(chrId, epoch, m_nOrderCounter++);
}

PAYCHANNEL* WShop::currentChannel() { return getPayChannel(m_sCurChannel.c_str()); }

// A channel that is no longer loaded yields null goods, since getPayShopItem lets a null channel
// through.
PAYSHOPITEM* WShop::currentGoods() { return getPayShopItem(currentChannel(), m_nCurGoodsId); }

// The hold covers one pair of channel and goods and lapses after kPurchaseAnswerWaitMs, so a lost
// answer does not block the goods for good.
bool WShop::isPurchaseOnItsWay(const std::string& key, int goodsId) const {
  if (!m_onItsWay.held || m_onItsWay.channel != key || m_onItsWay.goodsId != goodsId) {
    return false;
  }
  // Unsigned subtraction keeps the elapsed time right when the tick counter wraps: from 0xFFFFFFF0
  // to 0x10 is 32.
  unsigned waited = TimeManager::singleton()->RunTick() - m_onItsWay.since;
  return waited < kPurchaseAnswerWaitMs;
}

// There is a single hold: a purchase of other goods replaces the earlier one.
void WShop::holdPurchase(const PAYCHANNEL& channel, const PAYSHOPITEM& goods) {
  m_onItsWay.channel = channel.m_sName;
  m_onItsWay.goodsId = goods.m_nId;
  m_onItsWay.since = TimeManager::singleton()->RunTick();
  m_onItsWay.held = true;
}

void WShop::releasePurchase() { m_onItsWay.held = false; }

void WShop::forgetCarrierOrders() {
  m_sCmccOrderNo.clear();
  m_sUnicomOrderNo.clear();
}

// Compares by name, not by address, because m_channels stores copies. The index is -1 when no SMS
// channel was loaded, hence the range check first.
bool WShop::isSmsPurchase(const PAYCHANNEL& channel) const {
  if (m_nSmsChannel < 0 || m_nSmsChannel >= static_cast<int>(m_channels.size())) {
    return false;
  }
  return m_channels[static_cast<std::size_t>(m_nSmsChannel)].m_sName == channel.m_sName &&
         !isExcludedFromCarrierFlow(channel.m_sName) && !channel.m_bNewSdk;
}

// Refuses a repeated tap, records the choice, then picks the route: a confirmation box, the
// carrier's order flow or a direct purchase.
void WShop::onBuyPayItem(PAYCHANNEL* channel, int goodsId) {
  if (channel == nullptr) {
    return;
  }
  if (isPurchaseOnItsWay(channel->m_sName, goodsId)) {
    // A second tap while the first purchase of the same goods is on its
    // way would pay for them twice.
    platform::Log::write("goods %d on %s are already being bought", goodsId, channel->m_sName.c_str());
    return;
  }
  // A carrier order belongs to the purchase it was made for: a new purchase
  // forgets it, so that OK can never confirm an earlier order.
  if (m_sCurChannel != channel->m_sName || m_nCurGoodsId != goodsId) {
    forgetCarrierOrders();
  }
  // Recorded before any dialog opens, because doSureSmsPay finds the channel and goods again
  // through these two fields.
  m_sCurChannel = channel->m_sName;
  m_nCurGoodsId = goodsId;
  PAYSHOPITEM* goods = getPayShopItem(channel, goodsId);
  if (goods == nullptr) {
    return;
  }
  // China Telecom asks first; China Unicom, and CMCC on China Mobile, go through onBuyCMCCItem.
  // Another SMS channel such as "10086" on China Mobile falls through to the direct purchase
  // below.
  if (isSmsPurchase(*channel)) {
    if (m_spName == kChinaTelecom) {
      confirmTelecomPurchase(*goods);
      return;
    }
    if (m_spName == kChinaUnicom || (m_spName == kChinaMobile && channel->m_sName == "CMCC")) {
      onBuyCMCCItem(channel, goods);
      return;
    }
  }
  // The empty order number makes buyPayItem create one.
  buyPayItem("", channel, goods);
}

// The price is kept in hundredths of a yuan, so 600 is shown as 6.00. The purchase goes on in
// doSureSmsPay once the box is answered.
void WShop::confirmTelecomPurchase(const PAYSHOPITEM& goods) {
  char text[512];
  std::snprintf(text, sizeof text, "您是否要购买：<C=$0000FF>%s</>\n价格：<C=$0000FF>%.2f元</>(由%s代收)",
                goods.m_sName.c_str(), goods.m_nPrice / 100.0, kTelecomName);
  messageBox()->showMsg(text, true, true, this, &WShop::doSureSmsPay);
}

// Returns 0 on every path, so the value says nothing about the purchase.
int WShop::QuickPayWithGoods(const char* key, int goodsId) {
  if (key == nullptr) {
    return 0;
  }
  // Must be done here: the two fields are set next, so onBuyPayItem will find no change and keep
  // the old carrier order.
  if (m_sCurChannel != key || m_nCurGoodsId != goodsId) {
    forgetCarrierOrders();
  }
  m_sCurChannel = key;
  m_nCurGoodsId = goodsId;
  PAYCHANNEL* channel = getPayChannel(key);
  if (channel != nullptr) {
    // Only the shop's own list hides: the verification window and the Qifan
    // dialog live in their own layer and stay usable.
    setVisible(false);
    onBuyPayItem(channel, goodsId);
  }
  return 0;
}

// Runs for any answer to the box, so the result is checked. The hold is released first, and
// buyPayItem takes a new one if the player agreed.
void WShop::doSureSmsPay(VControl*) {
  doQuickPayFinish();
  if (messageBox()->getModalResult() != WMsgBox::kResultOk) {
    return;
  }
  PAYCHANNEL* channel = currentChannel();
  PAYSHOPITEM* goods = currentGoods();
  if (channel != nullptr && goods != nullptr) {
    buyPayItem("", channel, goods);
  }
}

// Chooses between a web page, a direct hand-over and an order that must be created first. In the
// last case the payment continues only when the order's answer arrives.
int WShop::buyPayItem(const std::string& givenOrderNo, PAYCHANNEL* channel, PAYSHOPITEM* goods) {
  if (channel == nullptr || goods == nullptr) {
    return 0;
  }
  std::string orderNo = givenOrderNo.empty() ? makeOrderNo() : givenOrderNo;
  // Without a host class the pay method is the format of a web address. This branch comes before
  // holdPurchase, so it places no hold.
  if (channel->m_sJniClassName.empty() && !channel->m_sPayMethod.empty()) {
    openWebPay(orderNo, *channel, *goods);
    return 0;
  }
  // Held before anything is sent, because the failure paths below release it at once; a hold taken
  // after them would remain until it lapsed.
  holdPurchase(*channel, *goods);
  if (channel->m_sCreateOrderUrl.empty()) {
    handOver(orderNo, "", channel, goods);
    return 0;
  }
  CommonLayout::singleton()->showWaiting(kCreatingOrder, true);
  if (channel->m_bNewCreateOrder) {
    return createKitOrder(orderNo, *channel, *goods);
  }
  requestServerOrder(orderNo, *channel, *goods);
  return 0;
}

// The digest covers "0", goods id, order number, account and keys joined without separators: goods
// 12, order "A7", account "bob" and keys "K" give "012A7bobK". The account enters it unencoded,
// although the address carries it URL-encoded.
void WShop::openWebPay(const std::string& orderNo, const PAYCHANNEL& channel, const PAYSHOPITEM& goods) {
  std::string account = buyer().account;
  char input[1024];
  std::snprintf(input, sizeof input, "0%d%s%s%s", goods.m_nId, orderNo.c_str(), account.c_str(),
                channel.m_sKeys.c_str());
  std::string digest = MD5(input).toString();
  std::optional<std::string> url = checkedFormatOf(channel.m_sPayMethod, channel.m_sSoftcode, goods.m_nId, orderNo,
                                                   encoded(account), digest, encoded(AppDelegate::getIMEI()));
  // The address is tested after formatting, so that the text actually opened is what passes; a
  // format that does not fit its values opens nothing.
  if (!url || !isWebAddress(*url)) {
    platform::Log::write("the web-pay address of %s is not an http(s) page", channel.m_sName.c_str());
    return;
  }
  platform::Host::current().WebBrowser(*url, channel.m_sDisplayName, true);
}

// The provider's order number is passed empty, as this command is what asks for the order. The
// wait opened by buyPayItem stays up unless the kit returns 0.
int WShop::createKitOrder(const std::string& orderNo, const PAYCHANNEL& channel, const PAYSHOPITEM& goods) {
  std::string command = payorder::kitOrderCommand(payorder::kKitCreateOrder, channel, goods, buyer(), orderNo, "");
  int result = platform::Host::current().sendSDKComnd(command);
  platform::Log::write("order command handed to the kit: %d", result);
  if (result == 0) {
    // The kit cannot be reached: no answer will ever close the wait.
    showGenericFailure();
  }
  return result;
}

void WShop::requestServerOrder(const std::string& orderNo, const PAYCHANNEL& channel, const PAYSHOPITEM& goods) {
  // Decides whether the address format takes a seventh value, kGameId. "andgame_p" gets it in any
  // case, "zfb" and "jbmmpay" do not, and other channels get it only with m_bNewSdk.
  bool withGameId =
      (channel.m_sName != "zfb" && channel.m_sName != "jbmmpay" && channel.m_bNewSdk) || channel.m_sName == "andgame_p";
  std::string imsi = encoded(AppDelegate::getIMSI());
  std::string account = encoded(buyer().account);
  const std::string& format = channel.m_sCreateOrderUrl;
  std::optional<std::string> url =
      withGameId
          ? checkedFormatOf(format, orderNo, imsi, account, goods.m_nId, goods.m_nPrice, channel.m_sSoftcode, kGameId)
          : checkedFormatOf(format, orderNo, imsi, account, goods.m_nId, goods.m_nPrice, channel.m_sSoftcode);
  // The tag comes back with the response, where onCreateOrderCompleted reads channel, goods and
  // order number from it.
  std::string tag = payorder::orderTag(channel.m_sName, goods.m_nId, orderNo);
  // A failed format becomes an empty address, which startOrderRequest handles like a request that
  // could not be queued.
  startOrderRequest(url.value_or(""), tag, &WShop::onHttpCreateOrderCompleted);
}

void WShop::startOrderRequest(const std::string& url, const std::string& tag,
                              void (WShop::*reply)(const platform::HttpResponse&)) {
  // The length is checked before the request is made. If nothing was queued, the hold and the
  // waiting window are cleared here, since the reply handler is not going to do it.
  bool queued = !url.empty() && url.size() <= static_cast<std::size_t>(kAddressLimit) &&
                platform::HttpClient::shared().get(url, tag, platform::HttpCallback(this, reply));
  if (!queued) {
    releasePurchase();
    CommonLayout::singleton()->hideWaiting();
    messageBox()->showMsg(kNetworkFailure, true, false);
  }
}

void WShop::onHttpCreateOrderCompleted(const platform::HttpResponse& response) {
  onCreateOrderCompleted(response.status, response.tag.c_str(), response.body.c_str());
}

// Ends the hold and the wait before the box appears, so the player can try again at once. OK leads
// on to doChangePayChannel.
void WShop::showGenericFailure() {
  releasePurchase();
  CommonLayout::singleton()->hideWaiting();
  messageBox()->showMsg(kGenericFailure, true, true, this, &WShop::doChangePayChannel, 0, kFailureOkCaption);
}

// Accepts an order only when field 0 is "0" and field 1 repeats the order number in the tag. Any
// other field 0 makes field 1 the message to show. Each branch that pays nothing for an order also
// releases the hold.
void WShop::onCreateOrderCompleted(int status, const char* tag, const char* body) {
  CommonLayout::singleton()->hideWaiting();
  std::string tagText = tag != nullptr ? tag : "";
  if (status != 200) {
    // The tag names channel, goods and order number only.
    platform::Log::write("创建订单失败，错误码：%d,标记：%s", status, tagText.c_str());
    showGenericFailure();
    return;
  }
  std::string bodyText = body != nullptr ? body : "";
  SplitReply reply(bodyText);
  if (bodyText.empty()) {
    showGenericFailure();
    return;
  }
  if (reply.count() == 1) {
    // Only the card service answers with a single text; a single field
    // from the order service is no answer.
    if (tagText != WPayChannel::kCardTag) {
      platform::Log::write("an order answer has a single field: nothing is paid");
      showGenericFailure();
      return;
    }
    if (WPayChannel* chooser = WPayChannel::shared()) {
      chooser->cleanCardData();
    }
    messageBox()->showMsg(reply.field(0).c_str(), true, false);
    return;
  }
  if (reply.field(0) != "0") {
    releasePurchase();
    messageBox()->showMsg(reply.field(1).c_str(), true, false);
    return;
  }
  // For an order X17 the tag must have four fields ending in X17 and the answer must name X17 too;
  // an answer to another order is not paid.
  SplitReply tagFields(tagText);
  if (tagFields.count() != kOrderTagFields || tagFields.field(0) != payorder::kTagHead ||
      tagFields.field(3) != reply.field(1)) {
    platform::Log::write("an order answer does not match its request: nothing is paid");
    showGenericFailure();
    return;
  }
  // Channel and goods come from the tag, not from the current selection, which may have changed
  // while the request was running.
  PAYCHANNEL* channel = getPayChannel(tagFields.field(1).c_str());
  PAYSHOPITEM* goods = getPayShopItem(channel, tagFields.number(2));
  if (channel == nullptr || goods == nullptr) {
    releasePurchase();
    return;
  }
  // The hold stays while the Qifan dialog is open; onWCPClose ends it.
  if (UIConfig::verType == kQifanVerType) {
    onDoBuyQifanItem(reply.field(1), channel, goods);
    return;
  }
  // The third field, the provider's own order number, is optional and is passed on empty when
  // absent.
  handOver(reply.field(1), reply.has(2) ? reply.field(2) : "", channel, goods);
}

void WShop::handOver(const std::string& orderNo, const std::string& cpOrderNo, PAYCHANNEL* channel,
                     PAYSHOPITEM* goods) {
  if (doBuyPayItem(orderNo, cpOrderNo, channel, goods) == 0) {
    // The provider was not reached: no pay result will come.
    releasePurchase();
  }
}

// OK steps back one level: it closes the verification window if that is open, otherwise it hides
// the shop, unless the channel chooser is visible and can be used to pick another channel.
void WShop::doChangePayChannel(VControl*) {
  if (messageBox()->getModalResult() != WMsgBox::kResultOk) {
    return;
  }
  if (isVerificationShown()) {
    closeVerification(false);
    return;
  }
  WPayChannel* chooser = WPayChannel::shared();
  if (chooser == nullptr || !chooser->isVisible()) {
    setVisible(false);
  }
}

// Releases the hold for success and failure alike; m_nPayResult is only logged here.
void WShop::onPayResponse() {
  platform::Log::write("pay result: %d", m_nPayResult);
  doQuickPayFinish();
}

// The purchase is over: its goods may be bought again. The currency
// changes only when the game server says so.
void WShop::doQuickPayFinish() { releasePurchase(); }
