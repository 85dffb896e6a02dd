/*
 * Serves the share, welfare code and activity requests over the web and credits the gold they
 * earn. install sets up the accounts, tables and routes, and from then on each request runs its
 * own handler. A welfare request has its signature checked, then its account looked up, and is
 * then passed on by type. Claims are first recorded in the store, whose keys enforce the limits,
 * and only then does grantGold credit the account and tell its open connections. The XML and HTML
 * replies pass their values through xmlEscaped, while the welfare answers are JSON under one
 * Result key.
 */
#include "ShareService.h"

#include <json/value.h>
#include <json/writer.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>

#include "../GameServer.h"
#include "../Gbk.h"
#include "../Store.h"
#include "../Wire.h"
#include "../login/LoginState.h"
#include "../web/CardPicture.h"
#include "../web/Signature.h"
#include "../web/WebReplies.h"

namespace practice {
namespace {

constexpr std::int64_t kDaySeconds = 86400;
// Added to UTC seconds before dividing into days, so the day changes at midnight in UTC+8.
constexpr std::int64_t kServiceZone = 8 * 3600;
constexpr std::size_t kNicknameField = 42;
constexpr std::uint16_t kGoldChanged = 80;
constexpr std::uint16_t kLove = 123;
constexpr std::size_t kLoveValues = 4;
// Index of the one slot that carries the love points; the other slots are sent as zero.
constexpr std::size_t kLovePointsValue = 3;
constexpr std::uint8_t kShareReason = 20;
constexpr std::size_t kCodeLength = 8;
// Shorter codes are refused without a lookup; codes made here have kCodeLength characters and
// pass.
constexpr std::size_t kShortestCode = 6;
constexpr std::size_t kWinnersShown = 10;
// Earlier winners of the practice world, listed after the real claims so
// that the list is never bare.
struct SeededWinner {
  // Gold is text here because winnerEntry puts text into the JSON for real claims as well.
  const char* nickname;
  const char* gold;
};
constexpr std::array<SeededWinner, 3> kSeededWinners = {
    {{"雀神阿强", "20000"}, {"东风小妹", "20000"}, {"清一色老王", "20000"}}};
constexpr int kPictureWidth = 480;
constexpr int kPictureHeight = 360;
constexpr const char* kXml = "text/xml; charset=utf-8";

// These values arrive in the request's type parameter, so renumbering them changes what existing
// requests mean.
enum RequestType { kListWinners = 0, kGetOwnCode = 1, kClaimByCode = 2, kClaimShareReward = 3 };

// One share text with its reward: place, channel, gold, love, picture.
struct ShareEntry {
  int cid;
  int toid;
  const char* title;
  const char* desc;
  int gold;
  int love;
};

// Channel 0 holds each place's texts for channels without their own.
const ShareEntry kEntries[] = {
    {0, 0, "我报名了墨竹湾麻将比赛", "比赛赢大奖，一起来！", 2000, 0},
    {1, 0, "我在墨竹湾麻将比赛中获奖了", "快来挑战我！", 3000, 0},
    {2, 0, "墨竹湾麻将救济金", "分享领手气", 1000, 0},
    {3, 0, "墨竹湾二十一点", "我在二十一点赢了！", 1000, 0},
    {4, 0, "墨竹湾麻将比赛", "比赛真精彩", 1000, 0},
    {5, 2, "墨竹湾麻将，好友都在玩", "快来和我一起打麻将！", 5000, 2},
    {5, 2, "墨竹湾麻将，再来一局", "好友约局就差你了", 3000, 0},
    {5, 2, "墨竹湾麻将，天天有礼", "每天分享都有手气", 2000, 0},
    {5, 3, "墨竹湾麻将邀请", "一起来打麻将吧", 4000, 0},
    {5, 5, "墨竹湾麻将", "QQ好友一起来", 4000, 0},
    {5, 0, "墨竹湾麻将", "一起来打麻将", 2000, 0},
    {6, 0, "墨竹湾扑克机", "我中了大奖！", 1000, 0},
};

// install copies this list into activities_, so edits made through activities() leave these
// entries untouched.
const std::vector<PracticeActivity>& startingActivities() {
  static const std::vector<PracticeActivity> list = {
      {1, "新春对局赛", "1月1日-1月31日", "每日对局满<C=$2E3BC2>10局</>，送<C=$2E3BC2>5000手气</>", 0, 1, "spring",
       true},
      {2, "分享有礼", "长期有效", "分享游戏给好友，每日前三次分享得手气", 0, 1, "share", false},
      {3, "国庆登录礼", "10月1日-10月7日", "活动已结束，感谢参与", 0, 2, "national", false},
  };
  return list;
}

// The position in this table decides the picture's number, counted from 1. Both the routes and the
// activity list take the table's size, so a new look needs no other change.
const CardLook kPictureLooks[] = {
    {0xd2553c, 0x8e2416, CardEmblem::kCup},
    {0x3fb583, 0x176a47, CardEmblem::kStar},
    {0x5b6f9c, 0x2b3a5e, CardEmblem::kCoin},
    {0xb58a3f, 0x6a4c17, CardEmblem::kDiamond},
};

// Only the value is escaped; the name is written as it stands and must be a valid tag name.
std::string element(const std::string& name, const std::string& value) {
  return "<" + name + ">" + xmlEscaped(value) + "</" + name + ">";
}

WebReply jsonResult(const Json::Value& result) {
  Json::Value root(Json::objectValue);
  root["Result"] = result;
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  builder["emitUTF8"] = true;
  return WebReply{200, Json::writeString(builder, root), "application/json; charset=utf-8"};
}

// Changes only the bytes A to Z, whatever the locale, so the bytes of multi-byte UTF-8 characters
// pass through unharmed.
std::string lowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return text;
}

// Gives 0 for a session without a finished login, so callers need no separate check.
std::int64_t accountOf(const GameSession& session) {
  const LoginState* state = findLoginState(session);
  return state != nullptr && state->loggedIn ? state->accountId : 0;
}

// Looks through both game servers, since the account may be connected to either or to both. If it
// has no connection, nothing is sent and nothing is kept for later.
void sendToAccount(PracticeService& service, std::int64_t accountId, std::uint16_t id, const WireWriter& body) {
  for (GameServer* server : {&service.fourSeat(), &service.twoPlayer()}) {
    server->forEachSession([&](GameSession& session) {
      if (accountOf(session) == accountId) {
        session.send(id, body);
      }
    });
  }
}

Json::Value winnerEntry(const std::string& nickname, const std::string& gold) {
  Json::Value winner(Json::objectValue);
  winner["rnikename"] = nickname;
  winner["rxgold"] = gold;
  return winner;
}

}  // namespace

