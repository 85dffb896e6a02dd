#include "ProfileWeb.h"

#include <algorithm>
#include <cstdio>

#include "../Gbk.h"
#include "Signature.h"
#include "WebReplies.h"

namespace practice {
namespace {

enum RequestKind : std::int64_t { kNicknameKind = 1, kSexKind = 1002, kPasswordKind = 1100, kFeedbackKind = 3 };
constexpr std::int64_t kPlatform = 2;
constexpr std::size_t kShortestNickname = 6;  // UTF-8 bytes, as the client checks
constexpr std::size_t kLongestNickname = 15;  // GBK bytes, as the edit box holds
constexpr std::size_t kShortestPassword = 6;
constexpr std::size_t kLongestPassword = 20;
constexpr std::size_t kLongestFeedback = 400;  // GBK bytes of the message and its ticked lines
constexpr const char* kGoldKind = "0";
constexpr const char* kCoinKind = "1";
constexpr const char* kDeposit = "0";
constexpr const char* kWithdraw = "1";
constexpr const char* kQuery = "get";

// Passwords are ASCII, so that the login digest and the typed text agree;
// any printable character is allowed, "&" and "#" included.
bool acceptablePassword(const std::string& text) {
  if (text.size() < kShortestPassword || text.size() > kLongestPassword || hasControlCharacters(text)) {
    return false;
  }
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x7F; });
}

std::optional<std::int64_t> positiveAmount(const std::string& text) {
  if (text.empty() || text.size() > 12 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  std::int64_t value = std::stoll(text);
  return value > 0 ? std::optional<std::int64_t>(value) : std::nullopt;
}

}  // namespace

void ProfileWeb::install(PracticeService& service) {
  service_ = &service;
  secrets_ = secretsFrom(service.options());
  accounts_ = std::make_unique<Accounts>(service.store());
  service.store().execute(
      "CREATE TABLE IF NOT EXISTS bank ("
      " account_id INTEGER PRIMARY KEY, gold INTEGER NOT NULL DEFAULT 0, coins INTEGER NOT NULL DEFAULT 0)");
  service.store().execute(
      "CREATE TABLE IF NOT EXISTS pay_points (account_id INTEGER PRIMARY KEY, points INTEGER NOT NULL DEFAULT 0)");
  service.store().execute(
      "CREATE TABLE IF NOT EXISTS feedback ("
      " id INTEGER PRIMARY KEY AUTOINCREMENT, account TEXT NOT NULL, message TEXT NOT NULL)");
  WebServer& web = service.web();
  web.get(kPayPointPath, [this](const WebRequest& request) { return payPoints(request); });
  web.get(kPayPointPagePath, [this](const WebRequest&) { return payPointPage(); });
  web.get(kNicknamePath, [this](const WebRequest& request) { return nickname(request); });
  web.get(kSexPath, [this](const WebRequest& request) { return sex(request); });
  web.get(kPasswordPath, [this](const WebRequest& request) { return password(request); });
  web.get(kBankPath, [this](const WebRequest& request) { return bank(request); });
  web.get(kFeedbackPath, [this](const WebRequest& request) { return feedbackBox(request); });
}

// --- pay points -----------------------------------------------------------------------------

WebReply ProfileWeb::payPoints(const WebRequest& request) {
  std::string data = request.param("data");
  if (!signatureMatches(data + "|", secrets_.signing, request.param("auth"))) {
    return badSignatureReply(request);
  }
  // 0 | account id | device | game | platform | epoch seconds
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t bar = data.find('|'); bar != std::string::npos; bar = data.find('|', start)) {
    fields.push_back(data.substr(start, bar - start));
    start = bar + 1;
  }
  fields.push_back(data.substr(start));
  std::optional<Account> account;
  if (fields.size() == 6) {
    WebRequest idOnly;
    idOnly.query["id"] = fields[1];
    if (std::optional<std::int64_t> id = integerParam(idOnly, "id")) {
      account = accounts_->byId(*id);
    }
  }
  if (!account) {
    return failureReply("账号不存在");
  }
  Statement read = service_->store().prepare("SELECT points FROM pay_points WHERE account_id = ?");
  read.bind(1, account->id);
  std::int64_t points = read.step() ? read.integer(0) : 0;
  return fieldsReply({"1", std::to_string(points)});
}

WebReply ProfileWeb::payPointPage() const {
  return WebReply{200, "<html><body><h1>积分</h1><p>积分可在活动中获得，用于兑换奖品。</p></body></html>",
                  "text/html; charset=utf-8"};
}

bool ProfileWeb::setPayPoints(std::int64_t accountId, std::int64_t points) {
  Statement write = service_->store().prepare(
      "INSERT INTO pay_points (account_id, points) VALUES (?, ?)"
      " ON CONFLICT(account_id) DO UPDATE SET points = excluded.points");
  write.bind(1, accountId).bind(2, points);
  return write.run();
}

