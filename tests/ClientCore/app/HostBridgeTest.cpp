/*
 * Drives the entries that the host calls by name and checks what they do to the login, the shop,
 * the sharing and the scenes. A call made through HostEntries puts its work on the frame queue,
 * and frameAfter moves the time on by so many milliseconds and runs a frame, which is when the
 * effect shows. Tests therefore look at the state before and after a chosen frame, often one
 * millisecond short of a delay and then on it. Messages are read through shown(), which also
 * clears them, and log lines through a sink the fixture installs.
 */
#include "ClientCore/app/HostBridge.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "AppFrame/support/AppTestEnvironment.h"
#include "ClientCore/app/AppDelegate.h"
#include "ClientCore/app/KitRequest.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/PlayerTestSupport.h"
#include "GAME/table/SceneGame.h"
#include "Lobby/hall/SceneHall.h"
#include "Platform/core/Log.h"
#include "ShopRewards/payment/WShop.h"
#include "ShopRewards/share/Share.h"

namespace {

using apptest::PlayerTest;
using apptest::userRecord;
using platform::HostEntries;

// Installs the shared bridge anew for a test and keeps the login and shop windows at hand. Both
// pointers are borrowed from their singletons and are not freed here.
class HostBridgeTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    HostBridge::installShared();
    login = WLogin::shared();
    shop = CommonLayout::singleton()->m_pShop.get();
  }

  // Reading takes the messages away, so a later call in the same test reports just what came up
  // since.
  std::vector<apptest::ShownMessage> shown() { return apptest::takeShownMessages(); }
  // How many captured log lines hold the text.
  int logged(const std::string& text) const {
    int count = 0;
    for (const std::string& line : *lines) {
      count += line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
  }
  // The sink holds its own share of the vector, so a line logged while the fixture is being
  // destroyed still has a valid place to go. Clearing first lets logged() count from this point
  // on.
  void captureLog() {
    lines->clear();
    auto captured = lines;
    platform::Log::setSink([captured](std::string_view line) { captured->emplace_back(line); });
  }
  // The sink goes back to its default before the base class tears down, so lines logged by that
  // step are not captured.
  void TearDown() override {
    platform::Log::resetSink();
    PlayerTest::TearDown();
  }
  std::shared_ptr<std::vector<std::string>> lines = std::make_shared<std::vector<std::string>>();

  WLogin* login = nullptr;
  WShop* shop = nullptr;
};

// A known name gives a value even when the entry has nothing to tell, and an unknown one gives no
// value. That is why the loop tests has_value() and not the text.
TEST_F(HostBridgeTest, EveryEntryIsReachableUnderItsOwnName) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {"nativeLogin", {"a|b"}},
      {"getAccessToken360", {}},
      {"getQihooUserId", {}},
      {"gameAccount", {}},
      {"gameID", {}},
      {"getGameID", {}},
      {"gameChrId", {}},
      {"backLogin", {}},
      {"setGameVolume", {"1"}},
      {"onGameResume", {}},
      {"payResponse", {"0"}},
      {"smsPayStart", {}},
      {"smsPayEnd", {"done"}},
      {"smsCMCCAuthCode", {"1234"}},
      {"setPushUserId", {"id", "channel"}},
      {"loginRequest360", {"code", "key"}},
      {"loginRequestBaidu", {"app", "code"}},
      {"loginRequestQifan", {"user", "app"}},
      {"loginRequestAndGame", {"p", "user"}},
      {"onShareToQQComplete", {"0"}},
      {"shareResponse", {"0"}},
      {"onSDKRequest", {"{}"}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(HostEntries::call(c.name, c.args).has_value()) << c.name;
  }
  EXPECT_FALSE(HostEntries::call("noSuchEntry", {}).has_value());
  EXPECT_EQ(HostEntries::call("gameID", {}).value_or(""), "4");
  EXPECT_EQ(HostEntries::call("getGameID", {}).value_or(""), "4");
  EXPECT_EQ(HostEntries::call("gameAccount", {}).value_or("?"), "") << "no account before login";
  // Without a player the character id reads 0. Once the record below exists, the same entry gives
  // its m_dwChrDBID, 77.
  EXPECT_EQ(HostEntries::call("gameChrId", {}).value_or("?"), "0");
  CLIENTUSER me = userRecord(1, "me", 0);
  manager->newPlayer(&me)->m_dwChrDBID = 77;
  EXPECT_EQ(HostEntries::call("gameAccount", {}).value_or(""), "acc1");
  EXPECT_EQ(HostEntries::call("gameChrId", {}).value_or(""), "77");
  // The nativeLogin case stored launch text in static state, which would otherwise reach the tests
  // that follow.
  AppDelegate::setArgs("");
}