// Sends the difference, not the new balance, narrowed to 32 bits for the wire. It does not touch
// the store, so the caller must have credited the gold already.
void tellGoldChange(PracticeService& service, const Account& account, std::int64_t change, std::uint8_t reason) {
  WireWriter body;
  body.str(account.nickname, kNicknameField).i32(0).u8(0).i32(static_cast<std::int32_t>(change)).u8(reason);
  sendToAccount(service, account.id, kGoldChanged, body);
}

// Writes kLoveValues numbers with the points in the last one: a love of 7 goes out as 0, 0, 0, 7.
void tellLovePoints(PracticeService& service, const Account& account, std::int64_t love) {
  WireWriter body;
  body.i32(static_cast<std::int32_t>(account.id)).u16(0);
  for (std::size_t i = 0; i < kLoveValues; ++i) {
    body.u32(i == kLovePointsValue ? static_cast<std::uint32_t>(love) : 0);
  }
  sendToAccount(service, account.id, kLove, body);
}

void ShareService::install(PracticeService& service) {
  // Set before anything else, because createTables reaches the store through this pointer.
  service_ = &service;
  secrets_ = secretsFrom(service.options());
  accounts_ = std::make_unique<Accounts>(service.store());
  activities_ = startingActivities();
  createTables();
  WebServer& web = service.web();
  web.get(kConfigPath, [this](const WebRequest& request) { return shareConfig(request); });
  web.get(kCodePath, [this](const WebRequest& request) { return welfareCode(request); });
  web.get(kNoticePath,
          [this](const WebRequest&) { return page("墨竹湾官方微信", "关注墨竹湾官方微信，领取新手礼包。"); });
  // The code is echoed from the request as plain text, and page escapes it.
  web.get(kWelcomePath, [this](const WebRequest& request) {
    return page("墨竹湾麻将", "好友邀请您来打麻将，福利码：" + request.param("code"));
  });
  web.get(kActivityListPath, [this](const WebRequest& request) { return activityList(request); });
  web.get(kActivityPagePath, [this](const WebRequest& request) { return activityPage(request); });
  // Registers one path per look, act1.png to act4.png for the four looks. The number is captured
  // by value, so each route keeps its own.
  for (int i = 1; i <= static_cast<int>(std::size(kPictureLooks)); ++i) {
    std::string path = std::string(kActivityPicturePrefix) + "/act" + std::to_string(i) + ".png";
    web.get(path, [this, i](const WebRequest&) { return activityPicture(i); });
  }
}

