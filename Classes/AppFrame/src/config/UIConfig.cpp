#include "AppFrame/config/UIConfig.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "AppFrame/config/ListPlaceholders.h"
#include "AppFrame/config/ScreenShape.h"
#include "ClientCore/app/AppDelegate.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/text/CheckedFormat.h"
#include "Platform/audio/AudioEngine.h"
#include "Platform/core/Log.h"
#include "Platform/scene/Director.h"
#include "Platform/storage/Deployment.h"
#include "Platform/storage/UserDefault.h"
#include "VKControls/base/VControl.h"

bool UIConfig::autoReconnect = true;
bool UIConfig::playBgm = true;
bool UIConfig::playEffect = true;
float UIConfig::bgmVolumn = 0.5f;
float UIConfig::effectVolumn = 0.8f;
bool UIConfig::vibrat = true;
bool UIConfig::functionPrompt = true;
int UIConfig::sendBytes = 0;
int UIConfig::recvBytes = 0;
bool UIConfig::autoLogin = true;
int UIConfig::hintOutCard = 10;
int UIConfig::lastNoticeId = 0;
int UIConfig::lastNoticeTime = 0;
int UIConfig::lastShareNoticeTime = 0;
int UIConfig::nLastGameType = -1;
int UIConfig::versionBuild = 0;
int UIConfig::itemDescVersion = kShippedItemDescVersion;
int UIConfig::itemDescNewVersion = 0;
std::string UIConfig::versionName = "1.00";
std::string UIConfig::quickPayUrl;
std::string UIConfig::versionUrl;
std::string UIConfig::myName = "墨竹湾";
std::string UIConfig::homepage;
std::string UIConfig::noticeUrl;
std::string UIConfig::commonFileUrl;
std::string UIConfig::payMobileNum;
std::string UIConfig::company;
std::string UIConfig::channelName;
std::string UIConfig::channelCode;
std::string UIConfig::officialDownUrl;
std::string UIConfig::payList;
std::string UIConfig::targetSdkName;
bool UIConfig::hasOtherGame = false;
bool UIConfig::newSdk = false;
bool UIConfig::switchAccount = false;
bool UIConfig::useQuickPay = false;
int UIConfig::verType = 0;
bool UIConfig::keyboard = false;
bool UIConfig::launchGameCenter = false;
bool UIConfig::closeTheCasino = false;
bool UIConfig::closeRecommend = false;
bool UIConfig::auditing = false;
bool UIConfig::closeShare = false;
bool UIConfig::closeShareActivity = false;
bool UIConfig::closeLoginByRegion = false;

namespace {

constexpr int kNoShortcutVerType = 1;
constexpr int kCasinoClosedVerType = 3;

struct LoadedLists {
  platform::Ref<platform::Dictionary> config;
  platform::Ref<platform::Dictionary> layout;
  bool layoutTried = false;
};

LoadedLists& lists() {
  static LoadedLists loaded;
  return loaded;
}

struct NetCounters {
  unsigned sent = 0;
  unsigned received = 0;
};

NetCounters& lastCounters() {
  static NetCounters counters;
  return counters;
}

// Integer values of configuration texts are decimal; an empty text is 0.
int intOf(platform::Dictionary* section, const char* key) { return std::atoi(section->string(key).c_str()); }

bool boolTextOf(platform::Dictionary* section, const char* key) {
  std::string text = section->string(key);
  return !text.empty() && text != "0" && text != "false";
}

std::string keyWithGameId(const char* format) { return checkedFormatOf(format, UIConfig::kGameId).value_or(format); }

bool isOne(platform::Dictionary* config, const char* section, const char* key) {
  platform::Dictionary* found = config != nullptr ? config->dictionary(section) : nullptr;
  return found != nullptr && intOf(found, key) == 1;
}

}  // namespace

UIConfig* UIConfig::singeton() {
  static UIConfig* instance = nullptr;
  if (instance == nullptr) {
    setDefaults();
    instance = new UIConfig();
    loadSetupParams(instance);
  }
  return instance;
}

void UIConfig::setDefaults() {
  autoReconnect = true;
  playBgm = true;
  playEffect = true;
  bgmVolumn = 0.5f;
  effectVolumn = 0.8f;
  vibrat = true;
  functionPrompt = true;
  sendBytes = 0;
  recvBytes = 0;
  autoLogin = true;
  hintOutCard = 10;
  lastNoticeId = 0;
  lastNoticeTime = 0;
  lastShareNoticeTime = 0;
  nLastGameType = -1;
  versionBuild = 0;
  itemDescVersion = kShippedItemDescVersion;
  itemDescNewVersion = 0;
  versionName = "1.00";
  quickPayUrl.clear();
  versionUrl.clear();
  myName = "墨竹湾";
  homepage = platform::Deployment::shared().getOr("homepage", "");
  noticeUrl.clear();
  commonFileUrl.clear();
  payMobileNum.clear();
  company.clear();
  channelName.clear();
  channelCode.clear();
  officialDownUrl.clear();
  payList.clear();
  targetSdkName.clear();
  hasOtherGame = false;
  newSdk = false;
  switchAccount = false;
  useQuickPay = false;
  verType = 0;
  keyboard = false;
  launchGameCenter = false;
  closeTheCasino = false;
  closeRecommend = false;
  auditing = false;
  closeShare = false;
  closeShareActivity = false;
  closeLoginByRegion = false;
}

