/*
 * Takes purchases through the carrier payment windows of the shop, feeding the carriers' HTTP
 * replies straight to the completion callbacks. A purchase opens the verification window, a code
 * request leads to an order number, and confirming with the code leads to the verified reply;
 * China Unicom hands the order to the host as an SMS payment, and China Telecom asks in a message
 * box. The shop, its configuration and the HTTP client are shared, so the fixture resets what one
 * purchase could leave for the next.
 */
#include <gtest/gtest.h>

#include "Platform/http/HttpClient.h"
#include "Platform/storage/Deployment.h"
#include "ShopRewards/payment/PaymentTestSupport.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VEditBox.h"

namespace {

// Stands in for a phone with a carrier and a number, which the shop reads to prefill its window.
// SMS payments are recorded and not sent.
class PhoneHost : public paytest::PayHost {
 public:
  using PayHost::PayHost;
  std::string getProviderName() override { return "中国移动"; }
  std::string getPhoneNum() override { return "+8613900139000"; }
  void smsUnicom(const std::string& text) override { unicom.push_back(text); }
  std::vector<std::string> unicom;
};

// A China Mobile phone whose shop sells the catalogue on "CMCC".
class CarrierPayTest : public paytest::PaymentTest {
 protected:
  void SetUp() override {
    paytest::PaymentTest::SetUp();
    platform::DesktopHost::Settings settings;
    settings.launch = [](const std::vector<std::string>&) { return false; };
    settings.deviceIdPath = dir.file("phone-device.id");
    phone = std::make_unique<PhoneHost>(settings);
    // Replaces the host the base fixture has just installed, so this must follow the base SetUp().
    // The base TearDown() installs another host before phone is destroyed.
    platform::Host::install(phone.get());
    UIConfig::payMobileNum.clear();
    // The shop is shared by every test: each starts with no code asked for.
    shop()->m_nLastCodeRequestMs = -WShop::kCodeWaitMs;
    shop()->m_sRememberedPhone.clear();
    UIConfig::payList = "CMCC,practice";
    // Carrier and payList are set before the channels are cleared and loaded again, so that the
    // reload sees both.
    shop()->setCarrier("中国移动");
    shop()->clearPayItems();
    shop()->loadPayItems();
    ASSERT_TRUE(ShopAPI::singleton()->loadJson(R"({"tgoodsList":[
      {"tname":"一万手气","goodsList":[{"pay":"CMCC","id":21,"price":100}]},
      {"tname":"六万手气","goodsList":[{"pay":"CMCC","id":22,"price":600}]}]})"));
  }
  void TearDown() override {
    // Closes the window and cancels open requests while this test's host is still installed, so
    // that no reply arrives in a later test.
    shop()->onWCmccClose(nullptr, {});
    platform::HttpClient::shared().cancelAll();
    paytest::PaymentTest::TearDown();
  }
  void buy(int goodsId) { shop()->onBuyPayItem(shop()->getPayChannel("CMCC"), goodsId); }
  // The carrier's answer to the code request for the goods.
  void orderAnswered(int goodsId, const std::string& body) {
    platform::HttpResponse reply;
    reply.status = 200;
    // The tag ties a reply to its purchase: for goods 21 it is "createOrd|CMCC|21|", with the last
    // field left empty. The shop compares the goods id with the current purchase.
    reply.tag = "createOrd|CMCC|" + std::to_string(goodsId) + "|";
    reply.body = body;
    shop()->onHttpCreateOrderCMCCCompleted(reply);
  }
  std::unique_ptr<PhoneHost> phone;
};

TEST_F(CarrierPayTest, TheWindowOpensWithTheAccountAndTheHostsNumber) {
  buy(21);
  ASSERT_TRUE(shop()->isVerificationShown());
  EXPECT_EQ(shop()->accountBox()->getInputText(), "acc56");
  EXPECT_EQ(shop()->accountReviewBox()->getInputText(), "acc56");
  EXPECT_EQ(shop()->phoneNumberBox()->getInputText(), "13900139000") << "the part after +86";
  // The prefilled number is stored under this key as soon as the window opens, without the country
  // code.
  EXPECT_EQ(UIConfig::readStr("sPayMoblleNum", ""), "13900139000");
  // Prices are in hundredths of a yuan: 100 is shown as 1.00.
  EXPECT_EQ(shop()->purchaseText(), "购买一万手气,将花费1.00元,由中国移动代扣");
  EXPECT_TRUE(shop()->popupLayer()->isVisible());
}