// --- nickname, sex and password -------------------------------------------------------------------

WebReply ProfileWeb::nickname(const WebRequest& request) {
  std::string account = request.param("account");
  std::string wanted = request.param("nickname");
  if (!signatureMatches(request.param("kind") + account + wanted, secrets_.signing, request.param("auth"))) {
    return badSignatureReply(request);
  }
  std::optional<Account> found = accounts_->byName(account);
  if (!found || integerParam(request, "kind") != kNicknameKind) {
    return failureReply("账号不存在");
  }
  if (found->nickname != found->account) {
    return failureReply("昵称只能修改一次。");
  }
  if (wanted.size() < kShortestNickname || toGbk(wanted).size() > kLongestNickname || hasControlCharacters(wanted)) {
    return failureReply("昵称由6~15个字母数字或3~7个汉字构成。");
  }
  Statement write = service_->store().prepare("UPDATE accounts SET nickname = ? WHERE id = ?");
  write.bind(1, wanted).bind(2, found->id);
  if (!write.run()) {
    return failureReply("修改失败，请稍后再试。");
  }
  std::fprintf(stderr, "web services: account %lld changed its nickname\n", static_cast<long long>(found->id));
  return fieldsReply({"1", wanted});
}

WebReply ProfileWeb::sex(const WebRequest& request) {
  std::string input = request.param("kind") + "|" + request.param("id") + "|" + request.param("platform") + "|" +
                      request.param("sex") + "|" + request.param("nonce");
  if (!signatureMatches(input, secrets_.signing, request.param("auth"))) {
    return badSignatureReply(request);
  }
  std::optional<std::int64_t> id = integerParam(request, "id");
  std::optional<std::int64_t> wanted = integerParam(request, "sex");
  std::optional<Account> found = id ? accounts_->byId(*id) : std::nullopt;
  if (!found || integerParam(request, "kind") != kSexKind || integerParam(request, "platform") != kPlatform) {
    return failureReply("账号不存在");
  }
  if (!wanted || (*wanted != 0 && *wanted != 1)) {
    return failureReply("性别有误。");
  }
  if (!usedNonces_.firstUse(request.param("nonce"))) {
    return failureReply("请求已过期，请重试。");
  }
  Statement write = service_->store().prepare("UPDATE accounts SET sex = ? WHERE id = ?");
  write.bind(1, *wanted).bind(2, found->id);
  if (!write.run()) {
    return failureReply("修改失败，请稍后再试。");
  }
  return successReply("性别修改成功");
}

WebReply ProfileWeb::password(const WebRequest& request) {
  std::string oldPassword = request.param("old");
  std::string newPassword = request.param("new");
  std::string input = request.param("kind") + "|" + request.param("id") + "|" + request.param("platform") + "|" +
                      oldPassword + "|" + newPassword + "|" + request.param("nonce");
  if (!signatureMatches(input, secrets_.signing, request.param("auth"))) {
    return badSignatureReply(request);
  }
  std::optional<std::int64_t> id = integerParam(request, "id");
  std::optional<Account> found = id ? accounts_->byId(*id) : std::nullopt;
  if (!found || integerParam(request, "kind") != kPasswordKind || integerParam(request, "platform") != kPlatform) {
    return failureReply("账号不存在");
  }
  if (!usedNonces_.firstUse(request.param("nonce"))) {
    return failureReply("请求已过期，请重试。");
  }
  if (!sameDigest(found->passwordMd5, md5Hex(oldPassword))) {
    return failureReply("原密码错误");
  }
  if (!acceptablePassword(newPassword)) {
    return failureReply("新密码应为6~20个英文字母、数字或符号");
  }
  if (!accounts_->setPasswordDigest(found->id, md5Hex(newPassword))) {
    return failureReply("修改失败，请稍后再试。");
  }
  std::fprintf(stderr, "web services: account %lld changed its password\n", static_cast<long long>(found->id));
  return successReply("密码修改成功");
}

// --- bank ---------------------------------------------------------------------------------------

ProfileWeb::Bank ProfileWeb::bankOf(std::int64_t accountId) {
  Statement read = service_->store().prepare("SELECT gold, coins FROM bank WHERE account_id = ?");
  read.bind(1, accountId);
  Bank bank;
  if (read.step()) {
    bank.gold = read.integer(0);
    bank.coins = read.integer(1);
  }
  return bank;
}

std::int64_t ProfileWeb::bankGold(std::int64_t accountId) { return bankOf(accountId).gold; }

std::int64_t ProfileWeb::bankCoins(std::int64_t accountId) { return bankOf(accountId).coins; }

bool ProfileWeb::setBank(std::int64_t accountId, std::int64_t gold, std::int64_t coins) {
  Statement write = service_->store().prepare(
      "INSERT INTO bank (account_id, gold, coins) VALUES (?, ?, ?)"
      " ON CONFLICT(account_id) DO UPDATE SET gold = excluded.gold, coins = excluded.coins");
  write.bind(1, accountId).bind(2, gold).bind(3, coins);
  return write.run();
}