// The result passes through two stages: the next frame stores 7 in the shop, and the log line
// follows 100 ms later, seen here as 99 + 1. The last long frame shows that the delayed step does
// not repeat.
TEST_F(HostBridgeTest, PayResultReachesTheShopAfterItsDelay) {
  captureLog();
  HostEntries::call("payResponse", {"7"});
  EXPECT_EQ(shop->m_nPayResult, 0) << "nothing happens on the host's thread";
  frameAfter(0);
  EXPECT_EQ(shop->m_nPayResult, 7);
  frameAfter(99);
  EXPECT_EQ(logged("pay result: 7"), 0);
  frameAfter(1);
  EXPECT_EQ(logged("pay result: 7"), 1);
  frameAfter(1000);
  EXPECT_EQ(logged("pay result: 7"), 1);
}

TEST_F(HostBridgeTest, ShortPushIdsAndFailedSharesChangeNothing) {
  HostEntries::call("setPushUserId", {"x", "channel"});
  HostEntries::call("onShareToQQComplete", {"0"});
  // An empty queue proves more than an unchanged state would: neither call left work behind for a
  // later frame.
  EXPECT_TRUE(platform::FrameQueue::shared().empty());
  Share::singleton()->resetRun();
  HostEntries::call("shareResponse", {"1"});
  // The share counts after a full second: nothing at 999 ms, one share at 1000 ms.
  frameAfter(999);
  EXPECT_EQ(Share::singleton()->todayShares(), 0);
  frameAfter(1);
  EXPECT_EQ(Share::singleton()->todayShares(), 1);
}

TEST_F(HostBridgeTest, SmsPaymentShowsItsEndOnceOrTimesOut) {
  HostEntries::call("smsPayStart", {});
  frameAfter(0);
  EXPECT_TRUE(apptest::waitingShown());
  frameAfter(10000);
  HostEntries::call("smsPayEnd", {"充值成功"});
  frameAfter(1);
  frameAfter(1);
  // More than a minute has now passed since the start, so a time-out that the end had failed to
  // call off would add a second message here.
  frameAfter(60000);
  std::vector<apptest::ShownMessage> ended = shown();
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].text, "充值成功");
  EXPECT_FALSE(apptest::waitingShown());

  HostEntries::call("smsPayStart", {});
  // The time-out falls 60000 ms after the start, so 59999 ms must still show nothing and one more
  // millisecond brings it up.
  frameAfter(59999);
  EXPECT_TRUE(shown().empty());
  frameAfter(1);
  std::vector<apptest::ShownMessage> timedOut = shown();
  ASSERT_EQ(timedOut.size(), 1u);
  // rfind with position 0 can match at the very beginning and nowhere else, so this tests for a
  // prefix.
  EXPECT_EQ(timedOut[0].text.rfind("充值超时", 0), 0u);
}