TEST_F(CarrierPayTest, InputErrorsAreShownOnTheHintLine) {
  buy(21);
  // The account has to be typed twice alike, and this is checked before the phone number.
  shop()->accountReviewBox()->setInputText("other");
  shop()->onGetAuthCode(nullptr, {});
  EXPECT_EQ(shop()->hintText(), "2次输入账号不一致，请重新输入！");
  shop()->accountReviewBox()->setInputText("acc56");
  // Ten digits, one short of a mainland mobile number.
  shop()->phoneNumberBox()->setInputText("1390013900");
  shop()->onGetAuthCode(nullptr, {});
  EXPECT_EQ(shop()->hintText(), "请输入正确的手机号码");
  EXPECT_EQ(shop()->phoneNumberBox()->getMaxLength(), 15);
  // One digit too few and one too many: the code must have exactly six.
  for (const char* code : {"12345", "1234567"}) {
    shop()->authCodeBox()->setInputText(code);
    shop()->onSurePay(nullptr, {});
    EXPECT_EQ(shop()->hintText(), "请输入6位验证码") << code;
  }
}

TEST_F(CarrierPayTest, TheCodeRequestWaitsAMinuteForTheSameNumberOnly) {
  buy(21);
  shop()->onGetAuthCode(nullptr, {});
  EXPECT_TRUE(apptest::waitingShown());
  // Hidden by hand because no reply comes in this test; otherwise the later checks would see the
  // old waiting box.
  CommonLayout::singleton()->hideWaiting();
  EXPECT_FALSE(shop()->authCodeButton()->isEnabled());
  // Half of the one-minute wait has passed, so the caption counts 30 s. The caption changes in
  // tickCountdown(), not with the clock alone.
  clock.advance(30000);
  shop()->tickCountdown();
  EXPECT_EQ(shop()->authCodeCaption(), "获取验证码(30)");
  shop()->onGetAuthCode(nullptr, {});
  EXPECT_EQ(shop()->hintText(), "请休息一下，稍后再获取验证码");
  shop()->phoneNumberBox()->setInputText("13800138000");
  shop()->onGetAuthCode(nullptr, {});
  EXPECT_TRUE(apptest::waitingShown()) << "another number asks at once";
  CommonLayout::singleton()->hideWaiting();
  // The second request started a wait of its own, so a full minute has to pass from there.
  clock.advance(60000);
  shop()->tickCountdown();
  EXPECT_EQ(shop()->authCodeCaption(), "获取验证码");
  EXPECT_TRUE(shop()->authCodeButton()->isEnabled());
}

TEST_F(CarrierPayTest, AChangedNumberOrAChangedPurchaseNeedsANewCode) {
  buy(21);
  shop()->onGetAuthCode(nullptr, {});
  CommonLayout::singleton()->hideWaiting();
  // A reply is "1|" and the order number. The second one lacks the number and must not wipe out
  // the first.
  orderAnswered(21, "1|M0001");
  orderAnswered(21, "1");
  EXPECT_EQ(shop()->m_sCmccOrderNo, "M0001") << "an answer without an order number changes nothing";
  shop()->authCodeBox()->setInputText("123456");
  // The order belongs to the number the code was requested for, so confirming with another number
  // is refused even with a six-digit code.
  shop()->phoneNumberBox()->setInputText("13700137000");
  shop()->onSurePay(nullptr, {});
  EXPECT_EQ(shop()->hintText(), "手机号码已更改，请重新获取验证码。");
  shop()->phoneNumberBox()->setInputText("13900139000");
  buy(22);
  EXPECT_EQ(shop()->m_sCmccOrderNo, "") << "the earlier purchase's order is forgotten";
  // The tag still names goods 21 while 22 is being bought. Accepting it would pay for the wrong
  // goods.
  orderAnswered(21, "1|M0002");
  EXPECT_EQ(shop()->m_sCmccOrderNo, "") << "a late answer for the earlier goods is dropped";
  // Taken before the attempt so that the comparison shows no request was added, even if earlier
  // ones are still pending.
  std::size_t pending = platform::HttpClient::shared().pendingCount();
  shop()->authCodeBox()->setInputText("123456");
  shop()->onSurePay(nullptr, {});
  EXPECT_FALSE(apptest::waitingShown()) << "without an order nothing is sent";
  EXPECT_EQ(platform::HttpClient::shared().pendingCount(), pending);
}

TEST_F(CarrierPayTest, ASuccessfulVerificationClosesTheWindowAndKeepsTheNumber) {
  buy(21);
  // Differs from the host's number, so the stored value at the end can only come from this
  // purchase.
  shop()->phoneNumberBox()->setInputText("13800138000");
  shop()->onGetAuthCode(nullptr, {});
  orderAnswered(21, "1|M0001");
  shop()->authCodeBox()->setInputText("123456");
  shop()->onSurePay(nullptr, {});
  EXPECT_TRUE(apptest::waitingShown());
  platform::HttpResponse verified;
  verified.status = 200;
  verified.body = "1|ok";
  shop()->onHttpCMCCmverifyCompleted(verified);
  EXPECT_FALSE(shop()->isVerificationShown());
  std::vector<apptest::ShownBox> shown = apptest::takeShownBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "充值成功");
  EXPECT_EQ(UIConfig::readStr("sPayMoblleNum", ""), "13800138000");
}

