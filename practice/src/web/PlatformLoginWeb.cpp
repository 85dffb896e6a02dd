#include "PlatformLoginWeb.h"

#include <cstdio>

#include "Signature.h"
#include "WebReplies.h"

namespace practice {
namespace {

struct PlatformRoute {
  PlatformLoginWeb::Platform platform;
  const char* path;
  const char* channel;    // the channel text the client sends
  const char* userParam;  // the parameter naming the platform's user
  const char* appParam;   // the parameter naming the application
  const char* prefix;     // of the service account
  const char* nickname;
};

constexpr PlatformRoute kRoutes[] = {
    {PlatformLoginWeb::Platform::qihoo, "/pay/360/wap/getauth.aspx", "360apk", "code", "appkey", "360_", "360玩家"},
    {PlatformLoginWeb::Platform::baidu, "/pay/baidu/wapv1/getauth.aspx", "baidu", "code", "appid", "bd_", "百度玩家"},
    {PlatformLoginWeb::Platform::qifan, "/pay/qifan/getacc.aspx", "qifan", "userid", "appid", "qf_", "起凡玩家"},
    {PlatformLoginWeb::Platform::andGame, "/pay/andgame/wap/getacc.aspx", "andgame", "userid", "appid", "ag_",
     "和游戏玩家"},
};

const PlatformRoute& routeOf(PlatformLoginWeb::Platform platform) {
  for (const PlatformRoute& route : kRoutes) {
    if (route.platform == platform) {
      return route;
    }
  }
  return kRoutes[0];
}

}  // namespace

void PlatformLoginWeb::install(PracticeService& service) {
  service_ = &service;
  accounts_ = std::make_unique<Accounts>(service.store());
  for (const PlatformRoute& route : kRoutes) {
    Platform platform = route.platform;
    service.web().get(route.path, [this, platform](const WebRequest& request) { return login(platform, request); });
  }
}

WebReply PlatformLoginWeb::login(Platform platform, const WebRequest& request) {
  const PlatformRoute& route = routeOf(platform);
  std::string user = request.param(route.userParam);
  if (user.empty() || request.param(route.appParam).empty()) {
    return failureReply("平台登录信息不完整，请重新登录。");
  }
  if (request.param("channel") != route.channel || (platform == Platform::andGame && request.param("p").empty())) {
    return failureReply("平台登录参数错误。");
  }
  std::optional<Grant> granted = grant(platform, user, request.param("regMac"));
  if (!granted) {
    return failureReply("平台账号创建失败，请稍候再试。");
  }
  const std::string& account = granted->account.account;
  switch (platform) {
    case Platform::qihoo: {
      std::string accessToken = randomHex(service_->random(), kTokenLength);
      return fieldsReply({"1", account, granted->token, granted->platformUser, granted->account.nickname, "",
                          accessToken, "", "", ""});
    }
    case Platform::baidu:
      return fieldsReply({"1", account, granted->token, granted->platformUser});
    case Platform::qifan:
    case Platform::andGame:
      break;
  }
  return fieldsReply({"1", account, granted->token});
}

std::optional<PlatformLoginWeb::Grant> PlatformLoginWeb::grant(Platform platform, const std::string& platformUser,
                                                               const std::string& device) {
  const PlatformRoute& route = routeOf(platform);
  std::string hashed = md5Hex(std::string(route.prefix) + platformUser).substr(0, kAccountHashLength);
  std::string name = route.prefix + hashed;
  std::optional<Account> account = accounts_->byName(name);
  if (!account) {
    // No password of its own: only a token of this platform opens it.
    NewAccount fields{name, md5Hex(randomHex(service_->random(), kTokenLength)), route.nickname + hashed.substr(0, 4),
                      0, service_->clock().epochSeconds()};
    account = accounts_->create(fields);
  }
  if (!account) {
    return std::nullopt;
  }
  Grant granted{*account, randomHex(service_->random(), kTokenLength), hashed};
  if (!accounts_->setPlatformToken(account->id, granted.token)) {
    return std::nullopt;
  }
  accounts_->rememberDevice(account->id, device);
  std::fprintf(stderr, "web services: platform login of account %lld\n", static_cast<long long>(account->id));
  return granted;
}

}  // namespace practice
