#include "ClientCore/app/AppDelegate.h"

#include <mutex>
#include <vector>

#include "AppFrame/config/ScreenShape.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "AppFrame/scene/SceneSplash.h"
#include "ClientCore/app/HostBridge.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/protocol/CommonPackets.h"
#include "ClientCore/text/StringUtils.h"
#include "GAME/messages/GamePackets.h"
#include "Platform/core/Clock.h"
#include "Platform/core/Log.h"
#include "Platform/core/Random.h"
#include "Platform/host/Host.h"
#include "Platform/http/HttpClient.h"
#include "Platform/scene/Director.h"
#include "VKControls/windows/VWindow.h"

namespace {

// Fewer parts than this in a start query carry no login.
constexpr std::size_t kFewestQueryParts = 6;
constexpr std::size_t kDecodedQueryPart = 2;

struct LaunchArgs {
  std::mutex mutex;
  std::string text;
};

LaunchArgs& launchArgs() {
  static LaunchArgs args;
  return args;
}

bool isWebAddress(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }

}  // namespace

platform::Application* platform::createApplication() { return new AppDelegate(); }

AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate() = default;

AppDelegate* AppDelegate::shared() { return static_cast<AppDelegate*>(platform::Application::shared()); }

AppDelegate::ScreenFit AppDelegate::screenFitFor(platform::Size frame) {
  ScreenFit fit;
  fit.design = {kDesignWidth, kBaseDesignHeight};
  if (frame.width > 0 && frame.height > 0) {
    fit.design.height = static_cast<float>(designHeightOf(screenShapeOf(frame.width, frame.height)));
  }
  if (fit.design.width <= 0) {
    fit.design.width = kDesignWidth;
  }
  if (fit.design.height <= 0) {
    fit.design.height = kBaseDesignHeight;
  }
  fit.rateX = fit.design.width / kDesignWidth;
  fit.rateY = fit.design.height / kBaseDesignHeight;
  return fit;
}

void AppDelegate::applyScreenFit() {
  platform::Director& director = platform::Director::shared();
  ScreenFit fit = screenFitFor(director.frameSize());
  VWindow::setFitScreenRate(fit.rateX, fit.rateY);
  // Exact fit: the design area is stretched over the whole frame.
  director.setDesignResolution(fit.design);
}

bool AppDelegate::onLaunch() {
  // The desktop shows no pop-up notices for missing files and has one view
  // attached to the director already; the first two launch steps are there.
  HostBridge::installShared();
  applyScreenFit();
  platform::Director::shared().setAnimationInterval(kFrameInterval);
  platform::Random::seed(platform::Clock::current().epochSeconds());
  CommonPackets::init();
  GamePackets::init();
  SceneManager::singleton()->changeScene(SceneSplash::singleton());
  return true;
}

void AppDelegate::onBackground() {
  platform::Director::shared().stopAnimation();
  GameScene* scene = SceneManager::singleton()->scene();
  if (scene != nullptr) {
    scene->pauseSound();
  }
}

void AppDelegate::onForeground() {
  std::string args = getArgs();
  GameScene* current = SceneManager::singleton()->scene();
  if (!args.empty() && current != SceneSplash::singleton()) {
    restartLogin();
  }
  platform::Director::shared().startAnimation();
  current = SceneManager::singleton()->scene();
  if (current != nullptr) {
    current->resumeSound();
  }
}

void AppDelegate::restartLogin() {
  SceneLogin* login = SceneLogin::singleton();
  login->m_pLogin->setConnected(false);
  NetManager::Singleton()->Close();
  SceneManager::singleton()->changeScene(login);
  login->m_pLogin->onBtnStartClicked(login->m_pLogin->startButton(), {});
}

void AppDelegate::launchedFromOtherApp(const char* query) {
  std::vector<std::string> parts;
  split(query != nullptr ? query : "", "&", parts);
  if (parts.size() < kFewestQueryParts) {
    return;
  }
  std::string args = URLDecode(parts[0]);
  for (std::size_t i = 1; i < parts.size(); ++i) {
    args += "|";
    args += i == kDecodedQueryPart ? URLDecode(parts[i]) : parts[i];
  }
  setArgs(args.c_str());
  if (SceneManager::singleton()->scene() != SceneSplash::singleton()) {
    restartLogin();
  }
}

void AppDelegate::setArgs(const char* text) {
  LaunchArgs& args = launchArgs();
  std::lock_guard lock(args.mutex);
  args.text = text != nullptr ? text : "";
}

std::string AppDelegate::getArgs() {
  LaunchArgs& args = launchArgs();
  {
    std::lock_guard lock(args.mutex);
    if (!args.text.empty()) {
      return args.text;
    }
  }
  // The host is asked outside the lock: it may take its time.
  std::string fromHost = platform::Host::current().getStartParams();
  if (!fromHost.empty()) {
    std::lock_guard lock(args.mutex);
    args.text = fromHost;
  }
  return fromHost;
}

std::string AppDelegate::getChannelName() { return platform::Host::current().getChannelName(); }

std::string AppDelegate::getIMSI() { return platform::Host::current().getIMSI().value_or(""); }

std::string AppDelegate::getIMEI() { return platform::Host::current().getDeviceId().value_or(""); }

std::string AppDelegate::getProviderName() { return platform::Host::current().getProviderName(); }

std::string AppDelegate::getVersionName() { return platform::Host::current().getVersionName(); }

int AppDelegate::getVersionBuild() { return platform::Host::current().getVersionBuild(); }

float AppDelegate::getBatteryLevel() {
  constexpr float kPercent = 100.0f;
  return static_cast<float>(platform::Host::current().getBatteryLevel()) / kPercent;
}

int AppDelegate::getNetState() { return platform::Host::current().getNetType(); }

bool AppDelegate::sendSMS(const std::string& to, const std::string& text) {
  return platform::Host::current().sendSMS(to, text);
}

bool AppDelegate::callTel(const std::string& number) { return platform::Host::current().callTel(number); }

bool AppDelegate::openUrl(const std::string& url) {
  if (!isWebAddress(url)) {
    platform::Log::write("only web pages are opened; the address was refused");
    return false;
  }
  platform::Host::current().openUrl(url);
  return true;
}

bool AppDelegate::launchGameCenter(const std::string& text) { return platform::Host::current().startGameCenter(text); }

bool AppDelegate::canOpenApp(const std::string& package) { return platform::Host::current().checkApp(package) != 0; }

bool AppDelegate::startDownload(const std::string& title, const std::string& text, const std::string& url) {
  if (!isWebAddress(url)) {
    platform::Log::write("only web downloads are handed to the host; the address was refused");
    return false;
  }
  return platform::Host::current().startDownLoad(title, text, url);
}

void AppDelegate::UmengPageStart(const std::string& name) { platform::Host::current().onPageStart(name); }

void AppDelegate::UmengPageEnd(const std::string& name) { platform::Host::current().onPageEnd(name); }

void AppDelegate::createShortcut() { platform::Host::current().installShortcut(); }

void AppDelegate::setPasteboardText(const std::string& text) { platform::Host::current().setClipboardText(text); }

bool AppDelegate::openApp(const std::string& name, const std::string& package, const std::string& url,
                          const std::string& params) {
  // The parameters may carry a login and the address a query: neither is
  // logged.
  if (url.empty()) {
    platform::Log::write("启动应用:%s", name.c_str());
    return platform::Host::current().startOtherApp(package, "", params);
  }
  platform::Log::write("下载应用:%s...地址：%s", name.c_str(), platform::HttpClient::loggableAddress(url).c_str());
  return startDownload("应用下载", name, url);
}
