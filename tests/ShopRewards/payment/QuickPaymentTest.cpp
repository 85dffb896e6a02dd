/*
 * Tests how quick pay picks a channel and goods for a pay point. The fixture loads a four-group
 * catalogue. Most tests then feed an XML configuration to the QuickPayment singleton, ask
 * selQuickPayGoods for a point and a need, and read the choice back with chosenGoodsId and
 * chosenChannel. That choice is state kept in the singleton, and doQuickPay later buys from it, so
 * a selection has to come before a purchase. The carrier has to be set before the configuration is
 * loaded in the tests that use one.
 */
#include <gtest/gtest.h>

#include "ClientCore/protocol/BagShopMessages.h"
#include "ShopRewards/GoodsTestEnvironment.h"

namespace {

using goodstest::act;
using goodstest::catalogue;
using goodstest::config;
using goodstest::group;

class QuickPaymentTest : public goodstest::GoodsTestEnvironment {
 protected:
  void SetUp() override {
    // The base setup comes first; the channels and the catalogue are then put on top of it. A
    // failed ASSERT here keeps the test body from running, so no test works on a half-read
    // catalogue.
    GoodsTestEnvironment::SetUp();
    useChannels("practice,other");
    ASSERT_TRUE(ShopAPI::singleton()->loadJson(catalogue({
        // An entry is channel, goods id, price and gold. Groups c and d both give 30000 gold on
        // "practice", which sets up the tie tested below, while 60000 gold exists on "other"
        // alone.
        group("a", {{"practice", 1, 200, 20000}, {"other", 1, 300, 20000}}),
        group("b", {{"practice", 2, 500, 50000}}),
        group("c", {{"practice", 3, 300, 30000}, {"other", 3, 600, 60000}}),
        group("d", {{"practice", 4, 400, 30000}}),
    })));
  }