// The second payment starts about 20000 ms after the first. At 60000 ms the first one's time is up
// while the second has had some 40000 ms, so its waiting notice must stay. Another 20000 ms
// completes the second minute and gives a single time-out message.
TEST_F(HostBridgeTest, AnEndedPaymentsTimeOutDoesNotEndTheNextPayment) {
  HostEntries::call("smsPayStart", {});
  frameAfter(0);
  frameAfter(20000);
  HostEntries::call("smsPayEnd", {"充值成功"});
  frameAfter(1);
  frameAfter(1);
  ASSERT_EQ(shown().size(), 1u);
  HostEntries::call("smsPayStart", {});
  frameAfter(0);
  // The first start's minute runs out here, during the second payment.
  frameAfter(40000);
  EXPECT_TRUE(shown().empty());
  EXPECT_TRUE(apptest::waitingShown());
  frameAfter(20000);
  std::vector<apptest::ShownMessage> timedOut = shown();
  ASSERT_EQ(timedOut.size(), 1u);
  EXPECT_EQ(timedOut[0].text.rfind("充值超时", 0), 0u);
}

// The returned text tells at once whether a request was accepted, 1 for yes and 0 for no, while
// its effect waits for the next frame. A refused request must not queue anything.
TEST_F(HostBridgeTest, KitRequestsAreCheckedAndActedOnNextFrame) {
  EXPECT_EQ(HostEntries::call("onSDKRequest", {R"({"comndType":9})"}).value_or(""), "0");
  EXPECT_EQ(HostEntries::call("onSDKRequest", {"not json"}).value_or(""), "0");
  EXPECT_TRUE(platform::FrameQueue::shared().empty());

  // A waiting notice is put up first so that the failed login can be seen to take it down before
  // its error text is shown.
  CommonLayout::singleton()->showWaiting("wait", true);
  EXPECT_EQ(
      HostEntries::call("onSDKRequest", {R"({"comndType":5,"resultCode":0,"errorCode":"账号异常"})"}).value_or(""),
      "1");
  frameAfter(0);
  EXPECT_FALSE(apptest::waitingShown());
  std::vector<apptest::ShownMessage> failed = shown();
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0].text, "账号异常");

  // The connection is closed before and after the kit's login, so that neither this login nor the
  // next step starts on one left open.
  NetManager::Singleton()->Close();
  // The kit's builds log in with its token in place of a password.
  UIConfig::newSdk = true;
  HostEntries::call("onSDKRequest", {R"({"comndType":5,"resultCode":1,"userName":"kit","userPw":"token"})"});
  frameAfter(0);
  EXPECT_EQ(login->getUserID(), "kit");
  EXPECT_EQ(login->m_sToken, "token");
  for (const apptest::ShownMessage& message : shown()) {
    EXPECT_NE(message.text, "请输入账号和密码！") << "the kit's login goes on with its token";
  }
  NetManager::Singleton()->Close();
  // The flag is static and would change how later logins behave if it stayed set.
  UIConfig::newSdk = false;

  // Two requests are queued before a single frame runs. The account switch comes first and may
  // bring messages of its own, so the order's failure is looked for in the last box. Its errorCode
  // is a number here, and the shop's generic text is what appears.
  SceneManager::singleton()->changeScene(SceneHall::singleton());
  HostEntries::call("onSDKRequest", {R"({"comndType":7,"resultCode":1,"userName":"k2","userPw":"t2"})"});
  HostEntries::call("onSDKRequest",
                    {R"({"comndType":6,"resultCode":0,"errorCode":500,"param":{"reqTage":"createOrd|x"}})"});
  frameAfter(0);
  EXPECT_EQ(SceneManager::singleton()->scene(), SceneLogin::singleton()) << "the account switch left the lobby";
  std::vector<apptest::ShownMessage> boxes = shown();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back().text, WShop::kGenericFailure) << "the kit's failed order is the generic failure";
}

