/*
 * Checks that a top-up marks a player as paying, both on the open connection and at a later login.
 * A test client's frames are collected in arrival order and billsOf() reduces them to the
 * paid-before values. buy() places an order and has it paid over the web, after which the table
 * connection should carry the news.
 */
#include <string>
#include <vector>

#include "practice/tablenet/TableHarness.h"
#include "src/goods/GoodsService.h"
#include "src/shop/ShopWeb.h"

namespace practice {
namespace {

using testing::TableClient;
using testing::TableHarness;
using testing::webGet;
using testing::webPost;

constexpr std::uint16_t kQueryShopItem = 93;
constexpr std::uint16_t kGoldChanged = 80;
constexpr std::uint16_t kMoneyBill = 371;

// The paid-before values among the frames, in arrival order, and whether a
// gold change came before the first of them.
struct Bills {
  std::vector<std::int32_t> values;
  bool goldFirst = false;
};

Bills billsOf(const std::vector<ReceivedFrame>& frames) {
  Bills bills;
  bool gold = false;
  for (const ReceivedFrame& frame : frames) {
    // Updated before the bill check and copied at the first bill, so a gold change that arrives
    // after that bill does not count. Frames 80, 371 give true; 371, 80 give false.
    gold = gold || frame.id == kGoldChanged;
    if (frame.id != kMoneyBill) {
      continue;
    }
    if (bills.values.empty()) {
      bills.goldFirst = gold;
    }
    WireReader in(frame.body.data(), frame.body.size());
    bills.values.push_back(in.i32());
  }
  return bills;
}

class PayingUserTest : public ::testing::Test {
 protected:
  PayingUserTest() : harness(GameType::FourSeat) {}

  // Drops the frames left from joining, so that the result holds just what arrives after the
  // query.
  std::vector<ReceivedFrame> greet(TableClient& client) {
    client.takeAll();
    client.sendByte(kQueryShopItem, 0);
    harness.settle();
    return client.takeAll();
  }
  // The payment text must repeat the account, goods, price and number of the order placed first.
  // Settling at the end lets the resulting frames reach the client before a test takes them.
  void buy(const std::string& orderNo) {
    ASSERT_EQ(webGet(harness.service(), ShopWeb::kOrderPath,
                     {{"orderno", orderNo},
                      {"imsi", ""},
                      {"account", "payer"},
                      {"goods", "1"},
                      {"price", "100"},
                      {"softcode", "practice"}})
                  .body,
              "0|" + orderNo + "|P" + orderNo);
    std::string text = "practice|practice|co|payer|一万手气|100|墨竹湾|墨竹湾|payer昵称|" + orderNo + "|1";
    ASSERT_EQ(webPost(harness.service(), ShopWeb::kHostPayPath, text).body, "1");
    harness.settle();
  }

  TableHarness harness;
};

TEST_F(PayingUserTest, ATopUpMarksThePlayerAsPayingNowAndAtEveryLaterLogin) {
  TableClient& client = harness.join("payer", false);
  EXPECT_EQ(billsOf(greet(client)).values, std::vector<std::int32_t>{0}) << "not paid before";
  buy("0001");
  // No query is sent here: the new value has to be pushed by the payment itself.
  Bills paid = billsOf(client.takeAll());
  EXPECT_EQ(paid.values, std::vector<std::int32_t>{1});
  EXPECT_TRUE(paid.goldFirst) << "the gold arrives with the mark";
  TableClient& later = harness.connectAs(harness.accountId(0), false);
  EXPECT_EQ(billsOf(greet(later)).values, std::vector<std::int32_t>{1}) << "the store remembers";
}

}  // namespace
}  // namespace practice