// Safe to repeat at each start, since existing tables and their rows are kept. The keys carry the
// rules: one code per account and no code shared, one claim per device, one share reward per
// account and day.
void ShareService::createTables() {
  Store& store = service_->store();
  store.execute(
      "CREATE TABLE IF NOT EXISTS welfare_codes ("
      " account_id INTEGER PRIMARY KEY, code TEXT NOT NULL UNIQUE, made INTEGER NOT NULL)");
  store.execute(
      "CREATE TABLE IF NOT EXISTS welfare_claims ("
      " device TEXT PRIMARY KEY, account_id INTEGER NOT NULL, code TEXT NOT NULL, day INTEGER NOT NULL,"
      " gold INTEGER NOT NULL)");
  store.execute(
      "CREATE TABLE IF NOT EXISTS welfare_share_rewards ("
      " account_id INTEGER NOT NULL, day INTEGER NOT NULL, PRIMARY KEY (account_id, day))");
}

// Whole days since 1970 in UTC+8. 57599 seconds is still day 0, while 57600 plus 28800 makes 86400
// and so day 1.
std::int64_t ShareService::today() const { return (service_->clock().epochSeconds() + kServiceZone) / kDaySeconds; }

// An empty result means no fault is set and the caller goes on with its real answer. Handlers that
// use this ask first, so a faulty reply changes nothing in the store.
std::optional<WebReply> ShareService::faultReply() const {
  switch (fault_) {
    case Fault::status500:
      return WebReply{500, "internal error"};
    case Fault::empty:
      return WebReply{200, ""};
    case Fault::garbage:
      return WebReply{200, "\x01<<{[not a reply"};
    case Fault::none:
      break;
  }
  return std::nullopt;
}

// The addition happens inside the UPDATE, so it builds on the stored balance and not on a value
// read earlier. Connections are told only if the statement ran.
void ShareService::grantGold(const Account& account, std::int64_t gold) {
  Statement credit = service_->store().prepare("UPDATE accounts SET gold = gold + ? WHERE id = ?");
  credit.bind(1, gold).bind(2, account.id);
  if (credit.run()) {
    tellGoldChange(*service_, account, gold, kShareReason);
  }
}

// --- the share texts --------------------------------------------------------------------

WebReply ShareService::shareConfig(const WebRequest&) {
  if (std::optional<WebReply> fault = faultReply()) {
    return *fault;
  }
  std::string body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><root>";
  std::string base = service_->web().baseUrl();
  for (const ShareEntry& entry : kEntries) {
    body += "<share>";
    body += element("cid", std::to_string(entry.cid)) + element("toid", std::to_string(entry.toid));
    body += element("name", "share" + std::to_string(entry.cid)) + element("title", entry.title);
    body += element("desc", entry.desc) + element("pic", "");
    // The lobby's texts invite with the player's welfare code; the rest link home.
    std::string url = entry.cid == 5 ? base + "share/welcome?code=%s&from=%d" : base;
    // element escapes the ampersand, so it appears as &amp; in the XML and reads back as a plain
    // one. The %s and %d are sent unfilled.
    body += element("url", url);
    body += element("gold", std::to_string(entry.gold)) + element("love", std::to_string(entry.love));
    body += "</share>";
  }
  body += "</root>";
  return WebReply{200, body, kXml};
}

int ShareService::kitShareResult(const std::string& imageKind, const std::string& picturePath) {
  // Counts each call, including shares that end up cancelled or lack their picture.
  ++kitShares_;
  if (kitAnswer_ == KitAnswer::cancel) {
    return 0;
  }
  if (imageKind == "imageLocalUrl") {
    // With an error_code, a path that can't be examined counts as missing and does not throw.
    std::error_code error;
    if (picturePath.empty() || !std::filesystem::is_regular_file(picturePath, error)) {
      return 0;
    }
  }
  return 1;
}