// A member of the wrong type reads as 0 and does not fail the parse. The text "1", the value true
// and the list [1] all give result 0, and the command "2" given as text gives command 0, which the
// entry then refuses.
TEST_F(HostBridgeTest, KitMembersOfTheWrongTypeCountAsAbsent) {
  struct Case {
    const char* json;
    int command;
    int result;
  };
  for (const Case& c :
       {Case{R"({"comndType":2,"resultCode":1})", 2, 1}, Case{R"({"comndType":2,"resultCode":"1"})", 2, 0},
        Case{R"({"comndType":"2","resultCode":1})", 0, 1}, Case{R"({"comndType":2,"resultCode":true})", 2, 0},
        Case{R"({"comndType":2,"resultCode":[1]})", 2, 0}}) {
    std::optional<KitRequest> request = KitRequest::parse(c.json);
    ASSERT_TRUE(request.has_value()) << c.json;
    EXPECT_EQ(request->m_nComndType, c.command) << c.json;
    EXPECT_EQ(request->m_nResultCode, c.result) << c.json;
  }
  EXPECT_EQ(HostEntries::call("onSDKRequest", {R"({"comndType":"2","resultCode":"1"})"}).value_or(""), "0")
      << "a command given as text is no command";
}

// On the login scene a resume leaves no trace even after a second. On the game scene its work runs
// 500 ms after the call, checked as 499 + 1.
TEST_F(HostBridgeTest, ResumeOutsideTheLoginSceneFinishesQuickPay) {
  SceneManager::singleton()->changeScene(SceneLogin::singleton());
  captureLog();
  HostEntries::call("onGameResume", {});
  frameAfter(1000);
  frameAfter(0);
  EXPECT_EQ(logged("onGameResume"), 0);
  SceneManager::singleton()->changeScene(SceneGame::singleton());
  HostEntries::call("onGameResume", {});
  frameAfter(499);
  EXPECT_EQ(logged("onGameResume"), 0);
  frameAfter(1);
  EXPECT_EQ(logged("onGameResume"), 1);
}

// The reply that begins with a blank before its 1 shows nothing, while the one that begins with 1
// shows the text after the bar.
TEST_F(HostBridgeTest, ShareAwardReplyShowsTextUnlessAlreadyGiven) {
  platform::HttpResponse reply;
  reply.status = 200;
  reply.body = " 1|已领取";
  login->onHttpGetShareAwardCompleted(reply);
  EXPECT_TRUE(shown().empty());
  reply.body = "1|分享奖励已发放";
  login->onHttpGetShareAwardCompleted(reply);
  std::vector<apptest::ShownMessage> award = shown();
  ASSERT_EQ(award.size(), 1u);
  EXPECT_EQ(award[0].text, "分享奖励已发放");
  // The body is still the one that showed a message a moment ago, so the status alone keeps this
  // reply silent.
  reply.status = 404;
  login->onHttpGetShareAwardCompleted(reply);
  EXPECT_TRUE(shown().empty());
}

// The getters are called off the frame thread and get their answers when this thread drains the
// queue.
TEST_F(HostBridgeTest, GettersFromAnotherThreadAreAnsweredByTheFrame) {
  CLIENTUSER me = userRecord(1, "me", 0);
  manager->newPlayer(&me)->m_dwChrDBID = 99;
  std::atomic<bool> done = false;
  std::string account;
  std::string chrId;
  std::thread caller([&] {
    account = HostEntries::call("gameAccount", {}).value_or("");
    chrId = HostEntries::call("gameChrId", {}).value_or("");
    done = true;
  });
  // Draining goes on until both calls have returned. Joining straight away would stop the draining
  // the caller depends on.
  while (!done) {
    platform::FrameQueue::shared().drain();
    std::this_thread::yield();
  }
  // The two strings are plain variables written by the other thread, so they are read after the
  // join.
  caller.join();
  EXPECT_EQ(account, "acc1");
  EXPECT_EQ(chrId, "99");
}

// The text is kept whole with its bars; splitting it is left to whoever takes it later.
TEST_F(HostBridgeTest, NativeLoginStoresTheLaunchText) {
  HostEntries::call("nativeLogin", {"acc|pw|n|0|1|x"});
  EXPECT_EQ(AppDelegate::getArgs(), "acc|pw|n|0|1|x");
  AppDelegate::setArgs("");
}

}  // namespace
