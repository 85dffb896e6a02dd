// The carrier verification's requests: the code request that makes the
// carrier's order, its countdown, and the verification that charges it.
#include <cctype>
#include <cstdio>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/text/SignedRequest.h"
#include "ClientCore/text/SplitReply.h"
#include "ClientCore/text/StringUtils.h"
#include "ClientCore/time/TimeManager.h"
#include "Platform/core/Log.h"
#include "Platform/core/Random.h"
#include "Platform/host/Host.h"
#include "Platform/storage/Deployment.h"
#include "ShopRewards/payment/CarrierPayTexts.h"
#include "ShopRewards/payment/PayOrder.h"
#include "ShopRewards/payment/WShop.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VEditBox.h"

using platform::Point;

namespace {

using carrierpay::kAuthCodeCaption;
using carrierpay::kMobileName;
using carrierpay::kPhoneSetting;
using carrierpay::kUnicomName;
constexpr std::size_t kShortestPhone = 11;
constexpr std::size_t kCodeLength = 6;
constexpr int kNonceLow = 100000;
constexpr int kNonceSpan = 900000;
constexpr int kCarrierSigningKind = 2;
constexpr int kSecond = 1000;

std::string encoded(const std::string& text) {
  std::string out;
  URLEncode(text, out);
  return out;
}

WMsgBox* messageBox() { return CommonLayout::singleton()->m_pMsgBox.get(); }

// The carrier bridge names the application by an identifier written as
// 8-4-4-4-12 hexadecimal digits.
bool isUuidForm(const std::string& text) {
  constexpr std::size_t kUuidLength = 36;
  if (text.size() != kUuidLength) {
    return false;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    bool dashPlace = i == 8 || i == 13 || i == 18 || i == 23;
    bool hexDigit = std::isxdigit(static_cast<unsigned char>(text[i])) != 0;
    if (dashPlace ? text[i] != '-' : !hexDigit) {
      return false;
    }
  }
  return true;
}

}  // namespace

// --- the code request --------------------------------------------------------------------------

void WShop::onGetAuthCode(VControl*, Point) {
  int now = static_cast<int>(TimeManager::singleton()->CurrentTime());
  const std::string& phone = m_pEdPhoneNumber->getInputText();
  if (now - m_nLastCodeRequestMs < kCodeWaitMs && phone == m_sRememberedPhone) {
    showPsdHint("请休息一下，稍后再获取验证码");
    return;
  }
  if (m_pEdAcc->getInputText() != m_pEdAccReview->getInputText()) {
    showPsdHint("2次输入账号不一致，请重新输入！");
    return;
  }
  if (phone.size() < kShortestPhone) {
    showPsdHint("请输入正确的手机号码");
    return;
  }
  m_sRememberedPhone = phone;
  PAYCHANNEL* channel = currentChannel();
  if (channel == nullptr) {
    return;
  }
  if (channel->m_sDisplayName == kMobileName) {
    onCmccGetAuthCode();
  } else if (channel->m_sDisplayName == kUnicomName) {
    onUnicomGetAuthCode();
  }
  m_nLastCodeRequestMs = now;
  m_bCountdown = true;
  m_pBtnAuthCode->setEnabled(false);
}

void WShop::onCmccGetAuthCode() {
  PAYCHANNEL* channel = currentChannel();
  PAYSHOPITEM* goods = currentGoods();
  if (channel == nullptr || goods == nullptr) {
    return;
  }
  // A new code asks for a new order: the old one is gone until the answer.
  m_sCmccOrderNo.clear();
  int yuan = goods->m_nPrice / 100;
  char nonce[64];
  std::snprintf(nonce, sizeof nonce, "%lld_%d", static_cast<long long>(TimeManager::singleton()->GetANSITime()),
                platform::Random::next() % kNonceSpan + kNonceLow);
  char input[1024];
  std::snprintf(input, sizeof input, "%s%d%s%d%s", m_sRememberedPhone.c_str(), yuan, channel->m_sSoftcode.c_str(),
                kCarrierSigningKind, nonce);
  std::string signature = SignedRequest::digest(input, SignedRequest::deployedSecret());
  std::optional<std::string> url =
      checkedFormatOf(channel->m_sCreateOrderUrl, encoded(m_pEdAcc->getInputText()), encoded(m_sRememberedPhone), yuan,
                      channel->m_sSoftcode, nonce, signature);
  CommonLayout::singleton()->showWaiting(kCreatingOrder, true);
  std::string tag = payorder::orderTag(channel->m_sName, goods->m_nId, "");
  startOrderRequest(url.value_or(""), tag, &WShop::onHttpCreateOrderCMCCCompleted);
}

void WShop::onUnicomGetAuthCode() {
  PAYCHANNEL* channel = currentChannel();
  PAYSHOPITEM* goods = currentGoods();
  if (channel == nullptr || goods == nullptr) {
    return;
  }
  m_sUnicomOrderNo.clear();
  std::string orderNo = makeOrderNo();
  int yuan = goods->m_nPrice / 100;
  char input[1024];
  std::snprintf(input, sizeof input, "%s%s%d%d%s", orderNo.c_str(), m_sRememberedPhone.c_str(), goods->m_nId, yuan,
                channel->m_sSoftcode.c_str());
  std::string signature = SignedRequest::digest(input, SignedRequest::deployedSecret());
  std::optional<std::string> url =
      checkedFormatOf(channel->m_sCreateOrderUrl, orderNo, encoded(m_pEdAcc->getInputText()),
                      encoded(m_sRememberedPhone), goods->m_nId, yuan, channel->m_sSoftcode, signature);
  CommonLayout::singleton()->showWaiting(kCreatingOrder, true);
  std::string tag = payorder::orderTag(channel->m_sName, goods->m_nId, "");
  startOrderRequest(url.value_or(""), tag, &WShop::onHttpCreateOrderUnicomCompleted);
}