TEST_F(CarrierPayTest, QuickPayClosesTheShopButKeepsTheVerificationWindowUsable) {
  shop()->setVisible(true);
  // Quick pay starts with the shop open, which shows that it hides the shop itself but not the
  // layer the verification window needs.
  shop()->QuickPayWithGoods("CMCC", 21);
  EXPECT_FALSE(shop()->isVisible());
  EXPECT_TRUE(shop()->isVerificationShown());
  EXPECT_TRUE(shop()->popupLayer()->isVisible());
  shop()->onBtnCloseClick(nullptr, {});
  EXPECT_FALSE(shop()->isVerificationShown()) << "closing the shop closes only the verification window";
  EXPECT_FALSE(shop()->popupLayer()->isVisible());
}

TEST_F(CarrierPayTest, AUnicomOrderStartsTheHostsSmsPaymentWithItsNumber) {
  // The channel must be configured before loadPayItems() below, which builds the channels from
  // payList.
  configureChannel("unicom", "中国联通", "http://127.0.0.1:1/u?%s&%s&%s&%d&%d&%s&%s");
  // The softcode becomes the third field of the SMS text checked below.
  UIConfig::sharedConfig()->dictionary("goods")->dictionary("unicom")->set("softcode", "uni");
  platform::Deployment::shared().set("unicomAppId", "00000000-0000-4000-8000-000000000001");
  UIConfig::payList = "unicom";
  shop()->setCarrier("中国联通");
  shop()->clearPayItems();
  shop()->loadPayItems();
  ASSERT_TRUE(ShopAPI::singleton()->loadJson(
      R"({"tgoodsList":[{"tname":"联通包","goodsList":[{"pay":"unicom","id":4,"price":300}]}]})"));
  shop()->onBuyPayItem(shop()->getPayChannel("unicom"), 4);
  ASSERT_TRUE(shop()->isVerificationShown());
  EXPECT_EQ(shop()->purchaseText(), "购买联通包,将花费3.00元,由中国联通代扣,并需要发送一条验证短信");
  shop()->onGetAuthCode(nullptr, {});
  EXPECT_TRUE(apptest::waitingShown());
  platform::HttpResponse reply;
  reply.status = 200;
  // The reply carries the goods id 4 in its tag, and its order number goes straight on to the host
  // in the same callback.
  reply.tag = "createOrd|unicom|4|";
  reply.body = "1|U0001";
  shop()->onHttpCreateOrderUnicomCompleted(reply);
  EXPECT_EQ(shop()->m_sUnicomOrderNo, "U0001");
  ASSERT_EQ(phone->unicom.size(), 1u);
  // The text joins "wo", the app identifier, the softcode and the order number with "&".
  EXPECT_EQ(phone->unicom[0], "wo&00000000-0000-4000-8000-000000000001&uni&U0001");
  // A first field of 0 means refused, and the second is then the message for the user. No further
  // SMS payment may start, so the count stays at 1.
  platform::HttpResponse refused;
  refused.status = 200;
  refused.tag = reply.tag;
  refused.body = "0|号码不支持";
  shop()->onHttpCreateOrderUnicomCompleted(refused);
  std::vector<apptest::ShownBox> shown = apptest::takeShownBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "号码不支持") << "the carrier's refusal is shown as it stands";
  EXPECT_EQ(phone->unicom.size(), 1u);
}

TEST_F(CarrierPayTest, AnUnusableUnicomIdentifierStartsNoSmsPayment) {
  configureChannel("unicom", "中国联通", "http://127.0.0.1:1/u?%s&%s&%s&%d&%d&%s&%s");
  UIConfig::payList = "unicom";
  shop()->setCarrier("中国联通");
  shop()->clearPayItems();
  shop()->loadPayItems();
  ASSERT_TRUE(ShopAPI::singleton()->loadJson(
      R"({"tgoodsList":[{"tname":"联通包","goodsList":[{"pay":"unicom","id":4,"price":300}]}]})"));
  shop()->onBuyPayItem(shop()->getPayChannel("unicom"), 4);
  // The cases are empty, no identifier at all, a last digit that is not hexadecimal, a wrong
  // character where a hyphen belongs, and one digit too many. Each comes with a successful order
  // reply, so the identifier alone stops the payment.
  for (const char* appId : {"", "not-an-identifier", "00000000-0000-4000-8000-00000000000g",
                            "00000000x0000-4000-8000-000000000001", "00000000-0000-4000-8000-0000000000011"}) {
    platform::Deployment::shared().set("unicomAppId", appId);
    platform::HttpResponse reply;
    reply.status = 200;
    reply.tag = "createOrd|unicom|4|";
    reply.body = "1|U0002";
    shop()->onHttpCreateOrderUnicomCompleted(reply);
    EXPECT_TRUE(phone->unicom.empty()) << appId;
  }
  // The deployment settings are shared, so a well-formed identifier is left for whatever runs
  // next.
  platform::Deployment::shared().set("unicomAppId", "00000000-0000-4000-8000-000000000001");
}

