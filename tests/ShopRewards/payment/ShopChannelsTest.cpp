/*
 * Tests which pay channels the shop loads for a phone. The carrier and the pay list are inputs set
 * beforehand; loadPayItems turns them into the loaded channels, which the tests read back by name,
 * in order. Because loaded channels stay until clearPayItems is called, changing an input has no
 * effect on them without clearing first.
 */
#include <gtest/gtest.h>

#include "ShopRewards/payment/PaymentTestSupport.h"

namespace {

class ShopChannelsTest : public paytest::PaymentTest {
 protected:
  void SetUp() override {
    paytest::PaymentTest::SetUp();
    for (const char* key : {"zimon", "CMCC", "unicom", "andgame"}) {
      // These keys need a configuration, since loading passes over a channel that has none.
      configureChannel(key, key, "");
    }
  }
  std::vector<std::string> loadedNames() {
    std::vector<std::string> names;
    for (const PAYCHANNEL& channel : shop()->payChannels()) {
      names.push_back(channel.m_sName);
    }
    return names;
  }
  // The order matters: carrier and list must be in place before loading, and the old channels must
  // be gone, or loadPayItems would keep them.
  void load(const char* carrier, const char* list) {
    shop()->setCarrier(carrier);
    UIConfig::payList = list;
    shop()->clearPayItems();
    shop()->loadPayItems();
  }
};

TEST_F(ShopChannelsTest, TheCarrierDecidesWhichSmsChannelsThisPhoneMayUse) {
  struct Case {
    const char* carrier;
    const char* key;
    int verType;
    int result;
  };
  // The result depends on the pair of carrier and key: "CMCC" suits the first carrier and is
  // refused for the second, which "zimon" suits. verType 22 turns "igame" from an SMS channel into
  // an ordinary one.
  const Case cases[] = {
      {"中国移动", "CMCC", 0, WShop::kOwnCarrierSms},  {"中国联通", "CMCC", 0, WShop::kNotForThisPhone},
      {"中国联通", "zimon", 0, WShop::kOwnCarrierSms}, {"未知", "zimon", 0, WShop::kNotForThisPhone},
      {"中国电信", "igame", 0, WShop::kOwnCarrierSms}, {"中国电信", "igame", 22, WShop::kNotSms},
      {"中国移动", "andgame", 22, WShop::kNotSms},     {"中国移动", "practice", 0, WShop::kNotSms},
      {"中国电信", "llpay", 0, WShop::kOwnCarrierSms},
  };
  for (const Case& c : cases) {
    UIConfig::verType = c.verType;
    shop()->setCarrier(c.carrier);
    EXPECT_EQ(shop()->canSmsPay(c.key), c.result) << c.carrier << " " << c.key << " " << c.verType;
  }
  EXPECT_EQ(shop()->canSmsPay(nullptr), WShop::kNotSms);
  // verType is global and would otherwise carry over into later tests.
  UIConfig::verType = 0;
}

TEST_F(ShopChannelsTest, OnlyTheFirstOwnCarrierSmsChannelLoads) {
  // Both "zimon" and "CMCC" would suit this carrier; the first in the list takes the single SMS
  // place. "practice" is no SMS channel and loads regardless, and the unconfigured name is
  // skipped.
  load("中国移动", "zimon,CMCC,practice,nosuchchannel");
  EXPECT_EQ(loadedNames(), (std::vector<std::string>{"zimon", "practice"}));
  EXPECT_EQ(shop()->m_nSmsChannel, 0);
  load("未知", "zimon,CMCC,practice");
  EXPECT_EQ(loadedNames(), (std::vector<std::string>{"practice"}));
  // m_nSmsChannel is an index into the loaded channels, so 0 above meant "zimon" and -1 means
  // there is none.
  EXPECT_EQ(shop()->m_nSmsChannel, -1);
}

TEST_F(ShopChannelsTest, AVersionListReplacesTheConfiguredChannels) {
  // With an empty pay list the channels come from the configuration of the channel code set on the
  // next line.
  UIConfig::payList.clear();
  UIConfig::channelCode = "38zeb";
  shop()->setCarrier("中国移动");
  shop()->clearPayItems();
  shop()->loadPayItems();
  EXPECT_EQ(loadedNames(), (std::vector<std::string>{"practice", "practicekit", "CMCC", "38zeb"}))
      << "the channel's configured list";
  EXPECT_EQ(shop()->loadPayItems(), 4) << "loaded channels stay";
  UIConfig::payList = "CMCC,practice";
  shop()->clearPayItems();
  shop()->loadPayItems();
  EXPECT_EQ(loadedNames(), (std::vector<std::string>{"CMCC", "practice"}));
}

TEST_F(ShopChannelsTest, WhetherTheShopHasAChannel) {
  shop()->setCarrier("未知");
  UIConfig::payList = "CMCC";
  shop()->clearPayItems();
  // Without a name the answer rests on the list being non-empty, even though this phone could not
  // use "CMCC"; asking by name applies the carrier check.
  EXPECT_TRUE(shop()->hasShopChannel()) << "a version list is enough";
  EXPECT_FALSE(shop()->hasShopChannel("CMCC")) << "another carrier's channel";
  UIConfig::payList = "practice";
  shop()->clearPayItems();
  EXPECT_TRUE(shop()->hasShopChannel("practice")) << "the channels load when none are loaded yet";
  EXPECT_FALSE(shop()->hasShopChannel("practicekit"));
  EXPECT_EQ(shop()->getPayChannel("practice")->m_sDisplayName, "练习支付");
  EXPECT_EQ(shop()->getPayShopItem(nullptr, 7), nullptr);
}

TEST_F(ShopChannelsTest, KitChannelsAreInitialisedThroughTheKitOnce) {
  // Forgets commands sent during setup, so the count below covers this load alone. Two channels
  // load, but just the kit one sends an initialising command.
  payHost->commands.clear();
  load("未知", "practicekit,practice");
  ASSERT_EQ(payHost->commands.size(), 1u);
  EXPECT_NE(payHost->commands[0].find("\"comndType\":1"), std::string::npos);
  EXPECT_NE(payHost->commands[0].find("practicekit"), std::string::npos);
}

}  // namespace