WebReply ProfileWeb::bank(const WebRequest& request) {
  return request.param("op") == kQuery ? bankQuery(request) : bankOperation(request);
}

WebReply ProfileWeb::bankQuery(const WebRequest& request) {
  std::string account = request.param("account");
  // The query's digest covers the tag alone, as the bank service signs it.
  if (!signatureMatches(kQuery, secrets_.signing, request.param("auth"))) {
    return badSignatureReply(request);
  }
  std::optional<Account> found = accounts_->byName(account);
  if (!found) {
    return failureReply("账号不存在");
  }
  Bank bank = bankOf(found->id);
  return fieldsReply({"1", std::to_string(bank.gold / kBankUnit), std::to_string(bank.coins)});
}

bool ProfileWeb::moveMoney(const Account& account, bool gold, bool deposit, std::int64_t amount) {
  const char* column = gold ? "gold" : "coins";
  Store& store = service_->store();
  if (!store.execute("BEGIN")) {
    return false;
  }
  std::string fromAccount =
      std::string("UPDATE accounts SET ") + column + " = " + column + " - ? WHERE id = ? AND " + column + " >= ?";
  std::string toAccount = std::string("UPDATE accounts SET ") + column + " = " + column + " + ? WHERE id = ?";
  Bank bank = bankOf(account.id);
  std::int64_t banked = gold ? bank.gold : bank.coins;
  bool moved = false;
  if (deposit) {
    Statement take = store.prepare(fromAccount);
    take.bind(1, amount).bind(2, account.id).bind(3, amount);
    Account now = accounts_->byId(account.id).value_or(account);
    std::int64_t balance = gold ? now.gold : now.coins;
    moved = balance >= amount && take.run();
    banked += moved ? amount : 0;
  } else if (banked >= amount) {
    Statement give = store.prepare(toAccount);
    give.bind(1, amount).bind(2, account.id);
    moved = give.run();
    banked -= moved ? amount : 0;
  }
  moved = moved && setBank(account.id, gold ? banked : bank.gold, gold ? bank.coins : banked);
  store.execute(moved ? "COMMIT" : "ROLLBACK");
  return moved;
}

WebReply ProfileWeb::bankOperation(const WebRequest& request) {
  std::string secondPassword = request.param("password");
  std::string kind = request.param("kind");
  std::string direction = request.param("direction");
  std::string amountText = request.param("amount");
  if (!signatureMatches(secondPassword + kind + direction + amountText, secrets_.signing, request.param("auth"))) {
    return badSignatureReply(request);
  }
  std::optional<Account> found = accounts_->byName(request.param("account"));
  if (!found) {
    return failureReply("账号不存在");
  }
  // No second-level password of its own: the login password stands in.
  if (!sameDigest(found->passwordMd5, md5Hex(secondPassword))) {
    return failureReply("二级密码错误");
  }
  std::optional<std::int64_t> amount = positiveAmount(amountText);
  bool knownKind = kind == kGoldKind || kind == kCoinKind;
  bool knownDirection = direction == kDeposit || direction == kWithdraw;
  if (!amount || !knownKind || !knownDirection) {
    return failureReply("操作数额有误");
  }
  bool deposit = direction == kDeposit;
  if (!moveMoney(*found, kind == kGoldKind, deposit, *amount)) {
    return failureReply(deposit ? "存入失败：携带的数额不足" : "取出失败：银行存款不足");
  }
  std::fprintf(stderr, "web services: bank %s for account %lld\n", deposit ? "deposit" : "withdrawal",
               static_cast<long long>(found->id));
  return fieldsReply({"1", deposit ? "存入成功" : "取出成功", std::to_string(*amount)});
}

// --- feedback -----------------------------------------------------------------------------------

WebReply ProfileWeb::feedbackBox(const WebRequest& request) {
  if (integerParam(request, "kind") != kFeedbackKind) {
    return failureReply("反馈类型有误");
  }
  std::string account = fromGbk(request.param("account"));
  std::string gbkMessage = request.param("message");
  if (gbkMessage.empty() || gbkMessage.size() > kLongestFeedback) {
    return failureReply("留言长度有误");
  }
  FeedbackMessage received{account, fromGbk(gbkMessage)};
  Statement write = service_->store().prepare("INSERT INTO feedback (account, message) VALUES (?, ?)");
  write.bind(1, received.account).bind(2, received.message);
  write.run();
  feedback_.push_back(received);
  if (feedback_.size() > kFeedbackKept) {
    feedback_.erase(feedback_.begin());
  }
  std::fprintf(stderr, "web services: feedback received\n");
  return successReply("感谢您的反馈");
}

}  // namespace practice
