/*
 * Checks how a frame size becomes a design size with scale rates, how the launch text travels from
 * the host or another app into a login, and what the device operations answer. The launch text is
 * static state that outlives an AppDelegate, so the launch tests set it before they rely on it.
 * Which scene is current decides whether launch arguments wait in that text or start a login at
 * once.
 */
#include "AppFrame/dialogs/WWaiting.h"
#include "ClientCore/app/AppDelegate.h"

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "AppFrame/scene/SceneSplash.h"
#include "AppFrame/support/AppTestEnvironment.h"
#include "ClientCore/app/SceneManager.h"
#include "GAME/table/SceneGame.h"

namespace {

using apptest::AppTestEnvironment;

// The design width stays 960 while the height follows width divided by height. Two cases sit
// exactly on a limit: 1400x1000 is 1.4 and already gives 640, and 1310x800 is 1.6375 and already
// gives 540. Frames without a height must give 540 as well.
TEST(AppDelegateScreenTest, DesignHeightAndFitRatesFollowTheFrame) {
  struct Case {
    float width, height;
    float designHeight;
  };
  const Case cases[] = {
      {1024, 768, 720}, {1280, 800, 640}, {1920, 1080, 540}, {1400, 1000, 640},
      {1310, 800, 540}, {0, 0, 540},      {1280, 0, 540},
  };
  for (const Case& c : cases) {
    AppDelegate::ScreenFit fit = AppDelegate::screenFitFor({c.width, c.height});
    EXPECT_EQ(fit.design.width, 960) << c.width << "x" << c.height;
    EXPECT_EQ(fit.design.height, c.designHeight) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(fit.rateX, 1.0f);
    EXPECT_FLOAT_EQ(fit.rateY, c.designHeight / 540);
  }
  // 1024x768 has the design height 720, and 720 / 540 is 1.3333.
  EXPECT_NEAR(AppDelegate::screenFitFor({1024, 768}).rateY, 1.3333, 1e-4);
}

class LaunchArgsTest : public AppTestEnvironment {};

TEST_F(LaunchArgsTest, StoredTextWinsOverTheHostsStartParameters) {
  AppDelegate::setArgs("");
  start("38zeb", {1280, 720}, "host|params");
  EXPECT_EQ(AppDelegate::getArgs(), "host|params");
  AppDelegate::setArgs("mine|secret");
  EXPECT_EQ(AppDelegate::getArgs(), "mine|secret");
  AppDelegate::setArgs("");
  start("38zeb", {1280, 720});
  EXPECT_EQ(AppDelegate::getArgs(), "");
}

TEST_F(LaunchArgsTest, StartByAnotherAppNeedsSixParts) {
  AppDelegate app;
  AppDelegate::setArgs("");
  // On the splash scene the arguments wait for the login scene.
  SceneManager::singleton()->changeScene(SceneSplash::singleton());
  // Five parts are one too few, so the stored text must stay as it was.
  app.launchedFromOtherApp("a&b&c&d&e");
  EXPECT_EQ(AppDelegate::getArgs(), "");
  // Only the first and the third part are decoded.
  app.launchedFromOtherApp("us%40er&p%41ss&n%C3%A9&3&500&x");
  // The second part keeps its %41, which would read A if it were decoded. The six parts are joined
  // again with bars in place of ampersands.
  EXPECT_EQ(AppDelegate::getArgs(), "us@er|p%41ss|né|3|500|x");
  EXPECT_EQ(SceneManager::singleton()->scene(), SceneSplash::singleton());

  // Anywhere else they start a fresh login, which takes them.
  SceneManager::singleton()->changeScene(SceneGame::singleton());
  // Takes down a waiting notice of earlier steps before the launch that is expected to show its
  // own.
  CommonLayout::singleton()->hideWaiting();
  app.launchedFromOtherApp("a&b&c&d&e&f");
  EXPECT_EQ(WLogin::shared()->getUserID(), "a");
  EXPECT_EQ(WLogin::shared()->getPassword(), "b");
  EXPECT_EQ(CommonLayout::singleton()->m_pWaiting->shownText(), "正在登录，请稍候...") << "the start press logs in";
  EXPECT_EQ(SceneManager::singleton()->scene(), SceneLogin::singleton());
  EXPECT_EQ(AppDelegate::getArgs(), "");
}

TEST_F(LaunchArgsTest, DeviceOperationsGiveSafeValues) {
  EXPECT_EQ(AppDelegate::getChannelName(), "38zeb");
  EXPECT_FALSE(AppDelegate::getIMEI().empty());
  EXPECT_EQ(AppDelegate::getIMSI(), "");
  EXPECT_FALSE(AppDelegate::openUrl("file:///etc/passwd"));
  EXPECT_FALSE(AppDelegate::openUrl("javascript:alert(1)"));
  EXPECT_TRUE(AppDelegate::openUrl("https://example.org/page"));
  // The one recorded opening is the https page, so the file and javascript addresses did not reach
  // the host.
  ASSERT_EQ(host->opened.size(), 1u);
  EXPECT_FALSE(AppDelegate::startDownload("t", "n", "ftp://example.org/app.apk"));
  EXPECT_FALSE(AppDelegate::openApp("game", "pkg", "file:///tmp/app.apk", "user|secret"));
}

}  // namespace
