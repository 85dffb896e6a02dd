/*
 * Exercises the ways to buy gold over the web: orders paid by the host, orders made and paid
 * through the kit, recharge cards and the carrier's phone payment. Each test gets its own service
 * with one buyer account. The paying tests try refused requests around a single good one, then
 * compare creditedTo() with the worth of that one payment, so a double credit would show up.
 */
#include <json/json.h>

#include "../login/ServiceHarness.h"
#include "src/login/Accounts.h"
#include "src/shop/ShopWeb.h"
#include "src/web/Signature.h"

namespace practice {
namespace {

using testing::ManualClock;
using testing::testOptions;
using testing::webGet;
using testing::webPost;

class ShopWebTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(service.start());
    shop = service.module<ShopWeb>();
    ASSERT_NE(shop, nullptr);
    auto made = Accounts(service.store()).create(NewAccount{"buyer", md5Hex("pw"), "青竹", 0, 0});
    ASSERT_TRUE(made);
    accountId = made->id;
  }
  // Success here starts with "0|" and a refusal with "1|". The carrier's answers in the last test
  // use these two marks the other way round.
  std::string order(const std::string& orderNo, int goods, int price) {
    return webGet(service, ShopWeb::kOrderPath,
                  {{"orderno", orderNo},
                   {"imsi", ""},
                   {"account", "buyer"},
                   {"goods", std::to_string(goods)},
                   {"price", std::to_string(price)},
                   {"softcode", "practice"}})
        .body;
  }
  // Answers "1" when the payment is credited and "0" when it is refused. The fields are told apart
  // by position: the account is fourth, the price sixth, the order number tenth and the goods
  // last.
  std::string hostPay(const std::string& orderNo, int goods, int price, const std::string& account = "buyer") {
    std::string text = "practice|practice|co|" + account + "|一万手气|" + std::to_string(price) +
                       "|墨竹湾|墨竹湾|青竹|" + orderNo + "|" + std::to_string(goods);
    return webPost(service, ShopWeb::kHostPayPath, text).body;
  }
  std::int64_t gold() { return Accounts(service.store()).byId(accountId)->gold; }

  // Must stay above the service, whose initializer takes it; members are built in the order of
  // declaration.
  ManualClock clock;
  PracticeService service{testOptions(), clock};
  ShopWeb* shop = nullptr;
  std::int64_t accountId = 0;
};

TEST_F(ShopWebTest, TheCatalogueSellsEveryPackOnEachPracticeChannel) {
  testing::WebAnswer answer = webGet(service, ShopWeb::kGoodsPath, {{"game", "4"}, {"channel", "38zeb"}});
  Json::Value root;
  std::istringstream(answer.body) >> root;
  ASSERT_TRUE(root["tgoodsList"].isArray());
  EXPECT_EQ(root["tgoodsList"].size(), 5u);
  EXPECT_EQ(root["tgoodsList"][0]["goodsList"].size(), 3u);
  EXPECT_EQ(root["tgoodsList"][0]["goodsList"][0]["pay"].asString(), "practice");
}

TEST_F(ShopWebTest, AnOrderIsPaidOnceForItsOwnAccountGoodsAndPrice) {
  std::int64_t before = gold();
  EXPECT_EQ(order("0001", 1, 100), "0|0001|P0001");
  // Even an identical repeat is refused, so sending an order again does not return the first
  // answer.
  EXPECT_EQ(order("0001", 1, 100).substr(0, 2), "1|") << "an order number is used once";
  EXPECT_EQ(order("0002", 1, 999).substr(0, 2), "1|") << "the price is the catalogue's";
  // Neither this mismatch nor the wrong account below spoils the order: 0001 can still be paid
  // afterwards.
  EXPECT_EQ(hostPay("0001", 2, 600), "0") << "other goods";
  // The second account has to exist, so that the refusal comes from the mismatch and not from an
  // unknown name.
  Accounts(service.store()).create(NewAccount{"other", md5Hex("pw"), "别人", 0, 0});
  EXPECT_EQ(hostPay("0001", 1, 100, "other"), "0") << "another account";
  EXPECT_EQ(hostPay("0001", 1, 100), "1");
  EXPECT_EQ(hostPay("0001", 1, 100), "0") << "paid once";
  EXPECT_EQ(gold(), before + 10000);
  EXPECT_EQ(shop->creditedTo(accountId), 10000);
}

