/*
 * Checks the texts built for a payment: order numbers, request tags, the "|"-joined pay text and
 * the JSON commands for the kit. The builders get fixed goods, channel and buyer, so the results
 * can be compared literally or parsed back.
 */
#include "ShopRewards/payment/PayOrder.h"

#include <gtest/gtest.h>
#include <json/reader.h>

#include <memory>

namespace {

// EXPECT is used because gtest's ASSERT macros cannot leave a function that returns a value; after
// a failed parse the caller's checks still run.
Json::Value parsed(const std::string& text) {
  Json::Value value;
  Json::CharReaderBuilder builder;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  std::string errors;
  EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &value, &errors)) << text;
  return value;
}

PAYCHANNEL kitChannel() {
  PAYCHANNEL channel;
  channel.m_sName = "practicekit";
  channel.m_sSoftcode = "soft";
  channel.m_sKeys = "keys";
  return channel;
}

PAYSHOPITEM pack() {
  PAYSHOPITEM goods;
  goods.m_nId = 7;
  goods.m_nPrice = 600;
  goods.m_sName = "六万手气";
  return goods;
}

TEST(PayOrderTest, OrderNumbersPadTheCharacterAndTheSecondsButNotTheCounter) {
  // 56 is padded to eight digits and 123 to seven, then the counter follows unpadded.
  EXPECT_EQ(payorder::orderNumber(56, 123, 0),
            "000000560000123"
            "0");
  // Just the last seven digits of the seconds are kept: 10000123 becomes 0000123.
  EXPECT_EQ(payorder::orderNumber(56, 10000123, 1),
            "000000560000123"
            "1");
  // Padding never shortens: the nine-digit character stays whole.
  EXPECT_EQ(payorder::orderNumber(123456789, 9999999, 12), "123456789999999912");
  EXPECT_EQ(payorder::orderTag("practice", 7, "42"), "createOrd|practice|7|42");
}

TEST(PayOrderTest, ThePayTextWritesTheGoodsIdWithTwoDigits) {
  PAYCHANNEL channel = kitChannel();
  payorder::Buyer buyer{"acc56", "青竹", "墨竹湾网络", "墨竹湾"};
  // The buyer's last value appears twice in a row, and the price stays in hundredths.
  EXPECT_EQ(payorder::payText(channel, pack(), buyer, "0001"),
            "soft|keys|墨竹湾网络|acc56|六万手气|600|墨竹湾|墨竹湾|青竹|0001|07");
}

TEST(PayOrderTest, KitCommandsCarryTheOrderAndOnlyTheirOwnMembers) {
  PAYCHANNEL channel = kitChannel();
  payorder::Buyer buyer{"acc56", "青竹", "co", "me"};
  Json::Value pay = parsed(payorder::kitOrderCommand(payorder::kKitPay, channel, pack(), buyer, "0001", "K0001"));
  EXPECT_EQ(pay["comndType"].asInt(), 2);
  EXPECT_EQ(pay["goodsID"].asString(), "07");
  EXPECT_EQ(pay["money"].asInt(), 600);
  EXPECT_EQ(pay["customer"].asString(), "acc56");
  EXPECT_EQ(pay["cpOrderno"].asString(), "K0001");
  EXPECT_FALSE(pay.isMember("gameid"));
  // An empty kit order number leaves the member out altogether.
  Json::Value bare = parsed(payorder::kitOrderCommand(payorder::kKitPay, channel, pack(), buyer, "0001", ""));
  EXPECT_FALSE(bare.isMember("cpOrderno"));
  Json::Value order =
      parsed(payorder::kitOrderCommand(payorder::kKitCreateOrder, channel, pack(), buyer, "0001", "K0001"));
  // Creating an order adds gameid and ignores the kit order number passed in.
  EXPECT_EQ(order["gameid"].asInt(), 4);
  EXPECT_FALSE(order.isMember("cpOrderno"));
  Json::Value init = parsed(payorder::kitInitCommand(channel));
  EXPECT_EQ(init["comndType"].asInt(), 1);
  EXPECT_EQ(init.size(), 4u) << "sdkName, softcode, keys and the type";
}

}  // namespace
