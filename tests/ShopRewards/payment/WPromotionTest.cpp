/*
 * Checks the promotion offer from its HTTP request to the purchase. A request goes out when quick
 * pay has goods for point 0; the reply is handed straight to the completion handler, and a good
 * one with status 1 fills the texts and shows the offer. OK then buys the goods that were selected
 * for the offer.
 */
#include <gtest/gtest.h>

#include "ShopRewards/GoodsTestEnvironment.h"
#include "ShopRewards/payment/WPromotion.h"

namespace {

using goodstest::act;
using goodstest::catalogue;
using goodstest::config;
using goodstest::group;

class WPromotionTest : public goodstest::GoodsTestEnvironment {
 protected:
  void SetUp() override {
    GoodsTestEnvironment::SetUp();
    UIConfig::useQuickPay = true;
    useChannels("practice,other");
    ASSERT_TRUE(ShopAPI::singleton()->loadJson(
        catalogue({group("g", {{"practice", 1, 200, 20000}}), group("h", {{"other", 2, 600, 60000}})})));
    promotion = platform::Ref<WPromotion>(WPromotion::create());
    ASSERT_TRUE(promotion);
  }

  void reply(int status, const std::string& body) {
    platform::HttpResponse response;
    response.status = status;
    response.body = body;
    promotion->onHttpGetPromotionMsgCompleted(response);
  }

  platform::Ref<WPromotion> promotion;
};

TEST_F(WPromotionTest, NothingIsAskedWithoutGoodsForThePromotion) {
  promotion->getPromotionMsg();
  EXPECT_FALSE(promotion->isRequestPending()) << "quick pay is not ready";
  loadQuickPay(config(act(3, "practice", 1, "1")));
  promotion->getPromotionMsg();
  EXPECT_FALSE(promotion->isRequestPending()) << "no goods for point 0";
}

TEST_F(WPromotionTest, OnePendingRequestAndOnlyStatusOneOpens) {
  loadQuickPay(config(act(0, "practice", 1, "1")));
  promotion->getPromotionMsg();
  ASSERT_TRUE(promotion->isRequestPending());
  promotion->getPromotionMsg();
  reply(200, "<r><msg>6元|60元|60000</msg><status>0</status></r>");
  EXPECT_FALSE(promotion->isRequestPending());
  EXPECT_FALSE(promotion->isVisible());
  promotion->getPromotionMsg();
  // The message splits at the bars into three parts: 6元 is the price text and 60000, the third
  // part, the gold text. A reply with two parts leaves them as they were.
  reply(200, "<r><msg>6元|60元|60000</msg><status>1</status></r>");
  EXPECT_TRUE(promotion->isVisible());
  EXPECT_EQ(promotion->goldText(), "60000");
  promotion->getPromotionMsg();
  reply(200, "<r><msg>1|2</msg><status>1</status></r>");
  EXPECT_EQ(promotion->priceText(), "6元") << "two parts keep the earlier texts";
}

// Each row fails in its own way: an HTTP error around a body that says 1, a timeout with no body,
// and a 200 whose XML is cut short. The rows share one object, so a pending flag left set by one
// would reach the next.
TEST_F(WPromotionTest, FailuresOpenNothingAndEndThePending) {
  loadQuickPay(config(act(0, "practice", 1, "1")));
  for (auto [status, body] : {std::pair{500, std::string("<r><status>1</status></r>")},
                              {platform::kHttpTimedOut, std::string()},
                              {200, std::string("<r><status>1")}}) {
    promotion->getPromotionMsg();
    reply(status, body);
    EXPECT_FALSE(promotion->isRequestPending());
    EXPECT_FALSE(promotion->isVisible());
  }
}

TEST_F(WPromotionTest, OkBuysTheOfferShownNotALaterSelection) {
  loadQuickPay(config(act(0, "practice", 1, "1") + act(3, "other", 1, "2")));
  promotion->getPromotionMsg();
  reply(200, "<r><msg>a|b|c</msg><status>1</status></r>");
  // Selecting for point 3 moves the shared selection to goods 2 on the other channel; the
  // promotion must have kept goods 1 from its own request.
  ASSERT_TRUE(QuickPayment::singleton()->selQuickPayGoods(QuickPayment::kRoomTooPoor, 0));
  promotion->onBtnOKClicked(nullptr, {});
  EXPECT_FALSE(promotion->isVisible());
  EXPECT_EQ(shop->m_sCurChannel, "practice");
  EXPECT_EQ(shop->m_nCurGoodsId, 1);
}

TEST_F(WPromotionTest, ARequestThatCannotGoOutIsNotPending) {
  loadQuickPay(config(act(0, "practice", 1, "1")));
  promotion->readFromPlist(goodstest::boxes(), WPromotion::kSection);
  platform::HttpClient::Limits limits = platform::HttpClient::shared().limits();
  platform::HttpClient::Limits none = limits;
  // Room for no pending requests makes the client turn the request down. The limits belong to the
  // shared client, so they are put back right after the call.
  none.mostPending = 0;
  platform::HttpClient::shared().setLimits(none);
  promotion->getPromotionMsg();
  platform::HttpClient::shared().setLimits(limits);
  EXPECT_FALSE(promotion->isRequestPending());
}

}  // namespace