TEST_F(ShopWebTest, TheKitMakesAndPaysItsOwnOrders) {
  // Command 6 makes an order and command 2 pays it. The last part of reqData, K0009, is the number
  // that the payment must hand back as cpOrderno.
  std::string make =
      R"({"sdkName":"practicekit","comndType":6,"customer":"buyer","orderno":"0009","goodsID":"11","money":100})";
  Json::Value made;
  std::istringstream(webPost(service, ShopWeb::kKitPath, make).body) >> made;
  EXPECT_EQ(made["resultCode"].asInt(), 1);
  EXPECT_EQ(made["param"]["reqTage"].asString(), "createOrd|practicekit|11|0009");
  EXPECT_EQ(made["param"]["reqData"].asString(), "0|0009|K0009");
  std::string pay = R"({"sdkName":"practicekit","comndType":2,"customer":"buyer","orderno":"0009","goodsID":"11",)"
                    R"("money":100,"cpOrderno":"K0009"})";
  Json::Value paid;
  std::istringstream(webPost(service, ShopWeb::kKitPath, pay).body) >> paid;
  EXPECT_EQ(paid["resultCode"].asInt(), 1);
  std::istringstream(webPost(service, ShopWeb::kKitPath, pay).body) >> paid;
  EXPECT_EQ(paid["resultCode"].asInt(), 0) << "paid once";
  Json::Value garbage;
  // A body that does not parse still gets a JSON answer with a result code of 0.
  std::istringstream(webPost(service, ShopWeb::kKitPath, "{not json").body) >> garbage;
  EXPECT_EQ(garbage["resultCode"].asInt(), 0);
  EXPECT_EQ(shop->creditedTo(accountId), 10000);
}

TEST_F(ShopWebTest, ACardIsUsedOnceAndAWrongPasswordSaysNothingOfTheNumber) {
  shop->addCard("55550001", "4321", 3000);
  auto use = [&](const char* password) {
    return webGet(service, ShopWeb::kCardPath,
                  {{"account", "buyer"}, {"card", "55550001"}, {"password", password}, {"softcode", "zebcard"}})
        .body;
  };
  // The text leaves open whether the number or the password was wrong. The failed try does not use
  // up the card, which is accepted on the next call.
  EXPECT_EQ(use("0000"), "卡号或密码错误。");
  EXPECT_EQ(use("4321"), "练习充值卡充值成功，手气将到账。");
  EXPECT_EQ(use("4321"), "该充值卡已经使用过了。");
  EXPECT_EQ(shop->creditedTo(accountId), 3000);
}

TEST_F(ShopWebTest, TheCarrierChecksItsSignatureAndTheCode) {
  std::string nonce = "1700000000_123456";
  // The signed text is phone, yuan, softcode, a fixed "2", nonce and key, with nothing between
  // them. The "2" is not among the request's fields. The first literal is wrapped in std::string
  // because two literals cannot be added.
  std::string sign = md5Hex(std::string("13800138000") + "1" + "practicecmcc" + "2" + nonce + "test-signing-key");
  httplib::Params request{{"account", "buyer"},         {"phone", "13800138000"}, {"yuan", "1"},
                          {"softcode", "practicecmcc"}, {"nonce", nonce},         {"sign", sign}};
  httplib::Params forged = request;
  // Params is a multimap, so emplace alone would leave both amounts in the request. The signature
  // still belongs to 1 yuan, which is why the changed request is refused.
  forged.erase("yuan");
  forged.emplace("yuan", "50");
  EXPECT_EQ(webGet(service, ShopWeb::kCarrierOrderPath, forged).body.substr(0, 2), "0|");
  std::string answer = webGet(service, ShopWeb::kCarrierOrderPath, request).body;
  ASSERT_EQ(answer.substr(0, 2), "1|");
  std::string orderNo = answer.substr(2);
  auto verify = [&](const char* code) {
    return webGet(service, ShopWeb::kCarrierVerifyPath, {{"phone", "13800138000"}, {"order", orderNo}, {"code", code}})
        .body;
  };
  // A wrong code leaves the order open; the right one then pays it, and a second use is refused.
  EXPECT_EQ(verify("000000").substr(0, 2), "0|");
  EXPECT_EQ(verify(ShopWeb::kPracticeCode).substr(0, 2), "1|");
  EXPECT_EQ(verify(ShopWeb::kPracticeCode).substr(0, 2), "0|") << "paid once";
  EXPECT_EQ(shop->creditedTo(accountId), 10000);
}

}  // namespace
}  // namespace practice