// --- welfare codes ----------------------------------------------------------------------

std::string ShareService::codeOf(std::int64_t accountId) {
  Statement found = service_->store().prepare("SELECT code FROM welfare_codes WHERE account_id = ?");
  found.bind(1, accountId);
  // An account keeps its first code, so asking again gives the same answer.
  if (found.step()) {
    return found.text(0);
  }
  // Two letters and 8 - 2 = 6 random digits make up the full code length.
  std::string code = "MZ" + randomDigits(service_->random(), kCodeLength - 2);
  Statement made = service_->store().prepare("INSERT INTO welfare_codes (account_id, code, made) VALUES (?, ?, ?)");
  made.bind(1, accountId).bind(2, code).bind(3, service_->clock().epochSeconds());
  // The insert fails if another account already holds the code, as the column is unique; the
  // result is then empty.
  return made.run() ? code : "";
}

WebReply ShareService::welfareCode(const WebRequest& request) {
  if (std::optional<WebReply> fault = faultReply()) {
    return *fault;
  }
  std::string code = request.param("code");
  // The order of the parts and the closing bar must match what the client signs. A missing
  // parameter should add nothing, so it must not be replaced by a default here.
  std::string input =
      request.param("type") + request.param("id") + request.param("mac") + code + request.param("nonce") + "|";
  if (!signatureMatches(input, secrets_.signing, request.param("auth"))) {
    return badSignatureReply(request);
  }
  std::optional<std::int64_t> type = integerParam(request, "type");
  std::optional<std::int64_t> id = integerParam(request, "id");
  std::optional<Account> account = id ? accounts_->byId(*id) : std::nullopt;
  // Each type needs a known account, even the winners list, which does not otherwise use it.
  if (!type || !account) {
    return jsonResult("0");
  }
  switch (*type) {
    case kListWinners:
      return winners();
    case kGetOwnCode:
      return jsonResult(codeOf(account->id));
    case kClaimByCode:
      return claimByCode(*account, code, request.param("mac"));
    case kClaimShareReward:
      return claimShareReward(*account, code);
    default:
      return jsonResult("0");
  }
}

WebReply ShareService::winners() {
  // Ordering by rowid puts the latest claims first: the table's key is text, so SQLite keeps a
  // separate rowid that normally grows with each insert.
  Statement recent = service_->store().prepare(
      "SELECT accounts.nickname, welfare_claims.gold FROM welfare_claims JOIN accounts"
      " ON accounts.id = welfare_claims.account_id ORDER BY welfare_claims.rowid DESC LIMIT ?");
  recent.bind(1, static_cast<std::int64_t>(kWinnersShown));
  Json::Value list(Json::arrayValue);
  while (recent.step()) {
    list.append(winnerEntry(recent.text(0), std::to_string(recent.integer(1))));
  }
  // Seeded winners only fill what is left of the ten places: after eight real claims two of them
  // fit, after ten none.
  for (const SeededWinner& seeded : kSeededWinners) {
    if (list.size() >= kWinnersShown) {
      break;
    }
    list.append(winnerEntry(seeded.nickname, seeded.gold));
  }
  return jsonResult(list);
}

// Answers 4 for a code that is too short or unknown, 5 for the claimer's own code, 2 for a device
// that is empty or has already claimed, 0 for a failed insert and 1 when the gold is granted. The
// checks run in that order, so the first that applies decides the answer.
WebReply ShareService::claimByCode(const Account& claimer, const std::string& code, const std::string& device) {
  if (code.size() < kShortestCode) {
    return jsonResult("4");
  }
  Statement owner = service_->store().prepare("SELECT account_id, made FROM welfare_codes WHERE code = ?");
  owner.bind(1, code);
  if (!owner.step()) {
    return jsonResult("4");
  }
  if (owner.integer(0) == claimer.id) {
    return jsonResult("5");
  }
  // The limit is per device and has no day in it, so a device claims once, whichever account or
  // code it uses.
  Statement claimed = service_->store().prepare("SELECT 1 FROM welfare_claims WHERE device = ?");
  claimed.bind(1, device);
  if (device.empty() || claimed.step()) {
    return jsonResult("2");
  }
  Statement claim = service_->store().prepare(
      "INSERT INTO welfare_claims (device, account_id, code, day, gold) VALUES (?, ?, ?, ?, ?)");
  claim.bind(1, device).bind(2, claimer.id).bind(3, code).bind(4, today()).bind(5, kCodeGold);
  // The claim is stored before any gold is given. Should the device already have a row, its
  // primary key makes this insert fail and nothing is granted.
  if (!claim.run()) {
    return jsonResult("0");
  }
  grantGold(claimer, kCodeGold);
  // A success is answered with its own code, which the client shows nothing for.
  return jsonResult("1");
}