bool WShop::readCarrierOrderReply(const platform::HttpResponse& response, std::string& orderNo) {
  CommonLayout::singleton()->hideWaiting();
  if (response.status != 200) {
    showGenericFailure();
    return false;
  }
  SplitReply reply(response.body);
  if (reply.count() < 2) {
    if (response.body.empty()) {
      showGenericFailure();
    }
    return false;
  }
  if (reply.field(0) != "1") {
    messageBox()->showMsg(reply.field(1).c_str(), true, false);
    return false;
  }
  // The answer belongs to the purchase still open, or to none.
  SplitReply tag(response.tag);
  if (tag.field(1) != m_sCurChannel || tag.number(2) != m_nCurGoodsId) {
    platform::Log::write("a carrier order answer for an earlier purchase is dropped");
    return false;
  }
  orderNo = reply.field(1);
  return true;
}

void WShop::onHttpCreateOrderCMCCCompleted(const platform::HttpResponse& response) {
  readCarrierOrderReply(response, m_sCmccOrderNo);
}

void WShop::onHttpCreateOrderUnicomCompleted(const platform::HttpResponse& response) {
  if (!readCarrierOrderReply(response, m_sUnicomOrderNo)) {
    return;
  }
  PAYCHANNEL* channel = currentChannel();
  if (channel == nullptr) {
    return;
  }
  std::string appId = platform::Deployment::shared().getOr("unicomAppId", "");
  if (!isUuidForm(appId)) {
    platform::Log::write("WShop: the setting unicomAppId is not an identifier of UUID form; no SMS payment started");
    return;
  }
  std::string text = "wo&" + appId + "&" + channel->m_sSoftcode + "&" + m_sUnicomOrderNo;
  platform::Host::current().smsUnicom(text);
}

// --- the countdown ------------------------------------------------------------------------------

void WShop::tickCountdown() {
  if (!m_bCountdown) {
    return;
  }
  int now = static_cast<int>(TimeManager::singleton()->CurrentTime());
  int remaining = kCodeWaitMs / kSecond - (now - m_nLastCodeRequestMs) / kSecond;
  if (remaining <= 0) {
    m_bCountdown = false;
    showAuthCodeHint(kAuthCodeCaption);
    m_pBtnAuthCode->setEnabled(true);
    return;
  }
  char caption[64];
  std::snprintf(caption, sizeof caption, "获取验证码(%d)", remaining);
  if (m_pLbAuthCode->getCaption() != caption) {
    showAuthCodeHint(caption);
  }
}

// --- verification -------------------------------------------------------------------------------

void WShop::onSurePay(VControl*, Point) {
  const std::string& code = m_pEdAuthCode->getInputText();
  if (code.size() != kCodeLength) {
    showPsdHint("请输入6位验证码");
    return;
  }
  if (m_pEdPhoneNumber->getInputText() != m_sRememberedPhone) {
    showPsdHint("手机号码已更改，请重新获取验证码。");
    return;
  }
  PAYCHANNEL* channel = currentChannel();
  if (channel == nullptr) {
    return;
  }
  if (channel->m_sDisplayName == kMobileName) {
    onCmccSurePay();
  } else if (channel->m_sDisplayName == kUnicomName) {
    onUnicomSurePay();
  }
}

void WShop::onCmccSurePay() { sendVerification(m_sMverifyUrl, m_sCmccOrderNo, &WShop::onHttpCMCCmverifyCompleted); }

void WShop::onUnicomSurePay() {
  sendVerification(m_sUnicomMverifyUrl, m_sUnicomOrderNo, &WShop::onHttpUnicomMverifyCompleted);
}

void WShop::sendVerification(const std::string& format, const std::string& orderNo,
                             void (WShop::*reply)(const platform::HttpResponse&)) {
  // Without an order for this purchase there is nothing to confirm.
  if (orderNo.empty()) {
    showPsdHint("请先获取验证码");
    return;
  }
  std::optional<std::string> url =
      checkedFormatOf(format, encoded(m_sRememberedPhone), encoded(orderNo), encoded(m_pEdAuthCode->getInputText()));
  CommonLayout::singleton()->showWaiting(kVerifyingOrder, true);
  startOrderRequest(url.value_or(""), "", reply);
}

void WShop::onHttpCMCCmverifyCompleted(const platform::HttpResponse& response) { readVerificationReply(response); }

void WShop::onHttpUnicomMverifyCompleted(const platform::HttpResponse& response) { readVerificationReply(response); }

void WShop::readVerificationReply(const platform::HttpResponse& response) {
  CommonLayout::singleton()->hideWaiting();
  if (response.status != 200) {
    showGenericFailure();
    return;
  }
  SplitReply reply(response.body);
  if (reply.count() < 2) {
    if (response.body.empty()) {
      showGenericFailure();
    }
    return;
  }
  if (reply.field(0) != "1") {
    showGenericFailure();
    return;
  }
  // The order is used up: OK cannot confirm it twice.
  forgetCarrierOrders();
  closeVerification(false);
  messageBox()->showMsg("充值成功", true, false);
  if (m_sRememberedPhone != UIConfig::readStr(kPhoneSetting, "")) {
    UIConfig::payMobileNum = m_sRememberedPhone;
    UIConfig::writeStr(kPhoneSetting, m_sRememberedPhone);
    UIConfig::flush();
  }
}
