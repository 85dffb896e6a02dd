#include "ShareAwardWeb.h"

#include <string>

#include "../share/ShareService.h"
#include "Signature.h"
#include "WebReplies.h"

namespace practice {
namespace {

constexpr std::int64_t kAwardKind = 2;
constexpr std::int64_t kGameId = 4;
constexpr std::int64_t kPlatform = 2;
// One share never pays more than this of either value.
constexpr std::int64_t kLargestAward = 100000;
// Shares rewarded a day, as the client counts them.
constexpr std::int64_t kRewardedADay = 3;
constexpr std::int64_t kDaySeconds = 86400;
constexpr std::int64_t kServiceZone = 8 * 3600;
constexpr std::uint8_t kShareReason = 20;

bool inAwardRange(std::optional<std::int64_t> value) { return value && *value >= 0 && *value <= kLargestAward; }

}  // namespace

void ShareAwardWeb::install(PracticeService& service) {
  service_ = &service;
  secrets_ = secretsFrom(service.options());
  accounts_ = std::make_unique<Accounts>(service.store());
  service.store().execute(
      "CREATE TABLE IF NOT EXISTS share_awards ("
      " account_id INTEGER NOT NULL, nonce TEXT NOT NULL, PRIMARY KEY (account_id, nonce))");
  service.store().execute(
      "CREATE TABLE IF NOT EXISTS share_award_days ("
      " account_id INTEGER NOT NULL, day INTEGER NOT NULL, count INTEGER NOT NULL, PRIMARY KEY (account_id, day))");
  service.web().get(kShareAwardPath, [this](const WebRequest& request) { return award(request); });
}

WebReply ShareAwardWeb::award(const WebRequest& request) {
  static const char* const kSigned[] = {"kind", "id", "mac", "game", "platform", "nonce", "gold", "love"};
  std::string input;
  for (const char* name : kSigned) {
    input += request.param(name) + "|";
  }
  if (!signatureMatches(input, secrets_.signing, request.param("auth"))) {
    return badSignatureReply(request);
  }
  std::optional<std::int64_t> id = integerParam(request, "id");
  std::optional<std::int64_t> gold = integerParam(request, "gold");
  std::optional<std::int64_t> love = integerParam(request, "love");
  std::string nonce = request.param("nonce");
  bool fixedFields = integerParam(request, "kind") == kAwardKind && integerParam(request, "game") == kGameId &&
                     integerParam(request, "platform") == kPlatform;
  if (!fixedFields || !id || !accounts_->byId(*id) || nonce.empty() || !inAwardRange(gold) || !inAwardRange(love)) {
    return failureReply("请求参数错误。");
  }
  if (!firstUseOf(*id, nonce)) {
    return fieldsReply({" 1", "奖励已经发放过了。"});
  }
  if (!countToday(*id)) {
    return fieldsReply({" 1", "今天的分享奖励已经领完了。"});
  }
  Statement credit = service_->store().prepare("UPDATE accounts SET gold = gold + ?, love = love + ? WHERE id = ?");
  credit.bind(1, *gold).bind(2, *love).bind(3, *id);
  if (!credit.run()) {
    return failureReply("奖励发放失败，请稍后再试。");
  }
  std::optional<Account> account = accounts_->byId(*id);
  if (account && *gold > 0) {
    tellGoldChange(*service_, *account, *gold, kShareReason);
  }
  if (account && *love > 0) {
    tellLovePoints(*service_, *account, account->love);
  }
  return successReply("分享成功！奖励已经到账。");
}

bool ShareAwardWeb::countToday(std::int64_t accountId) {
  std::int64_t day = (service_->clock().epochSeconds() + kServiceZone) / kDaySeconds;
  Statement count = service_->store().prepare(
      "INSERT INTO share_award_days (account_id, day, count) VALUES (?, ?, 1)"
      " ON CONFLICT (account_id, day) DO UPDATE SET count = count + 1 WHERE count < ?");
  count.bind(1, accountId).bind(2, day).bind(3, kRewardedADay);
  if (!count.run()) {
    return false;
  }
  Statement changed = service_->store().prepare("SELECT changes()");
  return changed.step() && changed.integer(0) == 1;
}

bool ShareAwardWeb::firstUseOf(std::int64_t accountId, const std::string& nonce) {
  Statement remember =
      service_->store().prepare("INSERT OR IGNORE INTO share_awards (account_id, nonce) VALUES (?, ?)");
  remember.bind(1, accountId).bind(2, nonce);
  if (!remember.run()) {
    return false;
  }
  Statement changed = service_->store().prepare("SELECT changes()");
  return changed.step() && changed.integer(0) == 1;
}

}  // namespace practice
