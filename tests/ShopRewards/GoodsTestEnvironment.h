#pragma once

#include <string>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/support/AppTestEnvironment.h"
#include "AppFrame/support/ShownBoxes.h"
#include "ClientCore/net/NetManager.h"
#include "Platform/http/HttpClient.h"
#include "Platform/storage/Value.h"
#include "ShopRewards/payment/QuickPayment.h"
#include "ShopRewards/payment/ShopAPI.h"
#include "ShopRewards/payment/WShop.h"

namespace goodstest {

// A host that reports a carrier.
class CarrierHost : public apptest::RecordingHost {
 public:
  using RecordingHost::RecordingHost;
  std::string getProviderName() override { return provider; }
  std::string provider = "未知";
};

// The client's world with the shared windows, a catalogue and pay channels
// of the test's choosing: "practice" and "other" (with a quick-pay button)
// and "plain" (without one).
class GoodsTestEnvironment : public apptest::AppTestEnvironment {
 protected:
  void SetUp() override {
    AppTestEnvironment::SetUp();
    common = CommonLayout::singleton();
    ASSERT_NE(common, nullptr);
    shop = WShop::shared();
    ASSERT_NE(shop, nullptr);
    shop->setVisible(false);
    addChannel("other", "pic/shop/quickpay_other.png");
    addChannel("plain", "");
    QuickPayment::singleton()->reset();
    ShopAPI::singleton()->reset();
  }

  void TearDown() override {
    apptest::takeShownBoxes();
    platform::HttpClient::shared().cancelAll();
    UIConfig::payList.clear();
    shop->clearPayItems();
    ShopAPI::singleton()->reset();
    QuickPayment::singleton()->reset();
    AppTestEnvironment::TearDown();
  }

  // A configured pay channel beside the practice one.
  void addChannel(const std::string& key, const std::string& quickPayButton) {
    platform::Dictionary* config = UIConfig::sharedConfig();
    ASSERT_NE(config, nullptr);
    platform::Dictionary* goods = config->dictionary("goods");
    ASSERT_NE(goods, nullptr);
    platform::Ref<platform::Dictionary> channel = platform::Dictionary::make();
    channel->set("name", platform::Value(key));
    channel->set("jniMothed", platform::Value(std::string("http://127.0.0.1:1/pay")));
    if (!quickPayButton.empty()) {
      channel->set("btnfileInQuickPay", platform::Value(quickPayButton));
    }
    goods->set(key, platform::Value(channel.get()));
  }

  // The phone's carrier as the host reports it.
  void useCarrier(const std::string& name) {
    platform::DesktopHost::Settings settings;
    settings.channel = "38zeb";
    settings.deviceIdPath = dir.file("carrier-device.id");
    settings.launch = [](const std::vector<std::string>&) { return false; };
    carrierHost = std::make_unique<CarrierHost>(settings);
    carrierHost->provider = name;
    platform::Host::install(carrierHost.get());
  }

  // Loads the pay channels named, in order.
  void useChannels(const std::string& names) {
    shop->clearPayItems();
    UIConfig::payList = names;
    shop->loadPayItems();
  }

  // The quick-pay configuration as if the service had answered with it.
  void loadQuickPay(const std::string& xml) {
    UIConfig::quickPayUrl.clear();  // no address: nothing goes out
    QuickPayment* quickPay = QuickPayment::singleton();
    quickPay->loadQuickPayConfig();
    platform::HttpResponse reply;
    reply.status = 200;
    reply.body = xml;
    quickPay->onLoadConfigCompleted(reply);
  }

  std::unique_ptr<CarrierHost> carrierHost;
  CommonLayout* common = nullptr;
  WShop* shop = nullptr;
};

// One act of a quick-pay configuration, for the any-carrier block unless
// the carrier is given.
inline std::string act(int actid, const std::string& channel, int mode, const std::string& ids, int isp = 3,
                       const std::string& payingIds = "", int gtimes = 0) {
  std::string judge = payingIds.empty() ? "<payjudge id=\"0\"><goodsid>" + ids + "</goodsid></payjudge>"
                                        : "<payjudge id=\"1\"><goodsid>" + ids + "</goodsid><goodsidpay>" + payingIds +
                                              "</goodsidpay></payjudge>";
  return "<act><actid>" + std::to_string(actid) + "</actid><isp><ispid>" + std::to_string(isp) + "</ispid><payclass>" +
         channel + "</payclass><goodsmode>" + std::to_string(mode) + "</goodsmode>" + judge + "<gtimes>" +
         std::to_string(gtimes) + "</gtimes></isp></act>";
}

// A catalogue group: its name and its entries, each (channel, id, price in
// fen, gold).
struct Entry {
  std::string channel;
  int id;
  int price;
  int gold;
};

inline std::string group(const std::string& name, std::initializer_list<Entry> entries) {
  std::string goods;
  for (const Entry& entry : entries) {
    goods += (goods.empty() ? "" : ",");
    goods += "{\"pay\":\"" + entry.channel + "\",\"id\":" + std::to_string(entry.id) +
             ",\"price\":" + std::to_string(entry.price) + ",\"gold\":" + std::to_string(entry.gold) + "}";
  }
  return "{\"tname\":\"" + name + "\",\"tprice\":100,\"tpic\":\"" + name + ".png\",\"goodsList\":[" + goods + "]}";
}

inline std::string catalogue(std::initializer_list<std::string> groups) {
  std::string list;
  for (const std::string& g : groups) {
    list += (list.empty() ? "" : ",") + g;
  }
  return "{\"tgoodsList\":[" + list + "]}";
}

inline std::string config(const std::string& acts) { return "<config>" + acts + "</config>"; }

}  // namespace goodstest
