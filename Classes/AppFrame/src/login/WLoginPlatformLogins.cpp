// The login window's platform logins: the platform's two values are traded
// with the service's web server for an account of the service and a token,
// and the token then stands in for the password digest of the login.
#include <string>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "ClientCore/app/AppDelegate.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/protocol/LoginMessages.h"
#include "ClientCore/text/SignedRequest.h"
#include "ClientCore/text/SplitReply.h"
#include "Platform/core/Log.h"
#include "Platform/http/HttpClient.h"
#include "Platform/storage/Deployment.h"

namespace {

constexpr const char* kLoggingInText = "正在登录，请稍候...";
constexpr const char* kNoRandom = "000000";
// Upper bound handed to SignedRequest::url(); when no address comes back, sendPlatformLogin logs
// the tag and sends nothing.
constexpr std::size_t kLongestUrl = 4096;
// Checked by send360Login for both values before the message is built, so an overlong value stops
// the send instead of going out cut.
constexpr std::size_t kMostPlatformValueBytes = 255;

// Fields a successful reply must carry, per platform.
constexpr std::size_t kQihooFields = 10;
constexpr std::size_t kBaiduFields = 4;
constexpr std::size_t kAccountFields = 3;
// A refusal needs its result and its message, fields 0 and 1.
constexpr std::size_t kFailureFields = 2;

// Index 1 has two meanings, decided by the result field: the account on success, the message on
// failure. The highest index read for a platform must stay below the count fieldsNeeded gives it:
// 6 under 10 for Qihoo, 3 under 4 for Baidu, 2 under 3 for the others.
enum ReplyField : std::size_t {
  kFieldResult = 0,
  kFieldAccount = 1,
  kFieldMessage = 1,
  kFieldToken = 2,
  kFieldPlatformUser = 3,
  kFieldQihooAccessToken = 6,
};

// The tag leaves with the request and comes back in the response, where it decides how many fields
// are required and which are kept. The placeholders of the format are matched by position, so a
// change to one must be mirrored in the add() calls of its login handler.
struct PlatformRoute {
  const char* tag;
  const char* format;  // relative to the web base
};

constexpr PlatformRoute kQihoo{"360",
                               "pay/360/wap/getauth.aspx?appkey=%s&code=%s&rnd=%s&channel=%s&regMac=%s&regVer=%d"
                               "&version=1"};
constexpr PlatformRoute kBaidu{"baidu",
                               "pay/baidu/wapv1/getauth.aspx?appid=%s&code=%s&rnd=%s&channel=%s&regMac=%s&regVer=%d"};
constexpr PlatformRoute kQifan{"qifan", "pay/qifan/getacc.aspx?appid=%s&userid=%s&channel=%s&regMac=%s&regVer=%d"};
constexpr PlatformRoute kAndGame{"andgame",
                                 "pay/andgame/wap/getacc.aspx?appid=%s&userid=%s&p=%s&channel=%s&regMac=%s&regVer=%d"};

// Qifan and AndGame share the last case, as does a tag that is not known here: result, account and
// token are enough.
std::size_t fieldsNeeded(const std::string& tag) {
  if (tag == kQihoo.tag) {
    return kQihooFields;
  }
  if (tag == kBaidu.tag) {
    return kBaiduFields;
  }
  return kAccountFields;
}

// Call this last: every format ends with regMac as text and regVer as a number, and these two
// values fill them in that order.
void addDevice(SignedRequest& request) { request.add(AppDelegate::getIMEI()).add(AppDelegate::getVersionBuild()); }

}  // namespace

bool WLogin::isPlatformLoginTag(const std::string& tag) {
  return tag == kQihoo.tag || tag == kBaidu.tag || tag == kQifan.tag || tag == kAndGame.tag;
}

// Starts the exchange and returns at once; the answer reaches SceneLogin through the callback. The
// waiting box goes up first, so each way out that leaves no request running has to take it down
// again.
void WLogin::sendPlatformLogin(const char* tag, const char* format, const SignedRequest& fields) {
  CommonLayout::singleton()->showWaiting(kLoggingInText, true);
  m_bLoggedIn = false;
  std::string base = platform::Deployment::shared().getOr("webBase", "");
  // The values are percent-encoded into the query; the address is never
  // logged, since the platform's values travel in it.
  std::optional<std::string> url = fields.url(base + format, "", kLongestUrl);
  if (!url) {
    platform::Log::write("the %s login address does not fit its format", tag);
    CommonLayout::singleton()->hideWaiting();
    return;
  }
  bool sent = platform::HttpClient::shared().get(
      *url, tag, platform::HttpCallback(SceneLogin::singleton(), &SceneLogin::onHttpRequestCompleted));
  if (!sent) {
    CommonLayout::singleton()->hideWaiting();
  }
}

