#include "ClientCore/app/HostBridge.h"

#include <json/json.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <memory>
#include <thread>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "ClientCore/app/AppDelegate.h"
#include "ClientCore/app/KitRequest.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/time/TimeManager.h"
#include "Platform/core/FrameQueue.h"
#include "Platform/core/Log.h"
#include "ShopRewards/payment/WShop.h"
#include "VKControls/base/VBaseSprite.h"

namespace {

constexpr const char* kSmsPayWaiting = "正在充值，请勿离开...";
constexpr const char* kSmsPayTimeout =
    "充值超时，请检查您是否具有短信支付功能。若确定您可以短信支付，请不要离开游戏，等待1-"
    "3分钟以便充值成功时能正确到账。";
constexpr std::size_t kShortestPushId = 2;

// The work a timed sprite runs when its life ends. The sprite holds its
// target weakly, so the work holds itself until it has run.
class DelayedWork : public platform::Object {
 public:
  explicit DelayedWork(std::function<void()> work) : work_(std::move(work)) {}

  void arm(int delayMs) {
    self_ = platform::Ref<DelayedWork>::adopt(this);
    VBaseSprite* sprite = VBaseSprite::create();
    if (sprite == nullptr) {
      self_.reset();
      return;
    }
    sprite->setLifeLen(delayMs);
    sprite->setOnDead(this, &DelayedWork::fire);
  }

 private:
  void fire(VControl*) {
    platform::Ref<DelayedWork> keep = std::move(self_);
    if (work_) {
      work_();
    }
  }

  std::function<void()> work_;
  platform::Ref<DelayedWork> self_;
};

WLogin* loginWindow() { return SceneLogin::singleton()->m_pLogin.get(); }

WShop* shop() { return CommonLayout::singleton()->m_pShop.get(); }

bool isLoginScene() { return SceneManager::singleton()->scene() == SceneLogin::singleton(); }

std::thread::id& frameThread() {
  static std::thread::id id;
  return id;
}

}  // namespace

HostBridge* HostBridge::installShared() {
  static HostBridge* bridge = new HostBridge();
  // Installed at launch, on the frame thread.
  frameThread() = std::this_thread::get_id();
  platform::HostEntries::install(bridge);
  return bridge;
}

std::string HostBridge::answerOnFrame(std::function<std::string()> read, std::string fallback) {
  if (std::this_thread::get_id() == frameThread()) {
    return read();
  }
  auto answer = std::make_shared<std::promise<std::string>>();
  std::future<std::string> waiting = answer->get_future();
  onNextFrame([answer, read = std::move(read)] { answer->set_value(read()); });
  if (waiting.wait_for(std::chrono::milliseconds(kLongestGetterWaitMs)) != std::future_status::ready) {
    return fallback;
  }
  return waiting.get();
}

void HostBridge::onNextFrame(std::function<void()> work) { platform::FrameQueue::shared().post(std::move(work)); }

void HostBridge::afterDelay(int delayMs, std::function<void()> work) {
  onNextFrame([delayMs, work = std::move(work)]() mutable { (new DelayedWork(std::move(work)))->arm(delayMs); });
}

void HostBridge::nativeLogin(const std::string& launchText) { AppDelegate::setArgs(launchText.c_str()); }

std::string HostBridge::getAccessToken360() {
  return answerOnFrame([] { return loginWindow()->m_sAccessToken360; }, "");
}

std::string HostBridge::getQihooUserId() {
  return answerOnFrame([] { return loginWindow()->m_sQihooUserId; }, "");
}

std::string HostBridge::gameAccount() {
  return answerOnFrame(
      [] {
        Player* myself = PlayerManager::Singleton()->Myself();
        return std::string(myself != nullptr ? myself->m_User.m_sAccount : "");
      },
      "");
}

int HostBridge::gameID() { return kGameId; }

int HostBridge::getGameID() { return kGameId; }

long long HostBridge::gameChrId() {
  std::string id = answerOnFrame(
      [] {
        Player* myself = PlayerManager::Singleton()->Myself();
        return std::to_string(myself != nullptr ? myself->m_dwChrDBID : 0);
      },
      "0");
  return std::atoll(id.c_str());
}

void HostBridge::backLogin() {
  onNextFrame([] {
    WLogin* login = loginWindow();
    login->m_bConnected = false;
    login->m_dwLoginTick = TimeManager::singleton()->RunTick();
    NetManager::Singleton()->Close();
  });
}

void HostBridge::setGameVolume(int volume) {
  onNextFrame([volume] {
    UIConfig::setBgmVolumn(static_cast<float>(volume));
    UIConfig::setEffectsVolumn(static_cast<float>(volume));
  });
}