TEST_F(CarrierPayTest, ClosingReopensTheChooserOnlyWhenTheShopIsBehindIt) {
  WPayChannel* chooser = WPayChannel::shared();
  ASSERT_NE(chooser, nullptr);
  shop()->QuickPayWithGoods("CMCC", 21);
  ASSERT_TRUE(shop()->isVerificationShown());
  ASSERT_FALSE(shop()->isVisible());
  // The window's own close button is passed as the sender, unlike the null used for clean-up in
  // TearDown().
  shop()->onWCmccClose(shop()->verificationCloseButton(), {});
  EXPECT_FALSE(shop()->isVerificationShown());
  EXPECT_FALSE(chooser->isVisible()) << "quick pay has no chooser behind the window";

  // The same purchase with the shop visible: its visibility decides whether the chooser returns.
  shop()->setVisible(true);
  buy(21);
  ASSERT_TRUE(shop()->isVerificationShown());
  shop()->onWCmccClose(shop()->verificationCloseButton(), {});
  EXPECT_TRUE(chooser->isVisible()) << "in the shop the chooser comes back";
  chooser->setVisible(false);
  shop()->setVisible(false);
}

TEST_F(CarrierPayTest, FailingCarrierServicesLeaveNoWaitAndReportNoPurchase) {
  struct Bad {
    int status;
    const char* body;
  };
  // A success body under status 500, an empty body, a body that is not in the carrier's format and
  // a timeout. The first shows that the status counts before the body.
  for (const Bad& bad : {Bad{500, "1|X1"}, Bad{200, ""}, Bad{200, "\x01<html>"}, Bad{platform::kHttpTimedOut, ""}}) {
    buy(21);
    ASSERT_TRUE(shop()->isVerificationShown());
    // Put up by hand so that the callback has a waiting box to take down; without it the check
    // would pass trivially.
    CommonLayout::singleton()->showWaiting("wait", true);
    platform::HttpResponse order;
    order.status = bad.status;
    order.tag = "createOrd|CMCC|21|";
    order.body = bad.body;
    shop()->onHttpCreateOrderCMCCCompleted(order);
    EXPECT_FALSE(apptest::waitingShown()) << bad.status << bad.body;
    EXPECT_TRUE(shop()->m_sCmccOrderNo.empty()) << bad.status << bad.body;
    // Feeds the same bad reply to the second stage, which here gets no tag.
    platform::HttpResponse verified = order;
    verified.tag.clear();
    CommonLayout::singleton()->showWaiting("wait", true);
    shop()->onHttpCMCCmverifyCompleted(verified);
    EXPECT_FALSE(apptest::waitingShown()) << bad.status << bad.body;
    // Other messages may be shown; just the success text is ruled out. Taking the boxes also
    // empties the record for the next case.
    for (const apptest::ShownBox& shown : apptest::takeShownBoxes()) {
      EXPECT_NE(shown.text, "充值成功") << bad.status << bad.body;
    }
    shop()->onWCmccClose(nullptr, {});
  }
}

TEST_F(CarrierPayTest, TelecomPhonesConfirmInsteadOfVerifying) {
  UIConfig::payList = "CTCC";
  configureChannel("CTCC", "中国电信", "http://127.0.0.1:1/o?%s%s%s%d%d%s");
  shop()->setCarrier("中国电信");
  shop()->clearPayItems();
  shop()->loadPayItems();
  ASSERT_TRUE(ShopAPI::singleton()->loadJson(
      R"({"tgoodsList":[{"tname":"话费包","goodsList":[{"pay":"CTCC","id":5,"price":200}]}]})"));
  shop()->onBuyPayItem(shop()->getPayChannel("CTCC"), 5);
  EXPECT_FALSE(shop()->isVerificationShown());
  WMsgBox* box = CommonLayout::singleton()->m_pMsgBox.get();
  ASSERT_TRUE(box->isVisible());
  EXPECT_EQ(box->shownText(), "您是否要购买：<C=$0000FF>话费包</>\n价格：<C=$0000FF>2.00元</>(由中国电信代收)");
  // Answering yes is what starts the order; until then no waiting box is expected.
  apptest::answerShownBox(true);
  EXPECT_TRUE(apptest::waitingShown()) << "OK made the order of exactly that goods";
}

}  // namespace
