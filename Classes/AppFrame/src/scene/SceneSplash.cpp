#include "AppFrame/scene/SceneSplash.h"

#include "AppFrame/bridge/StatisticalData.h"
#include "AppFrame/config/UIConfig.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "ClientCore/app/AppDelegate.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/time/TimeManager.h"
#include "Platform/actions/ColorActions.h"
#include "Platform/core/Clock.h"
#include "Platform/core/Log.h"
#include "Platform/http/HttpClient.h"
#include "Platform/render/LabelTTF.h"
#include "Platform/render/Sprite.h"
#include "Platform/scene/Director.h"
#include "VKControls/base/VBaseSprite.h"
#include "VKControls/base/VSpriteEngine.h"
#include "VKControls/windows/VWindow.h"

namespace {

constexpr const char* kSplashPicture = "pic/splash.jpg";
constexpr int kSecondsPerMinute = 60;

}  // namespace

SceneSplash* SceneSplash::singleton() {
  // The reference from new is the scene's own, kept for the process: the
  // foreground handler compares the current scene with it.
  static SceneSplash* scene = [] {
    auto* made = new SceneSplash();
    if (!made->init()) {
      platform::Log::write("the splash scene could not be built");
    }
    return made;
  }();
  return scene;
}

bool SceneSplash::init() {
  if (!GameScene::init()) {
    return false;
  }
  setName("splash");
  addSplashPicture();
  // The answer is not used; the host only hears that the client started.
  AppDelegate::getNetState();
  m_pStatus = platform::LabelTTF::create("", "sans", kStatusFontSize);
  if (m_pStatus != nullptr) {
    m_pStatus->setPosition(platform::Director::shared().designSize().width / 2, kStatusLabelY);
    addChild(m_pStatus);
  }
  m_nPhase = kWaitingForLayout;
  StatisticalData::singeton()->recordDevStart();
  return true;
}

void SceneSplash::addSplashPicture() {
  platform::Sprite* splash = platform::Sprite::create(kSplashPicture);
  if (splash == nullptr) {
    return;
  }
  platform::Size design = platform::Director::shared().designSize();
  splash->setPosition(design.width / 2, design.height / 2);
  splash->setScaleX(VWindow::getFitScreenRateX());
  splash->setScaleY(VWindow::getFitScreenRateY());
  splash->setOpacity(0);
  splash->runAction(platform::FadeIn::create(kFadeInSeconds));
  addChild(splash, 0);
}

void SceneSplash::readConfig() { m_pDeviceLayout = UIConfig::sharedDict(); }

void SceneSplash::visit() {
  VSpriteEngine::singleton()->update();
  GameScene::visit();
  stepPhase();
  VSpriteEngine::singleton()->visit();
  VSpriteEngine::singleton()->dead();
}

void SceneSplash::stepPhase() {
  unsigned now = TimeManager::singleton()->RunTick();
  if (m_nPhase == kWaitingForLayout) {
    if (now > kLayoutAfterMs) {
      UIConfig::singeton();
      readConfig();
      m_nPhase = kWaitingForVersion;
    }
    return;
  }
  if (m_nPhase == kWaitingForVersion && now > kVersionAfterMs) {
    m_nPhase = kDone;
    requestVersionAndLeave();
  }
}

std::string SceneSplash::versionRequestUrl() {
  long long minute = platform::Clock::current().epochSeconds() / kSecondsPerMinute;
  return UIConfig::versionUrl + "?v=" + std::to_string(minute);
}

void SceneSplash::requestVersionAndLeave() {
  SceneLogin* login = SceneLogin::singleton();
  platform::HttpClient::shared().get(versionRequestUrl(), "version",
                                     platform::HttpCallback(login, &SceneLogin::onHttpRequestCompleted));
  std::string args = AppDelegate::getArgs();
  SceneManager::singleton()->changeScene(login);
  if (!args.empty() && !UIConfig::autoLogin) {
    login->m_pLogin->onBtnStartClicked(login->m_pLogin->startButton(), {});
  }
}