void HostBridge::onGameResume() {
  onNextFrame([] {
    if (isLoginScene()) {
      return;
    }
    (new DelayedWork([] { CommonLayout::singleton()->onGameResume(); }))->arm(kResumeDelayMs);
  });
}

void HostBridge::payResponse(const std::string& result) {
  int code = std::atoi(result.c_str());
  onNextFrame([code] {
    shop()->m_nPayResult = code;
    (new DelayedWork([] { shop()->onPayResponse(); }))->arm(kPayResultDelayMs);
  });
}

void HostBridge::smsPayStart() {
  onNextFrame([] {
    CommonLayout::singleton()->showWaiting(kSmsPayWaiting, true);
    WLogin* login = loginWindow();
    login->m_dwSmsPayStart = TimeManager::singleton()->RunTick();
    // 0 means "none pending": a start at tick 0 is moved to 1.
    if (login->m_dwSmsPayStart == 0) {
      login->m_dwSmsPayStart = 1;
    }
    login->m_sSmsPayText = kSmsPayTimeout;
    // The time-out belongs to this start: it says nothing once the payment
    // has ended, nor during a later payment started within the minute.
    std::uint32_t start = login->m_dwSmsPayStart;
    (new DelayedWork([start] {
      if (loginWindow()->m_dwSmsPayStart == start) {
        loginWindow()->onSmsPayEnd();
      }
    }))->arm(kSmsPayTimeoutMs);
  });
}

void HostBridge::smsPayEnd(const std::string& result) {
  onNextFrame([result] {
    WLogin* login = loginWindow();
    login->m_dwSmsPayStart = 0;
    login->m_sSmsPayText = result;
    (new DelayedWork([] { loginWindow()->onSmsPayEnd(); }))->arm(kSmsPayEndDelayMs);
  });
}

void HostBridge::smsCMCCAuthCode(const std::string& code) {
  if (code.empty()) {
    return;
  }
  onNextFrame([code] {
    shop()->m_sCMCCAuthCode = code;
    (new DelayedWork([] { shop()->setCMCCAuthCode(); }))->arm(kAuthCodeDelayMs);
  });
}

void HostBridge::setPushUserId(const std::string& registrationId, const std::string& channel) {
  if (registrationId.size() < kShortestPushId) {
    return;
  }
  onNextFrame([registrationId, channel] {
    loginWindow()->m_sPushRegId = registrationId;
    loginWindow()->m_sPushChannel = channel;
    (new DelayedWork([] { loginWindow()->sendPushBind(); }))->arm(kPushBindDelayMs);
  });
}

void HostBridge::loginRequest360(const std::string& code, const std::string& appKey) {
  onNextFrame([code, appKey] {
    loginWindow()->m_sLoginArgA = code;
    loginWindow()->m_sLoginArgB = appKey;
    (new DelayedWork([] { loginWindow()->on360Login(); }))->arm(kQuickLoginDelayMs);
  });
}

void HostBridge::loginRequestBaidu(const std::string& appId, const std::string& code) {
  onNextFrame([appId, code] {
    loginWindow()->m_sLoginArgA = code;
    loginWindow()->m_sLoginArgB = appId;
    (new DelayedWork([] { loginWindow()->onBaiduLogin(); }))->arm(kQuickLoginDelayMs);
  });
}

void HostBridge::loginRequestQifan(const std::string& userId, const std::string& appId) {
  onNextFrame([userId, appId] {
    loginWindow()->m_sLoginArgA = userId;
    loginWindow()->m_sLoginArgB = appId;
    (new DelayedWork([] { loginWindow()->onQifanLogin(); }))->arm(kPlatformLoginDelayMs);
  });
}

void HostBridge::loginRequestAndGame(const std::string& value, const std::string& userId) {
  onNextFrame([value, userId] {
    loginWindow()->m_sLoginArgA = value;
    loginWindow()->m_sLoginArgB = userId;
    (new DelayedWork([] { loginWindow()->onAndGameLogin(); }))->arm(kPlatformLoginDelayMs);
  });
}

void HostBridge::onShareToQQComplete(const std::string& result) {
  if (result == "1") {
    afterDelay(kShareAwardDelayMs, [] { loginWindow()->onGetShareAward(); });
  }
}

void HostBridge::shareResponse(const std::string& result) {
  if (result == "1") {
    afterDelay(kShareAwardDelayMs, [] { loginWindow()->onGetShareAward(); });
  }
}

int HostBridge::onSDKRequest(const std::string& json) {
  std::optional<KitRequest> request = KitRequest::parse(json);
  if (!request || !request->isKnownCommand()) {
    return 0;
  }
  onNextFrame([request = *request] { request.run(); });
  return 1;
}
