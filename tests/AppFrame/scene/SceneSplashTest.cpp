#include "AppFrame/scene/SceneSplash.h"

#include "AppFrame/support/AppTestEnvironment.h"
#include "ClientCore/app/AppDelegate.h"
#include "ClientCore/app/SceneManager.h"
#include "Pending/SceneLogin.h"
#include "Pending/WLogin.h"
#include "Platform/http/HttpClient.h"
#include "Platform/support/LoopbackServer.h"

namespace {

using apptest::AppTestEnvironment;

class SceneSplashTest : public AppTestEnvironment {
 protected:
  void visitAt(std::uint64_t ms) {
    clock.advance(ms - clock.monotonicMs());
    SceneSplash::singleton()->visit();
  }

  void waitForAnswers(int wanted) {
    for (int round = 0; round < 100 && SceneLogin::singleton()->versionReplies < wanted; ++round) {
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
  int presses = WLogin::shared()->startPresses;
  int replies = SceneLogin::singleton()->versionReplies;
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
  waitForAnswers(replies + 1);
  EXPECT_EQ(SceneLogin::singleton()->versionReplies, replies + 1);
  std::vector<platform::testing::LoopbackServer::Request> requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  long long minute = clock.epochSeconds() / 60;
  EXPECT_EQ(requests[0].target, "/version?v=" + std::to_string(minute));
  EXPECT_EQ(SceneLogin::singleton()->m_pLogin->startPresses, presses) << "no launch arguments, no press";

  // Coming back with launch arguments on another scene logs in again.
  host->commands.clear();
  AppDelegate app;
  AppDelegate::setArgs("user|pass|nick|0|100|x");
  app.onBackground();
  EXPECT_FALSE(platform::Director::shared().isAnimating());
  app.onForeground();
  EXPECT_TRUE(platform::Director::shared().isAnimating());
  EXPECT_EQ(SceneLogin::singleton()->m_pLogin->startPresses, presses + 1);
  EXPECT_EQ(SceneLogin::singleton()->pauseCount(), GameScene::kPauseFrames);
  EXPECT_EQ(AppDelegate::getArgs(), "") << "the login scene's open took the arguments";
  app.onForeground();
  EXPECT_EQ(SceneLogin::singleton()->m_pLogin->startPresses, presses + 1) << "without arguments only the sound resumes";
}

}  // namespace
