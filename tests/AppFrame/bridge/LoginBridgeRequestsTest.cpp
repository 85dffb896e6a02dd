/*
 * Sends the push binding and share award requests of the login singleton to a local HTTP server
 * and compares the targets that arrive with ones worked out by hand. The fixture makes a logged-in
 * player; each test fills in the fields and the address template, calls the sending method, and
 * requestsOf then drives the shared HTTP client until the request lands. The login and share
 * objects are singletons, so a test sets the values it depends on before it sends.
 */
#include "AppFrame/login/WLogin.h"
#include "ClientCore/players/PlayerTestSupport.h"
#include "ClientCore/text/MD5.h"
#include "Platform/http/HttpClient.h"
#include "Platform/storage/Deployment.h"
#include "Platform/support/LoopbackServer.h"
#include "ShopRewards/share/Share.h"
#include "ShopRewards/share/WShareActivity.h"

namespace {

using apptest::PlayerTest;
using platform::testing::LoopbackServer;

class LoginBridgeRequestsTest : public PlayerTest {
 protected:
  // The database id 321, gold 100, silver 5 and build 9 reappear as plain numbers in the expected
  // targets and signatures, so changing one here means changing them there.
  void SetUp() override {
    PlayerTest::SetUp();
    CLIENTUSER me = apptest::userRecord(1, "me", 0);
    me.m_nGold = 100;
    me.m_nSilver = 5;
    myself = manager->newPlayer(&me);
    myself->m_dwChrDBID = 321;
    login = WLogin::shared();
    login->m_bLoggedIn = true;
    UIConfig::versionBuild = 9;
  }

  // Stops after 100 rounds, so a request that was never sent gives a short list and not an endless
  // wait. Callers must check the size before indexing.
  std::vector<LoopbackServer::Request> requestsOf(LoopbackServer& server, std::size_t wanted) {
    for (int round = 0; round < 100 && server.requests().size() < wanted; ++round) {
      platform::HttpClient::shared().waitForActivity(50);
      platform::HttpClient::shared().poll();
    }
    return server.requests();
  }

  LoopbackServer server{[](const LoopbackServer::Request&) { return LoopbackServer::Reply{}; }};
  Player* myself = nullptr;
  WLogin* login = nullptr;
};

TEST_F(LoginBridgeRequestsTest, PushBindingIsSignedAndItsTextsEncoded) {
  platform::Deployment::shared().set("pushBindKey", "0123456789abcdef");
  login->m_sPushRegId = "reg id&x";
  login->m_sPushChannel = "jp";
  login->m_sPushBindUrl = server.url("/push?c=%u&r=%s&g=%d&s=%d&ch=%s&id=%d&b=%d&t=%u&sign=%s");
  login->sendPushBind();
  std::vector<LoopbackServer::Request> requests = requestsOf(server, 1);
  ASSERT_EQ(requests.size(), 1u);
  std::string ts = std::to_string(clock.epochSeconds());
  // The signature covers the raw values run together without separators: 321, "reg id&x", 100, 5,
  // "jp", 4, 9, the time, then the key. Only the address carries the id in its encoded form,
  // reg%20id%26x.
  std::string sign = MD5("321reg id&x1005jp49" + ts + "0123456789abcdef").toString();
  EXPECT_EQ(requests[0].target, "/push?c=321&r=reg%20id%26x&g=100&s=5&ch=jp&id=4&b=9&t=" + ts + "&sign=" + sign);
}

// Each send lacks exactly one condition while the other two hold: first the registration id, then
// the login flag, then the database id. Any one of them alone must hold the request back.
TEST_F(LoginBridgeRequestsTest, PushBindingWaitsForLoginIdAndRegistration) {
  login->m_sPushBindUrl = server.url("/push?%u%s%d%d%s%d%d%u%s");
  login->m_sPushRegId.clear();
  login->sendPushBind();
  login->m_sPushRegId = "reg";
  login->m_bLoggedIn = false;
  login->sendPushBind();
  login->m_bLoggedIn = true;
  myself->m_dwChrDBID = 0;
  login->sendPushBind();
  EXPECT_TRUE(requestsOf(server, 1).empty());
}

TEST_F(LoginBridgeRequestsTest, ShareAwardAsksForTheSharesValues) {
  platform::Deployment::shared().set("signingSecret", "secret-of-16char");
  Share* share = Share::singleton();
  share->m_nSharePoint = 1;
  share->m_nAwardGold = 0;
  share->m_nAwardLove = 0;
  login->m_sShareAwardUrl = server.url("/award?k=%d&c=%d&d=%s&g=%d&p=%d&n=%s&gold=%d&love=%d&auth=%s");
  login->onGetShareAward();
  share->m_nAwardGold = 50;
  login->onGetShareAward();
  std::vector<LoopbackServer::Request> requests = requestsOf(server, 1);
  ASSERT_EQ(requests.size(), 1u) << "an award worth nothing is not asked for";
  EXPECT_EQ(requests[0].target.rfind("/award?k=2&c=321&d=", 0), 0u);
  EXPECT_NE(requests[0].target.find("&gold=50&love=0&auth="), std::string::npos);
  EXPECT_EQ(requests[0].target.find("secret"), std::string::npos);

  // At the welfare point, with the share activity open, the same call goes another way and leaves
  // a claim pending in WShareActivity.
  share->m_nSharePoint = Share::kWelfarePoint;
  UIConfig::closeShareActivity = false;
  login->onGetShareAward();
  EXPECT_EQ(WShareActivity::shared()->pendingType(), WShareActivity::kClaimShareReward);
  // The claim goes nowhere in this test; it is answered here, not in a later one.
  platform::HttpClient::shared().cancelAll();
  WShareActivity::shared()->httpResponse(platform::HttpResponse{});
}

}  // namespace
