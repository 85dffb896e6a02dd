/*
 * Tests how the goods catalogue is read from JSON, searched and downloaded. loadJson fills the
 * groups and sets m_nLoadState, and the lookups then search those groups by position, channel or
 * goods id. Downloads are played through by calling requestGoodsList and handing a made-up
 * response to onRequestCompleted, which parses a good body into the same groups and states. The
 * catalogue is a singleton, so a test that loads several documents has to reset it in between.
 */
#include "ShopRewards/payment/ShopAPI.h"

#include <gtest/gtest.h>

#include "Platform/http/HttpClient.h"
#include "ShopRewards/payment/PaymentTestSupport.h"

namespace {

class ShopAPITest : public paytest::PaymentTest {
 protected:
  ShopAPI* catalogue = ShopAPI::singleton();
};

TEST_F(ShopAPITest, GroupsAndEntriesAreReadWithTheirGroupsPictureAndName) {
  ASSERT_TRUE(catalogue->loadJson(paytest::kCatalogue));
  EXPECT_EQ(catalogue->m_nLoadState, ShopAPI::kLoaded);
  ASSERT_EQ(catalogue->groupCount(), 3);
  TGOODSLIST* first = catalogue->group(0);
  EXPECT_TRUE(first->m_bShow) << "entries without \"show\" are shown";
  EXPECT_EQ(first->m_sPic, "pic/shop/goods/gold1.png");
  ASSERT_EQ(first->m_goods.size(), 2u);
  EXPECT_EQ(first->m_goods[0]->m_sPic, first->m_sPic) << "an entry's own picture is never kept";
  EXPECT_EQ(first->m_goods[0]->m_sName, "一万手气");
  EXPECT_EQ(first->m_goods[0]->m_nId, 7);
  EXPECT_FALSE(catalogue->group(1)->m_goods[1]->m_bShow);
  EXPECT_EQ(catalogue->group(2)->m_sPic, "pic/shop/goods/") << "no tpic: the prefix alone";
}

TEST_F(ShopAPITest, ShapesAndTypesOfTheCatalogue) {
  struct Case {
    const char* json;
    bool taken;
    int state;
    int groups;
  };
  // The first four documents have no usable "tgoodsList" array and are refused. In the last two,
  // reading stops at the first malformed group but keeps what came before: a is kept, the bad
  // second element ends the list, and c is not reached, giving one group and a loaded state.
  const Case cases[] = {
      {"not json", false, ShopAPI::kBadData, 0},
      {"[1,2]", false, ShopAPI::kBadData, 0},
      {R"({"tgoodsList":{}})", false, ShopAPI::kBadData, 0},
      {R"({"other":[]})", false, ShopAPI::kBadData, 0},
      {R"({"tgoodsList":[{"tname":"a"},"b",{"tname":"c"}]})", true, ShopAPI::kLoaded, 1},
      {R"({"tgoodsList":[{"tname":"a"},{"tname":"b","goodsList":"x"},{"tname":"c"}]})", true, ShopAPI::kLoaded, 1},
  };
  for (const Case& c : cases) {
    // Without this, groups left by the case before could be counted for a document that adds none.
    catalogue->reset();
    EXPECT_EQ(catalogue->loadJson(c.json), c.taken) << c.json;
    EXPECT_EQ(catalogue->m_nLoadState, c.state) << c.json;
    EXPECT_EQ(catalogue->groupCount(), c.groups) << c.json;
  }
}

TEST_F(ShopAPITest, MembersOfTheWrongTypeCountAsAbsentAndPricesAreCut) {
  // The group's price 12.9 is cut to 12, but the entry's 1.5 is expected to read as 0. The id
  // given as text also reads as 0 and not as 7, and a numeric name reads as empty.
  ASSERT_TRUE(catalogue->loadJson(R"({"tgoodsList":[
    {"tname":5,"tprice":12.9,"tpic":"../../etc/passwd","goodsList":[
      {"pay":"practice","id":"7","price":1.5,"gold":"many","show":"0"}]},
    {"tname":"all hidden","goodsList":[{"pay":"practice","id":1,"show":0},{"pay":"practice","id":2,"show":0}]},
    {"tname":"empty","goodsList":[]}]})"));
  TGOODSLIST* group = catalogue->group(0);
  EXPECT_EQ(group->m_sName, "");
  EXPECT_EQ(group->m_nPrice, 12);
  EXPECT_EQ(group->m_sPic, "pic/shop/goods/") << "a picture name stays inside the resources";
  const PAYSHOPITEM& goods = *group->m_goods[0];
  EXPECT_EQ(goods.m_nId, 0);
  EXPECT_EQ(goods.m_nPrice, 0);
  EXPECT_EQ(goods.m_nGold, 0);
  EXPECT_TRUE(goods.m_bShow) << "a text \"show\" is absent, so shown";
  // Both entries have "show" set to 0, and a group with no shown entry is itself not shown.
  EXPECT_FALSE(catalogue->group(1)->m_bShow);
  EXPECT_FALSE(catalogue->group(2)->m_bShow) << "a group without entries is not shown";
}