void UIConfig::loadSetupParams(UIConfig*) {
  readUserSettings();
  applyVolumes();
  versionBuild = AppDelegate::getVersionBuild();
  versionName = AppDelegate::getVersionName();
  platform::Dictionary* config = sharedConfig();
  platform::Dictionary* update = config != nullptr ? config->dictionary("update") : nullptr;
  if (update != nullptr) {
    readUpdateSection(update);
    platform::Dictionary* channel = channelSection(update);
    if (channel != nullptr) {
      readChannelSection(channel);
    }
  }
  applyLayoutSettings();
  askForShortcut();
  closeTheCasino = readBool("closeTheCasino", verType == kCasinoClosedVerType);
}

void UIConfig::readUserSettings() {
  autoReconnect = readBool("AutoReconnect", true);
  playBgm = readBool("PlayBgm", true);
  playEffect = readBool("PlayEffect", true);
  functionPrompt = readBool("FunctionPrompt", true);
  VControl::setEnableClickSound(playEffect);
  bgmVolumn = readFloat("BgmVolumn", 0.5f);
  effectVolumn = readFloat("EffectVolumn", 0.8f);
  autoLogin = readBool("AutoLogin", true);
  vibrat = readBool("Vibrat", true);
  recvBytes = readInt("RecvBytes", 0);
  sendBytes = readInt("SendBytes", 0);
  hintOutCard = readInt("hintOutCard", 10);
  lastNoticeId = readInt(keyWithGameId("lastNoticeId_%d").c_str(), 0);
  lastNoticeTime = readInt("lastNoticeTime", 0);
  payMobileNum = readStr("sPayMoblleNum", "");
  lastShareNoticeTime = readInt("lastShareNoticeTime", 0);
  nLastGameType = readInt("nLastGameType", -1);
  VControl::setEnableClickSound(playEffect);
  if (recvBytes < 0) {
    recvBytes = 0;
  }
  if (sendBytes < 0) {
    sendBytes = 0;
  }
}

void UIConfig::applyVolumes() {
  platform::AudioEngine::shared().setBackgroundMusicVolume(bgmVolumn);
  platform::AudioEngine::shared().setEffectsVolume(effectVolumn);
}

void UIConfig::readUpdateSection(platform::Dictionary* update) {
  officialDownUrl = update->string("officialDownUrl");
  commonFileUrl = update->string("commonFileUrl");
  company = update->string("company");
}

platform::Dictionary* UIConfig::channelSection(platform::Dictionary* update) {
  channelCode = AppDelegate::getChannelName();
  platform::Dictionary* channel = update->dictionary(channelCode);
  if (channel == nullptr) {
    platform::Log::write("渠道代码“%s”无独立版本配置，转换为：38zeb", channelCode.c_str());
    channelCode = kDefaultChannel;
    channel = update->dictionary(channelCode);
  }
  return channel;
}

void UIConfig::readChannelSection(platform::Dictionary* channel) {
  myName = channel->string("myName");
  versionUrl = channel->string("versionUrl");
  homepage = channel->string("homepage");
  noticeUrl = channel->string("noticeUrl");
  verType = intOf(channel, "verType");
  keyboard = boolTextOf(channel, "keyboard");
  launchGameCenter = intOf(channel, "launchGameCenter") == 1;
  channelName = channel->string("channelName");
  hasOtherGame = channel->dictionary("otherGame") != nullptr;
  newSdk = intOf(channel, "newsdk") != 0;
  switchAccount = intOf(channel, "swichAccount") != 0;
  useQuickPay = intOf(channel, "useQuickPay") != 0;
  targetSdkName = channel->string("targesdkname");
  closeShare = intOf(channel, "closeShare") == 1;
  if (verType == 0) {
    useQuickPay = true;
  }
  if (channel->contains("quickpayurl")) {
    quickPayUrl = channel->string("quickpayurl");
  } else {
    platform::Dictionary* config = sharedConfig();
    platform::Dictionary* quickpay = config != nullptr ? config->dictionary("quickpay") : nullptr;
    quickPayUrl = quickpay != nullptr ? quickpay->string("configurl") : "";
  }
}