WebReply ShareService::claimShareReward(const Account& sharer, const std::string& code) {
  // The request must carry the sharer's own code; codeOf makes one if the account has none yet.
  if (code != codeOf(sharer.id)) {
    return jsonResult("0");
  }
  Statement once =
      service_->store().prepare("INSERT OR IGNORE INTO welfare_share_rewards (account_id, day) VALUES (?, ?)");
  once.bind(1, sharer.id).bind(2, today());
  // A repeat on the same day is not an error here: OR IGNORE lets the statement succeed without
  // adding a row. Only a real store failure ends up in this branch.
  if (!once.run()) {
    return jsonResult("0");
  }
  // changes() tells the two cases apart: 1 means today's row is new, 0 that it was already there
  // and the answer is 2. It reports the latest write on the connection, so no other write may come
  // between the insert and this query.
  Statement changed = service_->store().prepare("SELECT changes()");
  if (!changed.step() || changed.integer(0) != 1) {
    return jsonResult("2");
  }
  grantGold(sharer, kShareCodeGold);
  return jsonResult("1");
}

// --- activities -------------------------------------------------------------------------

WebReply ShareService::activityList(const WebRequest&) {
  if (std::optional<WebReply> fault = faultReply()) {
    return *fault;
  }
  std::string base = service_->web().baseUrl();
  std::string body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><root>";
  for (const PracticeActivity& activity : activities_) {
    // Cycles the activities through the pictures. With four looks, id 4 gives 3 % 4 + 1 = 4 and id
    // 5 gives 4 % 4 + 1 = 1, so ids from 1 up always name a registered path.
    int picture = (activity.id - 1) % static_cast<int>(std::size(kPictureLooks)) + 1;
    body += "<act>";
    body += element("id", std::to_string(activity.id)) + element("title", activity.title);
    body += element("tdate", activity.tdate) + element("desc", activity.desc);
    body += element("op", std::to_string(activity.op));
    body += element("pic", base + "activity/pic/act" + std::to_string(picture) + ".png");
    body += element("status", std::to_string(activity.status)) + element("url", activity.page);
    body += element("isbest", activity.best ? "1" : "0");
    body += "</act>";
  }
  body += "</root>";
  return WebReply{200, body, kXml};
}

WebReply ShareService::activityPicture(int index) {
  // index counts from 1 as in the picture's path, hence the step down to the table's position.
  const CardLook& look = kPictureLooks[index - 1];
  return WebReply{200, cardPicture(kPictureWidth, kPictureHeight, look), "image/png"};
}

WebReply ShareService::activityPage(const WebRequest& request) {
  std::optional<std::int64_t> id = integerParam(request, "id");
  std::optional<Account> account = id ? accounts_->byId(*id) : std::nullopt;
  // The page knows the player by the digest of the account and the login's credential.
  std::string expected = account ? md5Hex(toGbk(lowerAscii(account->account)) + account->passwordMd5) : "";
  // The digest covers the lowercased account name in GBK bytes followed by the stored password
  // digest, so a change to the name's encoding or case rule breaks existing links. An unknown
  // account and a wrong sign get the same reply.
  if (!account || !sameDigest(expected, lowerAscii(request.param("sign")))) {
    return WebReply{403, "unknown player"};
  }
  return page("活动中心", account->nickname + "，欢迎参加活动：" + request.param("to"));
}

// Escapes both texts itself, so callers pass plain text. Text escaped beforehand would show its
// entities on the page.
WebReply ShareService::page(const std::string& title, const std::string& words) const {
  std::string body = "<!doctype html><html><head><meta charset=\"utf-8\"><title>" + xmlEscaped(title) +
                     "</title></head><body><p>" + xmlEscaped(words) + "</p></body></html>";
  return WebReply{200, body, "text/html; charset=utf-8"};
}

}  // namespace practice
