#pragma once

#include <string>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/support/AppTestEnvironment.h"
#include "AppFrame/support/ShownBoxes.h"
#include "AppFrame/support/WindowTestSupport.h"
#include "ClientCore/net/LoopbackServer.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "Platform/actions/ActionManager.h"
#include "Platform/http/HttpClient.h"
#include "Platform/render/DrawContext.h"
#include "Platform/render/DrawList.h"
#include "Platform/render/OffscreenTarget.h"
#include "Platform/scene/Director.h"
#include "Platform/storage/Value.h"
#include "ShopRewards/bag/WGetTheProps.h"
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
    useScreen(1280, 720);
    common = CommonLayout::singleton();
    ASSERT_NE(common, nullptr);
    // Boxes an earlier test left behind (a lost connection's) are not this test's.
    apptest::takeShownBoxes();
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
    NetManager::Singleton()->Close();
    clearPlayers();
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
  static void clearPlayers() { apptest::clearPlayers(); }

  // Myself, with these balances.
  static Player* logIn(int gold, int silver, int love = 0) {
    clearPlayers();
    CLIENTUSER user = {};
    user.m_nChrId = 7;
    std::snprintf(user.m_sNickName, sizeof user.m_sNickName, "%s", "小明");
    user.m_nGold = gold;
    user.m_nSilver = silver;
    Player* me = PlayerManager::Singleton()->newPlayer(&user);
    me->m_nLovePoints = love;
    me->m_dwChrDBID = 4242;
    return me;
  }

  // A frame of that size with the design resolution the client gives it.
  void useScreen(float width, float height) {
    frameSize = platform::Size{width, height};
    apptest::useScreen(frameSize);
  }

  // Connects the shared connection to the loopback server.
  bool connect() {
    bool connected = apptest::connectTo(server);
    // Replacing an earlier test's connection may report its loss.
    apptest::takeShownBoxes();
    return connected;
  }

  // The bodies of the requests with the id among the next frames sent.
  std::vector<LoopbackServer::Bytes> sent(std::uint16_t id, std::size_t frames = 1) {
    return apptest::sentTo(server, id, frames);
  }

  // Draws the control as one frame after its animations settle and, when
  // MAHJONG_SHOTS names a folder, saves the picture there under the name.
  platform::DrawList drawAndShoot(VControl* control, const std::string& name, float settleSeconds = 4.0f) {
    for (float t = 0; t < settleSeconds; t += 0.1f) {
      platform::ActionManager::shared().update(0.1f);
      clock.advance(100);
    }
    return apptest::drawAndShoot(control, frameSize, name);
  }

  static bool drewText(const platform::DrawList& list, std::string_view text) {
    for (const platform::DrawNote& note : list.notes()) {
      if (note.kind == platform::DrawNote::Kind::Text && note.name.find(text) != std::string::npos) {
        return true;
      }
    }
    return false;
  }

  LoopbackServer server;
  platform::Size frameSize{1280, 720};
  CommonLayout* common = nullptr;
  WShop* shop = nullptr;
};

// The shared boxes' dictionary of the layout list in use.
inline platform::Dictionary* boxes() {
  platform::Dictionary* layout = UIConfig::sharedDict();
  return layout != nullptr ? layout->dictionary(CommonLayout::kBoxesSection) : nullptr;
}

// Ends whatever the item popup still plays.
inline void drainPopup() {
  WGetTheProps* popup = WGetTheProps::shared();
  while (!popup->queue().empty()) {
    popup->LateOverComplete();
  }
}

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