void UIConfig::applyLayoutSettings() {
  // The navigation mode must be known before the first layout load, which
  // picks its folder by it.
  VControl::AllowNavigate = keyboard;
  platform::Dictionary* layout = sharedDict();
  platform::Dictionary* commonBox = layout != nullptr ? layout->dictionary("CommonBox") : nullptr;
  std::string scrollbar = commonBox != nullptr ? commonBox->string("scrollbarfile") : "";
  if (!scrollbar.empty()) {
    VControl::setScrollbarFile(scrollbar.c_str());
  }
}

void UIConfig::askForShortcut() {
  std::string key = keyWithGameId("Shortcut%d");
  if (verType == kNoShortcutVerType || readBool(key.c_str(), false)) {
    return;
  }
  writeBool(key.c_str(), true);
  flush();
  AppDelegate::createShortcut();
}

bool UIConfig::readBool(const char* key, bool fallback) {
  return platform::UserDefault::shared().getBoolForKey(key, fallback);
}

int UIConfig::readInt(const char* key, int fallback) {
  return platform::UserDefault::shared().getIntegerForKey(key, fallback);
}

float UIConfig::readFloat(const char* key, float fallback) {
  return platform::UserDefault::shared().getFloatForKey(key, fallback);
}

std::string UIConfig::readStr(const char* key, const std::string& fallback) {
  return platform::UserDefault::shared().getStringForKey(key, fallback);
}

void UIConfig::writeBool(const char* key, bool value) { platform::UserDefault::shared().setBoolForKey(key, value); }

void UIConfig::writeInt(const char* key, int value) { platform::UserDefault::shared().setIntegerForKey(key, value); }

void UIConfig::writeFloat(const char* key, float value) { platform::UserDefault::shared().setFloatForKey(key, value); }

void UIConfig::writeStr(const char* key, const std::string& value) {
  platform::UserDefault::shared().setStringForKey(key, value);
}

bool UIConfig::flush() { return platform::UserDefault::shared().flush(); }

int UIConfig::addBytes(int total, unsigned grown) {
  // A stored total stops at the largest int rather than wrapping negative.
  std::int64_t sum = static_cast<std::int64_t>(total) + grown;
  return static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
}

void UIConfig::saveNetBytes() {
  NetManager* net = NetManager::Singleton();
  unsigned sent = net->getSendBytes();
  unsigned received = net->getRecvBytes();
  NetCounters& last = lastCounters();
  // Unsigned differences stay right across a wrap of the counters.
  sendBytes = addBytes(sendBytes, sent - last.sent);
  recvBytes = addBytes(recvBytes, received - last.received);
  last.sent = sent;
  last.received = received;
  writeInt("SendBytes", sendBytes);
  writeInt("RecvBytes", recvBytes);
}

void UIConfig::setBgmVolumn(float volume) {
  singeton();
  bgmVolumn = volume;
  platform::AudioEngine::shared().setBackgroundMusicVolume(volume);
}

void UIConfig::setEffectsVolumn(float volume) {
  singeton();
  effectVolumn = volume;
  platform::AudioEngine::shared().setEffectsVolume(volume);
}

platform::Dictionary* UIConfig::sharedConfig() {
  LoadedLists& loaded = lists();
  if (!loaded.config) {
    loaded.config = readExpandedList(kConfigFile);
    if (!loaded.config) {
      platform::Log::write("the configuration list %s could not be read", kConfigFile);
    }
  }
  return loaded.config.get();
}

std::string UIConfig::layoutFileFor(double width, double height, bool navigate) {
  std::string name = layoutFileOf(screenShapeOf(width, height));
  return navigate ? kNavigateFolder + name : name;
}

platform::Dictionary* UIConfig::sharedDict() {
  LoadedLists& loaded = lists();
  if (loaded.layoutTried) {
    return loaded.layout.get();
  }
  loaded.layoutTried = true;
  platform::Size frame = platform::Director::shared().frameSize();
  std::string file = layoutFileFor(frame.width, frame.height, VControl::AllowNavigate);
  if (frame.width > 0 && frame.height > 0) {
    platform::Log::write("屏幕分辨率：%.0fX%.0f，比率：%f,配置文件：%s", frame.width, frame.height,
                         aspectRatioOf(frame.width, frame.height), file.c_str());
  }
  loaded.layout = readExpandedList(file.c_str());
  if (!loaded.layout) {
    platform::Log::write("the layout list %s could not be read", file.c_str());
  }
  return loaded.layout.get();
}

void UIConfig::discardLoadedLists() { lists() = LoadedLists(); }

bool UIConfig::isHaveMatch() { return isOne(sharedConfig(), "other", "haveMatch"); }

bool UIConfig::isHallTop() { return isOne(sharedConfig(), "other", "hallTop"); }
