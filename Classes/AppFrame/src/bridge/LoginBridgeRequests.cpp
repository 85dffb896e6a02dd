// The login window's requests that the host's results start: the push
// binding, the share award and the end of an SMS payment.
#include <vector>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/login/WLogin.h"
#include "ClientCore/app/AppDelegate.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/text/SignedRequest.h"
#include "ClientCore/text/StringUtils.h"
#include "Platform/core/Clock.h"
#include "Platform/core/Log.h"
#include "Platform/core/Random.h"
#include "Platform/http/HttpClient.h"
#include "Platform/storage/Deployment.h"
#include "ShopRewards/share/Share.h"
#include "ShopRewards/share/WShareActivity.h"

namespace {

constexpr int kGameId = 4;
constexpr int kPlatformCode = 2;
constexpr int kShareAwardKind = 2;
constexpr int kNonceBase = 100000;
constexpr int kNonceSpan = 900000;
constexpr std::size_t kLongestUrl = 10240;
constexpr const char* kShareAwardTag = "shareAward";
constexpr const char* kAwardAlreadyGiven = " 1";

std::string setting(const char* name) { return platform::Deployment::shared().getOr(name, ""); }

}  // namespace

void WLogin::sendPushBind() {
  Player* myself = PlayerManager::Singleton()->Myself();
  if (!m_bLoggedIn || myself == nullptr || myself->m_dwChrDBID == 0 || m_sPushRegId.empty()) {
    return;
  }
  long long now = platform::Clock::current().epochSeconds();
  SignedRequest request;
  request.add(static_cast<long long>(myself->m_dwChrDBID))
      .add(m_sPushRegId)
      .add(myself->m_User.m_nGold)
      .add(myself->m_User.m_nSilver)
      .add(m_sPushChannel)
      .add(kGameId)
      .add(UIConfig::versionBuild)
      .add(now);
  std::string signature = request.sign("", setting("pushBindKey"));
  std::optional<std::string> url = request.url(m_sPushBindUrl, signature, kLongestUrl);
  if (!url) {
    platform::Log::write("the push binding address does not fit its format");
    return;
  }
  platform::HttpClient::shared().get(*url, "pushBind", {});
}

void WLogin::onGetShareAward() {
  Share* share = Share::singleton();
  share->shareSuccess();
  if (!UIConfig::closeShareActivity && share->m_nSharePoint == Share::kWelfarePoint) {
    WShareActivity::shared()->httpRequest(WShareActivity::kClaimShareReward, false);
    return;
  }
  int gold = share->m_nAwardGold;
  int love = share->m_nAwardLove;
  if (gold < 1 && love < 1) {
    return;
  }
  Player* myself = PlayerManager::Singleton()->Myself();
  long long chrId = myself != nullptr ? myself->m_dwChrDBID : 0;
  std::string nonce = std::to_string(platform::Clock::current().epochSeconds()) + "_" +
                      std::to_string(platform::Random::next() % kNonceSpan + kNonceBase);
  SignedRequest request;
  request.add(kShareAwardKind).add(chrId).add(AppDelegate::getIMEI()).add(kGameId).add(kPlatformCode);
  request.add(nonce).add(gold).add(love);
  std::string signature = request.sign("|", setting("signingSecret"), true);
  std::optional<std::string> url = request.url(m_sShareAwardUrl, signature, kLongestUrl);
  if (!url) {
    platform::Log::write("the share award address does not fit its format");
    return;
  }
  platform::HttpClient::shared().get(*url, kShareAwardTag,
                                     platform::HttpCallback(this, &WLogin::onHttpGetShareAwardCompleted));
}

void WLogin::onHttpGetShareAwardCompleted(const platform::HttpResponse& response) {
  if (!response.succeeded()) {
    platform::Log::write("share award err：%d,标记：%s", response.status, response.tag.c_str());
    return;
  }
  std::vector<std::string> fields;
  split(response.body, "|", fields);
  if (fields.size() >= 2 && fields[0] != kAwardAlreadyGiven) {
    CommonLayout::singleton()->m_pMsgBox->showMsg(fields[1].c_str(), true, false);
  }
}

void WLogin::onSmsPayEnd() {
  CommonLayout::singleton()->hideWaiting();
  CommonLayout::singleton()->m_pMsgBox->showMsg(m_sSmsPayText.c_str(), true, false);
}
