#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/support/ShownBoxes.h"
#include "ClientCore/players/PlayerTestSupport.h"
#include "Platform/storage/Value.h"
#include "ShopRewards/payment/ShopAPI.h"
#include "ShopRewards/payment/WPayChannel.h"
#include "ShopRewards/payment/WShop.h"

namespace paytest {

// A host that keeps what the shop hands to its pay method.
class PayHost : public apptest::RecordingHost {
 public:
  using RecordingHost::RecordingHost;
  bool practicePay(const std::string& payText) override {
    payTexts.push_back(payText);
    return true;
  }
  int sendSDKComnd(const std::string& json) override {
    commands.push_back(json);
    return kitAnswer;
  }
  std::vector<std::string> payTexts;
  int kitAnswer = 1;
};

// Three packs on three channels: "practice" sells all, "practicekit" the
// first two, "elsewhere" (not configured) the third only.
inline const char* kCatalogue = R"({"tgoodsList":[
  {"tname":"一万手气","tprice":100,"tdesc":"d1","tpic":"gold1.png","goodsList":[
    {"pay":"practice","id":7,"price":100,"desc":"p7","gold":10000,"pic":"own.png"},
    {"pay":"practicekit","id":11,"price":100,"desc":"k11","gold":10000}]},
  {"tname":"六万手气","tprice":600,"tdesc":"d2","tpic":"gold2.png","goodsList":[
    {"pay":"practice","id":8,"price":600,"gold":60000},
    {"pay":"practicekit","id":12,"price":600,"gold":60000,"show":0}]},
  {"tname":"远方","tprice":900,"goodsList":[{"pay":"elsewhere","id":9,"price":900,"gold":1}]}]})";

// The shared shop with a fresh catalogue and channels, myself logged in
// (account "acc56", ChrDBID 56), on a host whose pay method is recorded.
class PaymentTest : public apptest::PlayerTest {
 protected:
  void SetUp() override {
    apptest::PlayerTest::SetUp();
    platform::DesktopHost::Settings settings;
    settings.deviceIdPath = dir.file("pay-device.id");
    settings.launch = [](const std::vector<std::string>&) { return false; };
    payHost = std::make_unique<PayHost>(settings);
    platform::Host::install(payHost.get());
    CLIENTUSER me = apptest::userRecord(56, "青竹", 0);
    manager->newPlayer(&me)->m_dwChrDBID = 56;
    ShopAPI::singleton()->reset();
    UIConfig::payList = "practice,practicekit,38zeb";
    shop()->setCarrier("未知");
    shop()->clearPayItems();
    shop()->loadPayItems();
    apptest::takeShownBoxes();
  }
  void TearDown() override {
    shop()->setVisible(false);
    if (WPayChannel* chooser = WPayChannel::shared()) {
      chooser->hide();
    }
    CommonLayout::singleton()->hideWaiting();
    apptest::takeShownBoxes();
    UIConfig::payList.clear();
    shop()->clearPayItems();
    ShopAPI::singleton()->reset();
    platform::Host::install(host.get());
    apptest::PlayerTest::TearDown();
  }
  static WShop* shop() { return WShop::shared(); }
  // A goods channel of the configuration, made or replaced.
  static void configureChannel(const std::string& key, const std::string& name, const std::string& orderUrl) {
    platform::Dictionary* goods = UIConfig::sharedConfig()->dictionary("goods");
    platform::Ref<platform::Dictionary> channel = platform::Dictionary::make();
    channel->set("name", name);
    channel->set("createOrderURL", orderUrl);
    goods->set(key, platform::Value(channel.get()));
  }
  std::unique_ptr<PayHost> payHost;
};

}  // namespace paytest