void WLogin::on360Login(VControl*) {
  SignedRequest fields;
  // Argument B fills appkey and argument A fills code, hence the reversed order. Baidu's handler
  // does the same with appid and code.
  fields.add(m_sLoginArgB).add(m_sLoginArgA).add(kNoRandom).add("360apk");
  addDevice(fields);
  sendPlatformLogin(kQihoo.tag, kQihoo.format, fields);
}

void WLogin::onBaiduLogin(VControl*) {
  SignedRequest fields;
  fields.add(m_sLoginArgB).add(m_sLoginArgA).add(kNoRandom).add("baidu");
  addDevice(fields);
  sendPlatformLogin(kBaidu.tag, kBaidu.format, fields);
}

void WLogin::onQifanLogin(VControl*) {
  SignedRequest fields;
  fields.add(m_sLoginArgB).add(m_sLoginArgA).add("qifan");
  addDevice(fields);
  sendPlatformLogin(kQifan.tag, kQifan.format, fields);
}

void WLogin::onAndGameLogin(VControl*) {
  SignedRequest fields;
  // The appid is a fixed "2" here, which moves argument B to userid and argument A to p. In the
  // Qifan call B is the appid and A the userid.
  fields.add("2").add(m_sLoginArgB).add(m_sLoginArgA).add("andgame");
  addDevice(fields);
  sendPlatformLogin(kAndGame.tag, kAndGame.format, fields);
}

void WLogin::onPlatformLoginReply(const platform::HttpResponse& response) {
  if (!response.succeeded()) {
    platform::Log::write("获取最新%s失败，错误码：%d，信息：%zu bytes", response.tag.c_str(), response.status,
                         response.body.size());
    // A failed exchange would otherwise leave the modal box up until the
    // player gave up: the player may start again at once.
    CommonLayout::singleton()->hideWaiting();
    return;
  }
  SplitReply reply(response.body);
  bool success = reply.field(kFieldResult) == "1";
  // A Baidu reply that starts with "1" but has three fields falls short of four, so the raw body
  // is shown below. A reply of "0" and a message meets the two needed, and its field 1 is shown.
  std::size_t needed = success ? fieldsNeeded(response.tag) : kFailureFields;
  if (reply.count() < needed || !success) {
    CommonLayout::singleton()->hideWaiting();
    std::string message = reply.count() < needed ? response.body : reply.field(kFieldMessage);
    CommonLayout::singleton()->m_pMsgBox->showMsg(message.c_str(), true, false);
    return;
  }
  // Account and token must be in place before onLoginClick, which can run onLogin within the same
  // call; in a platform build onLogin takes the token as the password and refuses an empty one.
  setAccountText(reply.field(kFieldAccount));
  m_sToken = reply.field(kFieldToken);
  if (response.tag == kQihoo.tag) {
    m_sQihooUserId = reply.field(kFieldPlatformUser);
    m_sAccessToken360 = reply.field(kFieldQihooAccessToken);
  } else if (response.tag == kBaidu.tag) {
    // Baidu's user id goes into the same member as Qihoo's. The other platforms leave both members
    // as they were.
    m_sQihooUserId = reply.field(kFieldPlatformUser);
  }
  onLoginClick(loginButton(), {});
}

void WLogin::send360Login() {
  if (m_sLoginArgA.size() > kMostPlatformValueBytes || m_sLoginArgB.size() > kMostPlatformValueBytes) {
    platform::Log::write("the platform values are too long for the mobile data message");
    return;
  }
  Packets::CSMobileData request;
  request.m_btKind = Packets::CSMobileData::kKindPlatformLogin;
  // A goes in before B. If either does not fit, nothing is sent, so a message with half the pair
  // never leaves.
  if (request.appendText(m_sLoginArgA.c_str()) && request.appendText(m_sLoginArgB.c_str())) {
    NetManager::SendPacket(&request);
  }
}
