#include "AppFrame/dialogs/WWaiting.h"
#include "AppFrame/scene/SceneSplash.h"
#include "AppFrame/support/ShownBoxes.h"

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "AppFrame/login/WRegister.h"
#include "AppFrame/support/AppTestEnvironment.h"
#include "ClientCore/app/AppDelegate.h"
#include "ClientCore/app/SceneManager.h"
#include "Platform/http/HttpClient.h"
#include "Platform/support/LoopbackServer.h"
#include "VKControls/widgets/VEditBox.h"

namespace {

using apptest::AppTestEnvironment;

class SceneSplashTest : public AppTestEnvironment {
 protected:
  void visitAt(std::uint64_t ms) {
    clock.advance(ms - clock.monotonicMs());
    SceneSplash::singleton()->visit();
  }

  void waitForVersion(int curcode) {
    for (int round = 0; round < 100 && SceneLogin::singleton()->m_nCurCode != curcode; ++round) {
      platform::HttpClient::shared().waitForActivity(50);
      platform::HttpClient::shared().poll();
    }
  }
};

// The splash's timing is the process's: one test walks it from the start.
TEST_F(SceneSplashTest, LoadsTheLayoutAfterOneSecondAndAsksForTheVersionAfterTwo) {
  platform::testing::LoopbackServer server([](const auto&) {
    platform::testing::LoopbackServer::Reply reply;
    reply.body = "<root><version><curcode>1</curcode></version></root>";
    return reply;
  });
  AppDelegate::setArgs("");
  SceneLogin::singleton()->m_nCurCode = 0;
  SceneLogin::singleton()->m_pLogin->setAccountText("");
  SceneLogin::singleton()->m_pLogin->setPasswordText("");
  if (WRegister::existing() != nullptr) {
    WRegister::existing()->setVisible(false);
  }
  SceneSplash* splash = SceneSplash::singleton();
  SceneManager::singleton()->changeScene(splash);
  EXPECT_EQ(splash->getName(), "splash");
  visitAt(1000);
  EXPECT_EQ(splash->phase(), SceneSplash::kWaitingForLayout);
  EXPECT_EQ(splash->deviceLayout(), nullptr);
  visitAt(1001);
  EXPECT_EQ(splash->phase(), SceneSplash::kWaitingForVersion);
  ASSERT_NE(splash->deviceLayout(), nullptr);
  EXPECT_EQ(splash->deviceLayout(), UIConfig::sharedDict());

  UIConfig::versionUrl = server.url("/version");
  visitAt(2000);
  EXPECT_EQ(SceneManager::singleton()->scene(), splash);
  visitAt(2001);
  EXPECT_EQ(SceneManager::singleton()->scene(), SceneLogin::singleton());
  EXPECT_EQ(SceneManager::singleton()->previousScene(), splash);
  visitAt(5000);
  visitAt(9000);
  waitForVersion(1);
  EXPECT_EQ(SceneLogin::singleton()->m_nCurCode, 1);
  std::vector<platform::testing::LoopbackServer::Request> requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  long long minute = clock.epochSeconds() / 60;
  EXPECT_EQ(requests[0].target, "/version?v=" + std::to_string(minute));
  // An empty form after the splash presses start once, which registers.
  ASSERT_NE(WRegister::existing(), nullptr);
  EXPECT_TRUE(WRegister::existing()->isVisible());
  EXPECT_EQ(WRegister::existing()->accountField()->getInputText().substr(0, 1), "K");
  EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown()) << "no launch arguments, no login";

  // Coming back with launch arguments on another scene logs in again.
  host->commands.clear();
  AppDelegate app;
  AppDelegate::setArgs("user|pass|nick|0|100|x");
  app.onBackground();
  EXPECT_FALSE(platform::Director::shared().isAnimating());
  app.onForeground();
  EXPECT_TRUE(platform::Director::shared().isAnimating());
  EXPECT_EQ(SceneLogin::singleton()->m_pLogin->getUserID(), "user");
  EXPECT_TRUE(CommonLayout::singleton()->isWaitingShown()) << "the filled form logs in";
  EXPECT_EQ(CommonLayout::singleton()->m_pWaiting->shownText(), "正在登录，请稍候...");
  CommonLayout::singleton()->hideWaiting();
  EXPECT_EQ(SceneLogin::singleton()->pauseCount(), GameScene::kPauseFrames);
  EXPECT_EQ(AppDelegate::getArgs(), "") << "the login scene's open took the arguments";
  app.onForeground();
  EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown()) << "without arguments only the sound resumes";
}

}  // namespace
