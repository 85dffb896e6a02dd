/*
 * Answers the account requests of the web server and changes accounts through Accounts. Every
 * handler that takes parameters checks the signature first, then the form of the request, then the
 * account, and only then writes anything. Binding a phone by code takes two requests: phoneCode()
 * stores a code under the account id, and bindWithCode() uses it up. Codes and phone messages live
 * in memory only and are gone after a restart, while the push bindings have a table in the store.
 */
#include "AccountWeb.h"

#include <cctype>
#include <cstdio>

#include "../Gbk.h"
#include "../login/PhoneNumber.h"
#include "Signature.h"
#include "WebReplies.h"

namespace practice {
namespace {

// Limits the client's forms hold to, in GBK bytes.
constexpr std::size_t kShortestField = 6;
// Three Chinese characters take 6 bytes in GBK, the same as six letters, so one lower limit serves
// both.
constexpr std::size_t kLongestField = 20;
constexpr std::size_t kPhoneMessagesKept = 100;

// The `kind` each request must carry. It is part of the signed text as well, so a signature made
// for one kind does not fit a request with another.
enum RequestKind { kBindKind = 1, kCodeKind = 2, kByPhoneKind = 3, kBindWithCodeKind = 1001 };
constexpr int kDeviceKind = 0;
constexpr int kPlatform = 2;

bool fitsForm(const std::string& text) {
  std::size_t bytes = toGbk(text).size();
  return bytes >= kShortestField && bytes <= kLongestField && !hasControlCharacters(text);
}

}  // namespace

// Creates the push table before the paths are registered, so pushBind() finds it. The handlers
// hold `this`, so the module must outlive the web server's use of them.
void AccountWeb::install(PracticeService& service) {
  service_ = &service;
  secrets_ = secretsFrom(service.options());
  accounts_ = std::make_unique<Accounts>(service.store());
  service.store().execute(
      "CREATE TABLE IF NOT EXISTS push_bindings ("
      " account_id INTEGER PRIMARY KEY, reg_id TEXT NOT NULL, channel TEXT NOT NULL, build INTEGER, stamp INTEGER)");
  WebServer& web = service.web();
  web.get(kRegisterPath, [this](const WebRequest& request) { return registration(request); });
  web.get(kPasswordPagePath, [this](const WebRequest&) { return passwordPage(); });
  web.get(kPasswordByDevicePath, [this](const WebRequest& request) { return passwordByDevice(request); });
  web.get(kPasswordByPhonePath, [this](const WebRequest& request) { return passwordByPhone(request); });
  web.get(kBindPhonePath, [this](const WebRequest& request) { return bindPhone(request); });
  web.get(kPhoneCodePath, [this](const WebRequest& request) { return phoneCode(request); });
  web.get(kBindWithCodePath, [this](const WebRequest& request) { return bindWithCode(request); });
  web.get(kPushBindPath, [this](const WebRequest& request) { return pushBind(request); });
}

WebReply AccountWeb::registration(const WebRequest& request) {
  std::string account = request.param("account");
  std::string password = request.param("password");
  std::string nickname = request.param("nickname");
  // The parts are joined in exactly this form, with the fixed "0" and the empty fields at the end.
  // A change of order or separator here makes every registration fail the check.
  if (!signatureMatches(account + "|" + password + "|0||", secrets_.registration, request.param("auth"))) {
    return badSignatureReply(request);
  }
  if (!fitsForm(account)) {
    return failureReply("账号由6~12个字母数字或3~6个汉字构成。");
  }
  // Equal length in GBK and in the received text means single-byte characters: a Chinese character
  // takes two bytes in GBK but three in UTF-8, so a password with one is refused.
  if (!fitsForm(password) || toGbk(password).size() != password.size()) {
    return failureReply("密码由6~12个字母数字构成。");
  }
  if (!fitsForm(nickname)) {
    return failureReply("昵称由6~12个字母数字或3~6个汉字构成。");
  }
  // Only the digest of the password is handed on to be stored. Any `sex` other than "1", a missing
  // one included, becomes 0.
  NewAccount fields{account, md5Hex(password), nickname, request.param("sex") == "1" ? 1 : 0,
                    service_->clock().epochSeconds()};
  std::optional<Account> created = accounts_->create(fields);
  if (!created) {
    return failureReply("该账号已被注册，请换一个账号。");
  }
  // Noted for passwordByDevice(), which asks whether the account has used the device.
  accounts_->rememberDevice(created->id, request.param("mac"));
  std::fprintf(stderr, "web services: account %lld registered\n", static_cast<long long>(created->id));
  return fieldsReply({"1", "注册成功", std::to_string(created->id), region_});
}

WebReply AccountWeb::passwordPage() const {
  std::string body =
      "<!DOCTYPE html><html lang=\"zh\"><head><meta charset=\"utf-8\"><title>找回密码</title></head><body>"
      "<h1>找回密码</h1><p>练习场的密码可以在游戏里找回：通过本机找回，或者通过绑定的手机找回。</p></body></html>";
  return WebReply{200, body, "text/html; charset=utf-8"};
}

// Gives a new password in the reply itself, on the strength of the device having been used with
// the account. The old password is replaced at once.
WebReply AccountWeb::passwordByDevice(const WebRequest& request) {
  std::string account = request.param("account");
  std::string device = request.param("mac");
  std::string input = request.param("kind") + account + device + request.param("platform");
  if (!signatureMatches(input, secrets_.signing, request.param("auth"))) {
    return badSignatureReply(request);
  }
  // integerParam() gives an optional, and an empty one is unequal to every number. A value that
  // could not be read is therefore refused and not taken for kind 0.
  if (integerParam(request, "kind") != kDeviceKind || integerParam(request, "platform") != kPlatform) {
    return failureReply("请求参数错误。");
  }
  std::optional<Account> found = accounts_->byName(account);
  if (!found) {
    return failureReply("账号不存在，请检查输入是否有误。");
  }
  if (!accounts_->usedDevice(found->id, device)) {
    return failureReply("该账号没有在本机注册或登录过，无法通过本机找回密码。");
  }
  return successReply(resetPassword(*found));
}

// The new password goes to the bound phone and not into the reply. An account without a phone is
// refused before the numbers are compared, so an empty `phone` cannot match an empty binding.
WebReply AccountWeb::passwordByPhone(const WebRequest& request) {
  std::string account = request.param("account");
  if (!signatureMatches(request.param("kind") + account, secrets_.signing, request.param("auth"))) {
    return badSignatureReply(request);
  }
  if (integerParam(request, "kind") != kByPhoneKind) {
    return failureReply("请求参数错误。");
  }
  std::optional<Account> found = accounts_->byName(account);
  if (!found) {
    return failureReply("账号不存在，请检查输入是否有误。");
  }
  if (found->phone.empty()) {
    return failureReply("该账号没有绑定手机，无法通过手机找回密码。");
  }
  if (found->phone != request.param("phone")) {
    return failureReply("手机号码与账号绑定的号码不一致。");
  }
  // resetPassword() runs while the message is being built, so the old password has already stopped
  // working when the message is queued.
  sendToPhone(found->phone, "您的墨竹湾练习场新密码是：" + resetPassword(*found) + "，请登录后妥善保管。");
  return successReply("新密码已通过短信发送到您绑定的手机，请注意查收。");
}

// Binds directly, without a code. The phone number is part of the signed text here, so it cannot
// differ from the one that was signed.
WebReply AccountWeb::bindPhone(const WebRequest& request) {
  std::string account = request.param("account");
  std::string phone = request.param("phone");
  if (!signatureMatches(request.param("kind") + account + phone, secrets_.signing, request.param("auth"))) {
    return badSignatureReply(request);
  }
  if (integerParam(request, "kind") != kBindKind || !validPhoneNumber(phone)) {
    return failureReply("您输入的手机号码有误，请重新输入！");
  }
  std::optional<Account> found = accounts_->byName(account);
  if (!found) {
    return failureReply("账号不存在。");
  }
  if (!accounts_->bindPhone(found->id, phone)) {
    return failureReply("该手机号码已绑定其他账号。");
  }
  return successReply("手机绑定成功！");
}

WebReply AccountWeb::phoneCode(const WebRequest& request) {
  std::string account = request.param("account");
  std::string phone = request.param("phone");
  if (!signatureMatches(request.param("kind") + account, secrets_.signing, request.param("auth"))) {
    return badSignatureReply(request);
  }
  if (integerParam(request, "kind") != kCodeKind || !validPhoneNumber(phone)) {
    return failureReply("请输入正确的手机号码");
  }
  std::optional<Account> found = accounts_->byName(account);
  if (!found) {
    return failureReply("账号不存在。");
  }
  // The number is kept with the code, because bindWithCode() accepts the code only for the phone
  // it was sent to. The lifetime of 300000 ms is the five minutes the message names; change both
  // together.
  PendingCode pending{phone, randomDigits(service_->random(), kCodeLength),
                      service_->clock().nowMs() + kCodeLifetimeMs};
  sendToPhone(phone, "您的墨竹湾绑定验证码是：" + pending.code + "，五分钟内有效。");
  // One code for each account: asking again replaces the earlier code, which then no longer works.
  codes_[found->id] = pending;
  return successReply("验证码已发送，请注意查收。");
}

// Second step after phoneCode(). It finds the pending code by account id, where phoneCode() is
// given the account name.
WebReply AccountWeb::bindWithCode(const WebRequest& request) {
  std::string code = request.param("code");
  std::string phone = request.param("phone");
  std::string nonce = request.param("nonce");
  std::string input = request.param("kind") + "|" + request.param("id") + "|" + request.param("platform") + "|" + code +
                      "|" + phone + "|" + nonce;
  if (!signatureMatches(input, secrets_.signing, request.param("auth"))) {
    return badSignatureReply(request);
  }
  std::optional<std::int64_t> id = integerParam(request, "id");
  if (integerParam(request, "kind") != kBindWithCodeKind || !id || nonce.empty()) {
    return failureReply("请求参数错误。");
  }
  // The nonce is used up before the code is compared, so even a try with a wrong code needs a new
  // nonce for the next one. It comes after the signature check, so unsigned requests use up none.
  if (!usedNonces_.firstUse(nonce)) {
    return failureReply("请求已失效，请重新获取验证码。");
  }
  auto pending = codes_.find(*id);
  // The end of the map is tested first, as there is no entry to read otherwise. A code is already
  // stale in the millisecond it expires.
  bool fresh = pending != codes_.end() && pending->second.expiresMs > service_->clock().nowMs();
  if (!fresh || pending->second.phone != phone || !sameDigest(pending->second.code, code)) {
    return failureReply("验证码错误或已过期，请重新获取。");
  }
  // Erased before binding, so a code works once. When the number turns out to belong to another
  // account, a new code must be requested.
  codes_.erase(pending);
  if (!accounts_->bindPhone(*id, phone)) {
    return failureReply("该手机号码已绑定其他账号。");
  }
  return successReply("手机绑定成功！");
}

WebReply AccountWeb::pushBind(const WebRequest& request) {
  // The values are joined in this order with nothing between them, and the order is part of the
  // signature. Some are only signed: gold, silver and game are not stored.
  static const char* const kSigned[] = {"id", "regid", "gold", "silver", "channel", "game", "build", "ts"};
  std::string input;
  for (const char* name : kSigned) {
    input += request.param(name);
  }
  if (!signatureMatches(input, secrets_.pushBinding, request.param("auth"))) {
    return badSignatureReply(request);
  }
  std::optional<std::int64_t> id = integerParam(request, "id");
  std::string regId = request.param("regid");
  if (!id || regId.empty() || !accounts_->byId(*id)) {
    return failureReply("请求参数错误。");
  }
  // The account id is the primary key, so a second binding overwrites the first and an account
  // keeps only its latest one.
  Statement upsert = service_->store().prepare(
      "INSERT INTO push_bindings (account_id, reg_id, channel, build, stamp) VALUES (?, ?, ?, ?, ?) "
      "ON CONFLICT(account_id) DO UPDATE SET reg_id = excluded.reg_id, channel = excluded.channel,"
      " build = excluded.build, stamp = excluded.stamp");
  upsert.bind(1, *id).bind(2, regId).bind(3, request.param("channel"));
  upsert.bind(4, integerParam(request, "build").value_or(0)).bind(5, integerParam(request, "ts").value_or(0));
  upsert.run();
  return successReply("ok");
}

// Returns the plain password, which exists only in this return value; the account gets the digest
// and the log just the id. The caller must pass it on, or nobody knows it.
std::string AccountWeb::resetPassword(const Account& account) {
  std::string password = randomPassword(service_->random(), kNewPasswordLength);
  accounts_->setPasswordDigest(account.id, md5Hex(password));
  std::fprintf(stderr, "web services: the password of account %lld was reset\n", static_cast<long long>(account.id));
  return password;
}

void AccountWeb::sendToPhone(const std::string& phone, std::string text) {
  // Drops the oldest message once 100 are held, so the list stays bounded and in order of sending.
  if (phoneMessages_.size() >= kPhoneMessagesKept) {
    phoneMessages_.erase(phoneMessages_.begin());
  }
  phoneMessages_.push_back(PhoneMessage{phone, std::move(text)});
}

}  // namespace practice
