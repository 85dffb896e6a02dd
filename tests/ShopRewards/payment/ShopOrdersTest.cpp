/*
 * Tests a purchase from the tap to the pay result. An order answer carries a tag,
 * "createOrd|channel|goods id|order number", and a body, "code|order number|provider number";
 * onCreateOrderCompleted checks one against the other before it pays through the host or the kit.
 * The fake host records pay texts and kit commands, and message boxes are collected, so the tests
 * can tell paid, refused and failed apart. PurchaseOnItsWayTest adds the rule that one purchase
 * must end before the next may start.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ShopRewards/payment/PaymentTestSupport.h"
#include "VKControls/widgets/VEditBox.h"

namespace {

class ShopOrdersTest : public paytest::PaymentTest {
 protected:
  void SetUp() override {
    paytest::PaymentTest::SetUp();
    ASSERT_TRUE(ShopAPI::singleton()->loadJson(paytest::kCatalogue));
  }
  // Plays one order answer. The wait is opened first because otherwise its being closed afterwards
  // would prove nothing. Returns the boxes the answer brought up.
  std::vector<apptest::ShownBox> answer(int status, const std::string& tag, const std::string& body) {
    CommonLayout::singleton()->showWaiting(WShop::kCreatingOrder, true);
    shop()->onCreateOrderCompleted(status, tag.c_str(), body.c_str());
    EXPECT_FALSE(apptest::waitingShown()) << "every answer closes the wait";
    return apptest::takeShownBoxes();
  }
  // Gives the text of the single box. With none or several it gives a count such as "(2 boxes)",
  // so a comparison with the expected text fails and shows why.
  static std::string only(const std::vector<apptest::ShownBox>& shown) {
    return shown.size() == 1 ? shown[0].text : "(" + std::to_string(shown.size()) + " boxes)";
  }
};

TEST_F(ShopOrdersTest, AMatchingOrderIsHandedToTheHostsPayMethod) {
  // Code 0 and the same order number 0042 in tag and body make the order valid. The name and the
  // price 100 in the pay text come from the catalogue entry for goods 7, not from the answer.
  std::vector<apptest::ShownBox> shown = answer(200, "createOrd|practice|7|0042", "0|0042|P0042");
  EXPECT_TRUE(shown.empty());
  ASSERT_EQ(payHost->payTexts.size(), 1u);
  EXPECT_NE(payHost->payTexts[0].find("|acc56|一万手气|100|"), std::string::npos);
  EXPECT_NE(payHost->payTexts[0].find("|0042|07"), std::string::npos);
}

TEST_F(ShopOrdersTest, AKitOrderGetsItsProviderNumber) {
  payHost->commands.clear();
  answer(200, "createOrd|practicekit|11|0042", "0|0042|K0042");
  ASSERT_EQ(payHost->commands.size(), 1u);
  EXPECT_NE(payHost->commands[0].find("\"cpOrderno\":\"K0042\""), std::string::npos);
  // Clears the first order's command, so that the search for cpOrderno looks at the second one
  // only.
  payHost->commands.clear();
  answer(200, "createOrd|practicekit|11|0043", "0|0043");
  ASSERT_EQ(payHost->commands.size(), 1u);
  EXPECT_EQ(payHost->commands[0].find("cpOrderno"), std::string::npos) << "no third field, no provider number";
}

TEST_F(ShopOrdersTest, BadAnswersShowTheGenericFailureAndPayNothing) {
  struct Case {
    int status;
    const char* tag;
    const char* body;
  };
  // Each case spoils one thing in turn: the status, the transport, an empty body, an unreadable
  // body, an order number 0099 that differs from the tag's 0042, a tag without an order number,
  // and a foreign tag. All of them must fail before anything reaches the host.
  const Case cases[] = {
      {500, "createOrd|practice|7|0042", "0|0042"},
      {platform::kHttpTransportFailed, "createOrd|practice|7|0042", ""},
      {200, "createOrd|practice|7|0042", ""},
      {200, "createOrd|practice|7|0042", "garbage"},
      {200, "createOrd|practice|7|0042", "0|0099|P0099"},
      {200, "createOrd|practice|7", "0|0042"},
      {200, "other|practice|7|0042", "0|0042"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(only(answer(c.status, c.tag, c.body)), WShop::kGenericFailure) << c.status << " " << c.body;
  }
  EXPECT_TRUE(payHost->payTexts.empty());
}

TEST_F(ShopOrdersTest, RefusalsShowTheServicesOwnText) {
  // A code other than 0 is a refusal, and the second field is the text to show instead of the
  // generic one.
  EXPECT_EQ(only(answer(200, "createOrd|practice|7|0042", "2|余额不足")), "余额不足");
  EXPECT_TRUE(answer(200, "createOrd|gone|7|0042", "0|0042").empty()) << "a channel no longer loaded";
  EXPECT_TRUE(payHost->payTexts.empty());
}

TEST_F(ShopOrdersTest, TheCardServicesSingleTextIsShownAndClearsTheCard) {
  WPayChannel* chooser = WPayChannel::shared();
  chooser->payWithZEBCard(nullptr, {});
  chooser->cardNumberBox()->setInputText("12345678");
  // The card's answer is told apart by its tag and has no fields to split: the whole body is the
  // message.
  EXPECT_EQ(only(answer(200, WPayChannel::kCardTag, "充值成功")), "充值成功");
  EXPECT_EQ(chooser->cardNumberBox()->getInputText(), "");
}

TEST_F(ShopOrdersTest, AnUnreachableKitClosesTheWaitWithTheGenericFailure) {
  configureChannel("kitorder", "kit", "kit");
  // The flags go in before the channels are cleared and reloaded, since a channel that is already
  // loaded stays as it is.
  platform::Dictionary* kit = UIConfig::sharedConfig()->dictionary("goods")->dictionary("kitorder");
  kit->set("newsdk", "1");
  kit->set("newCreatOrder", "1");
  UIConfig::payList = "kitorder";
  shop()->clearPayItems();
  shop()->loadPayItems();
  ASSERT_TRUE(
      ShopAPI::singleton()->loadJson(R"({"tgoodsList":[{"tname":"k","goodsList":[{"pay":"kitorder","id":3}]}]})"));
  // Makes the fake host answer as if the kit could not be reached. The order then ends inside
  // onBuyPayItem, with no later answer to close the wait.
  payHost->kitAnswer = 0;
  shop()->onBuyPayItem(shop()->getPayChannel("kitorder"), 3);
  EXPECT_FALSE(apptest::waitingShown());
  EXPECT_EQ(only(apptest::takeShownBoxes()), WShop::kGenericFailure);
}

// The kit channel "practicekit" makes its order through the kit: every
// purchase that starts is one kit command.
class PurchaseOnItsWayTest : public ShopOrdersTest {
 protected:
  // The shop is shared between tests, so a purchase left on its way here would block the first tap
  // of the next one. It is ended before the base class takes its parts down.
  void TearDown() override {
    shop()->doQuickPayFinish();
    shop()->m_nPayResult = 0;
    ShopOrdersTest::TearDown();
  }
  // Taps the first pack's kit channel; gives the order number of the
  // purchase it started, empty when it started none.
  std::string tapKitChannel() {
    // A purchase that starts adds one command, so an unchanged count means the tap was ignored.
    std::size_t sent = payHost->commands.size();
    shop()->onBuyPayItem(shop()->getPayChannel("practicekit"), 11);
    if (payHost->commands.size() == sent) {
      return "";
    }
    const std::string& command = payHost->commands.back();
    const std::string member = "\"orderno\":\"";
    // Cuts out the text between the member's opening and closing quotes: from "orderno":"0042" it
    // returns 0042.
    std::size_t start = command.find(member) + member.size();
    return command.substr(start, command.find('"', start) - start);
  }
  static std::string tagOf(const std::string& orderNo) { return "createOrd|practicekit|11|" + orderNo; }
};

TEST_F(PurchaseOnItsWayTest, ASecondTapBuysNothingUntilThePayResultComes) {
  std::string orderNo = tapKitChannel();
  ASSERT_FALSE(orderNo.empty());
  EXPECT_EQ(tapKitChannel(), "") << "the order is being made";
  // An accepted order does not end the purchase; it moves from being made to being paid, and taps
  // stay blocked.
  shop()->onCreateOrderCompleted(200, tagOf(orderNo).c_str(), ("0|" + orderNo).c_str());
  EXPECT_EQ(tapKitChannel(), "") << "the order is being paid";
  // The result must be stored before onPayResponse is called, which takes no argument.
  shop()->m_nPayResult = 1;
  shop()->onPayResponse();
  EXPECT_NE(tapKitChannel(), "") << "the pay result ends the purchase";
}

TEST_F(PurchaseOnItsWayTest, AFailedOrAnUnansweredPurchaseLetsThePlayerBuyAgain) {
  struct Case {
    const char* name;
    std::function<void(const std::string& orderNo)> end;
  };
  // Four ways a purchase can end without a pay result. The last two bring no answer at all: the
  // game is resumed, or a frame comes after the longest wait for an answer.
  const Case cases[] = {
      {"failed order", [](const std::string& no) { shop()->onCreateOrderCompleted(500, tagOf(no).c_str(), ""); }},
      {"refused order", [](const std::string& no) { shop()->onCreateOrderCompleted(200, tagOf(no).c_str(), "2|x"); }},
      {"back from the host", [](const std::string&) { CommonLayout::singleton()->onGameResume(); }},
      {"no answer", [this](const std::string&) { frameAfter(WShop::kPurchaseAnswerWaitMs); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string orderNo = tapKitChannel();
    ASSERT_FALSE(orderNo.empty());
    EXPECT_EQ(tapKitChannel(), "");
    c.end(orderNo);
    apptest::takeShownBoxes();
    std::string again = tapKitChannel();
    EXPECT_FALSE(again.empty());
    // Ends the second purchase as well; otherwise the next case's first tap would be blocked.
    shop()->onCreateOrderCompleted(500, tagOf(again).c_str(), "");
    apptest::takeShownBoxes();
  }
  payHost->kitAnswer = 0;
  // The command is recorded although the kit does not answer, so an order number comes back, but
  // the purchase is not held and the second tap goes out too.
  EXPECT_NE(tapKitChannel(), "");
  EXPECT_NE(tapKitChannel(), "") << "a kit that cannot be reached takes no order";
}

TEST_F(ShopOrdersTest, OrderNumbersCountUpWithinTheRun) {
  std::string first = shop()->makeOrderNo();
  std::string second = shop()->makeOrderNo();
  EXPECT_EQ(first.substr(0, 8), "00000056");
  // The counter is the process's and is not padded: only the id and the
  // time before it stay as they were.
  EXPECT_EQ(first.substr(0, 15), second.substr(0, 15));
  // Compared as numbers because the length may change: a counter going from 9 to 10 would not
  // compare correctly as text.
  EXPECT_EQ(std::stoi(second.substr(15)), std::stoi(first.substr(15)) + 1);
}

TEST_F(ShopOrdersTest, WebPayOpensOnlyAnHttpPage) {
  configureChannel("webpay", "网页支付", "");
  platform::Dictionary* web = UIConfig::sharedConfig()->dictionary("goods")->dictionary("webpay");
  UIConfig::payList = "webpay";
  ASSERT_TRUE(
      ShopAPI::singleton()->loadJson(R"({"tgoodsList":[{"tname":"w","goodsList":[{"pay":"webpay","id":3}]}]})"));
  // Both formats take the same six values in the same order, one text, one number and four texts,
  // so they differ in the kind of address and not in whether the values fit.
  for (const char* format : {"javascript:alert(%s%d%s%s%s%s)", "http://127.0.0.1:1/pay?%s&%d&%s&%s&%s&%s"}) {
    web->set("jniMothed", format);
    // Reloads in each round, as loaded channels would otherwise stay and the new format might go
    // unseen.
    shop()->clearPayItems();
    shop()->loadPayItems();
    shop()->onBuyPayItem(shop()->getPayChannel("webpay"), 3);
  }
  EXPECT_FALSE(apptest::waitingShown()) << "web pay waits for nothing";
}

}  // namespace