TEST_F(ShopAPITest, LookupsByGroupChannelAndGoodsId) {
  ASSERT_TRUE(catalogue->loadJson(paytest::kCatalogue));
  int index = -1;
  // This overload looks for the channel inside one group and writes the entry's position to index;
  // the kit is the second entry of group 1, hence 1.
  PAYSHOPITEM* kit = catalogue->getChannelGoods(1, "practicekit", index);
  ASSERT_NE(kit, nullptr);
  EXPECT_EQ(kit->m_nId, 12);
  EXPECT_EQ(index, 1);
  // The catalogue has groups 0 to 2, so 3 is one past the end; a null channel is answered with
  // null too.
  EXPECT_EQ(catalogue->getChannelGoods(3, "practice", index), nullptr);
  EXPECT_EQ(catalogue->getChannelGoods(0, nullptr, index), nullptr);
  EXPECT_EQ(catalogue->getChannelGoods("practice", 8)->m_nPrice, 600);
  EXPECT_EQ(catalogue->getChannelGoods("practice", -1), nullptr);
  // Goods 7 exists, but on "practice": the channel and the id have to match in the same entry.
  EXPECT_EQ(catalogue->getChannelGoods("practicekit", 7), nullptr);
  std::vector<PAYSHOPITEM*> items = catalogue->getChannelItems("practice");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1]->m_nId, 8);
  EXPECT_EQ(catalogue->getChannelGoodsCount(0), 2);
  // With two numbers the lookup takes the group and the position in it, not a goods id.
  EXPECT_EQ(catalogue->getChannelGoods(0, 1)->m_nId, 11);
}

TEST_F(ShopAPITest, AFailedDownloadLeavesTheCatalogueToBeAskedAgain) {
  struct Failure {
    int status;
    std::string body;
    int state;
  };
  // A bad status leaves the state at not loaded even when the body is a valid catalogue, as in the
  // 500 case. A 200 with an empty or unreadable body counts as bad data instead.
  for (const Failure& failure :
       {Failure{500, paytest::kCatalogue, ShopAPI::kNotLoaded},
        Failure{platform::kHttpTimedOut, "", ShopAPI::kNotLoaded}, Failure{200, "", ShopAPI::kBadData},
        Failure{200, "garbage<html>", ShopAPI::kBadData}}) {
    catalogue->requestGoodsList();
    EXPECT_EQ(catalogue->m_nLoadState, ShopAPI::kLoading);
    platform::HttpResponse failed;
    failed.status = failure.status;
    failed.body = failure.body;
    catalogue->onRequestCompleted(failed);
    EXPECT_EQ(catalogue->m_nLoadState, failure.state) << failure.status << " " << failure.body;
    EXPECT_EQ(catalogue->groupCount(), 0) << failure.status << " " << failure.body;
    // Drops the real request that requestGoodsList started, so its own answer cannot arrive on top
    // of the made-up one.
    platform::HttpClient::shared().cancelAll();
  }
  // The loop ends in the bad data state, so this also shows that a new request can recover from
  // it.
  catalogue->requestGoodsList();
  platform::HttpResponse good;
  good.status = 200;
  good.body = paytest::kCatalogue;
  catalogue->onRequestCompleted(good);
  EXPECT_EQ(catalogue->m_nLoadState, ShopAPI::kLoaded);
  platform::HttpClient::shared().cancelAll();
}

}  // namespace