  // Fetched while the fixture is constructed, before SetUp runs, so SetUp must keep the same
  // object alive.
  QuickPayment* quickPay = QuickPayment::singleton();
};

TEST_F(QuickPaymentTest, NothingIsOfferedBeforeTheConfigurationLoaded) {
  EXPECT_FALSE(quickPay->isReady());
  EXPECT_FALSE(quickPay->selQuickPayGoods(QuickPayment::kRoomTooPoor, 0));
  EXPECT_FALSE(quickPay->doQuickPay());
}

TEST_F(QuickPaymentTest, TheCheapestSufficientGoodsIsTheFirstOfEqualGold) {
  loadQuickPay(config(act(3, "practice", 0, "")));
  PAYSHOPITEM* goods = nullptr;
  // Mode 0 looks for the smallest gold that covers the need. For 30000, group a's 20000 is too
  // little and b's 50000 is more than needed, which leaves c and d with 30000 each.
  ASSERT_TRUE(quickPay->selQuickPayGoods(QuickPayment::kRoomTooPoor, 30000, &goods));
  ASSERT_NE(goods, nullptr);
  EXPECT_EQ(goods->m_nId, 3) << "gold 30000 of group c comes before group d's";
  EXPECT_EQ(goods->m_sName, "c");
  // Group c does sell 60000 gold, but on "other"; the point names "practice", whose largest pack
  // is b's 50000, so the search must not stray to another channel.
  EXPECT_FALSE(quickPay->selQuickPayGoods(QuickPayment::kRoomTooPoor, 60000)) << "nothing gives that much";
}

TEST_F(QuickPaymentTest, AFixedGoodsMustBeSoldOnTheChannel) {
  // Mode 1 names its goods outright. Point 5 lists 4 and then 1, both sold on "practice", and the
  // first is taken; point 8 lists 9, which no group sells, so nothing can be chosen.
  loadQuickPay(config(act(5, "practice", 1, "4,1") + act(8, "practice", 1, "9")));
  EXPECT_TRUE(quickPay->selQuickPayGoods(QuickPayment::kMatchSignUp, 0));
  EXPECT_EQ(quickPay->chosenGoodsId(), 4);
  EXPECT_FALSE(quickPay->selQuickPayGoods(QuickPayment::kTableGift, 0));
}

TEST_F(QuickPaymentTest, TheNeedIndexesTheGoodsList) {
  // Twenty ids go in and sixteen are kept. In mode 2 the need is a zero-based index: 3 gives the
  // fourth id, 4, and 15 gives the last one kept, also 4. Need 16 would reach the first 9 if the
  // list were not cut, so it must fail, as must -1.
  loadQuickPay(config(act(4, "practice", 2, "1,2,3,4,1,2,3,4,1,2,3,4,1,2,3,4,9,9,9,9")));
  struct Case {
    int need;
    bool chosen;
    int id;
  };
  for (const Case& c : {Case{3, true, 4}, Case{15, true, 4}, Case{16, false, 0}, Case{-1, false, 0}}) {
    // Names the need in a failure message, since the four cases share the same checks.
    SCOPED_TRACE(c.need);
    EXPECT_EQ(quickPay->selQuickPayGoods(QuickPayment::kMatchRelive, c.need), c.chosen);
    if (c.chosen) {
      EXPECT_EQ(quickPay->chosenGoodsId(), c.id);
    }
  }
  EXPECT_EQ(quickPay->points()[4].anyGoods.size(), 16u) << "ids beyond the sixteenth are dropped";
  EXPECT_EQ(quickPay->points()[4].anyGoods[15], 4);
}

TEST_F(QuickPaymentTest, PayingUsersGetTheirOwnGoodsForGood) {
  // The point carries two lists, the first for users who have not paid and the second for those
  // who have. Need 1 picks the second id of whichever list applies: 2 from "1,2" before paying, 4
  // from "3,4" afterwards.
  loadQuickPay(config(act(2, "practice", 2, "1,2", 3, "3,4")));
  EXPECT_TRUE(quickPay->selQuickPayGoods(QuickPayment::kRelief, 1));
  EXPECT_EQ(quickPay->chosenGoodsId(), 2);
  Packets::SCMoneyBill paid;
  // The paid mark arrives through the bill packet's handler, not through a call on quickPay.
  paid.m_nPaid = 1;
  EXPECT_EQ(Packets::SCMoneyBillHandle::Execute(&paid, nullptr), EXECUTE_DONE);
  paid.m_nPaid = 0;
  Packets::SCMoneyBillHandle::Execute(&paid, nullptr);
  EXPECT_TRUE(quickPay->selQuickPayGoods(QuickPayment::kRelief, 1));
  EXPECT_EQ(quickPay->chosenGoodsId(), 4) << "a later 0 does not undo the mark";
}

TEST_F(QuickPaymentTest, AnOwnCarrierChannelThatIsNotLoadedFallsBackToAnyCarrier) {
  // The carrier must be known before the configuration is read, because it decides which isp block
  // counts as the phone's own. Here block 1 is the own one and block 3 serves any carrier.
  useCarrier("中国联通");
  loadQuickPay(
      config("<act><actid>3</actid>"
             "<isp><ispid>1</ispid><payclass>unloaded</payclass><goodsmode>1</goodsmode>"
             "<payjudge id=\"0\"><goodsid>1</goodsid></payjudge></isp>"
             "<isp><ispid>3</ispid><payclass>other</payclass><goodsmode>1</goodsmode>"
             "<payjudge id=\"0\"><goodsid>3</goodsid></payjudge></isp></act>"));
  EXPECT_EQ(quickPay->carrier(), QuickPayment::kChinaUnicom);
  // The own block names a channel that is not loaded, so the selection moves on to the any-carrier
  // block and takes both its channel and its goods, id 3 instead of 1.
  ASSERT_TRUE(quickPay->selQuickPayGoods(QuickPayment::kRoomTooPoor, 0));
  EXPECT_EQ(quickPay->chosenChannel(), "other");
  EXPECT_EQ(quickPay->chosenGoodsId(), 3);
}

TEST_F(QuickPaymentTest, OnlyTheOwnCarriersBlockAndTheAnyBlockAreRead) {
  useCarrier("中国移动");
  loadQuickPay(
      config("<act><actid>3</actid>"
             "<isp><ispid>1</ispid><payclass>other</payclass></isp>"
             "<isp><ispid>0</ispid><payclass>practice</payclass><goodsmode>1</goodsmode>"
             "<payjudge id=\"0\"><goodsid>2</goodsid></payjudge></isp>"
             "<isp><ispid>7</ispid><payclass>other</payclass></isp></act>"));
  // Block 0 is this carrier's own. Blocks 1 and 7 name the loaded channel "other", yet neither may
  // end up in ownChannel or anyChannel.
  EXPECT_EQ(quickPay->points()[3].ownChannel, "practice");
  EXPECT_EQ(quickPay->points()[3].anyChannel, "");
  EXPECT_TRUE(quickPay->selQuickPayGoods(QuickPayment::kRoomTooPoor, 0));
  EXPECT_EQ(quickPay->chosenChannel(), "practice");
}

TEST_F(QuickPaymentTest, APhoneOfNoKnownCarrierUsesTheAnyBlockOnly) {
  loadQuickPay(
      config("<act><actid>3</actid>"
             "<isp><ispid>0</ispid><payclass>practice</payclass><goodsmode>1</goodsmode>"
             "<payjudge id=\"0\"><goodsid>2</goodsid></payjudge></isp></act>"));
  EXPECT_EQ(quickPay->carrier(), QuickPayment::kAnyCarrier);
  // The one block present belongs to a carrier, so a phone without a known carrier finds no
  // channel even though "practice" is loaded and sells goods 2.
  EXPECT_FALSE(quickPay->selQuickPayGoods(QuickPayment::kRoomTooPoor, 0));
}

TEST_F(QuickPaymentTest, ThePointListGrowsToTheLargestActidButNotWithoutBound) {
  // A point is stored at the index equal to its actid, so actid 30 makes 31 places. The negative,
  // the huge and the non-numeric actid must leave that size alone; the huge one would otherwise
  // ask for two thousand million places.
  loadQuickPay(config(act(30, "practice", 0, "") + act(-2, "practice", 0, "") + act(2000000000, "practice", 0, "") +
                      "<act><actid>x</actid></act>"));
  EXPECT_EQ(quickPay->points().size(), 31u);
  EXPECT_EQ(quickPay->points()[30].actid, 30);
  EXPECT_FALSE(quickPay->selQuickPayGoods(20, 0)) << "points between stay empty";
  EXPECT_FALSE(quickPay->selQuickPayGoods(31, 0));
  EXPECT_FALSE(quickPay->selQuickPayGoods(-1, 0));
  EXPECT_TRUE(quickPay->selQuickPayGoods(30, 0));
}

TEST_F(QuickPaymentTest, ADocumentThatDoesNotParseStillCountsAsLoaded) {
  // Neither element is closed, so parsing fails. The point list keeps its starting size and its
  // points offer nothing.
  loadQuickPay("<config><act>");
  EXPECT_TRUE(quickPay->isConfigLoaded());
  EXPECT_EQ(quickPay->points().size(), static_cast<std::size_t>(QuickPayment::kFirstPoints));
  EXPECT_FALSE(quickPay->selQuickPayGoods(QuickPayment::kRoomTooPoor, 0));
}

TEST_F(QuickPaymentTest, AFailedRequestLeavesTheConfigurationToBeAskedAgain) {
  UIConfig::quickPayUrl = "http://127.0.0.1:1/quickpay?game=%d&channel=%s";
  UIConfig::channelCode = "a b&c";
  // Starts a request. The answers below are handed to onLoadConfigCompleted directly, so the
  // outcome does not depend on what the network returns.
  quickPay->loadQuickPayConfig();
  EXPECT_TRUE(quickPay->isRequestPending());
  // Asked again while the first request is pending; a single failed answer still clears the
  // pending mark afterwards.
  quickPay->loadQuickPayConfig();
  platform::HttpResponse failed;
  failed.status = platform::kHttpTransportFailed;
  quickPay->onLoadConfigCompleted(failed);
  EXPECT_FALSE(quickPay->isConfigLoaded());
  EXPECT_FALSE(quickPay->isRequestPending());
  failed.status = 500;
  quickPay->onLoadConfigCompleted(failed);
  EXPECT_FALSE(quickPay->isConfigLoaded());
  // The format above takes a number and then a text, which this one does not match. Nothing is
  // pending at this point, so a pending request after the call could only come from it.
  UIConfig::quickPayUrl = "%s%s%n";
  quickPay->loadQuickPayConfig();
  EXPECT_FALSE(quickPay->isRequestPending()) << "a format that does not fit sends nothing";
}

TEST_F(QuickPaymentTest, BuyingTakesTheLastSelection) {
  loadQuickPay(config(act(3, "other", 1, "3") + act(0, "practice", 1, "4")));
  ASSERT_TRUE(quickPay->selQuickPayGoods(QuickPayment::kRoomTooPoor, 0));
  // The selection of point 3 reaches the shop as channel "other" and goods 3; point 0, configured
  // with goods 4, has not been selected and must not matter.
  EXPECT_TRUE(quickPay->doQuickPay());
  EXPECT_EQ(shop->m_sCurChannel, "other");
  EXPECT_EQ(shop->m_nCurGoodsId, 3);
  EXPECT_TRUE(quickPay->doQuickPay()) << "the selection is not used up";
  EXPECT_EQ(quickPay->getPayGtimesFromQuickPayPoint(QuickPayment::kRoomTooPoor), 0);
  EXPECT_EQ(quickPay->getPayGtimesFromQuickPayPoint(99), 0);
}

}  // namespace
