/*
 * Runs the relief gold, sets up the routes and tables of the rewards, and holds the grant helpers
 * they share. install opens the accounts and creates the tables, then hooks the web paths and both
 * game servers. Quick start and ready frames pass through here first: a player short of gold with
 * relief left gets a notice, otherwise the frame goes on to the handler registered earlier, so the
 * rooms and tables must be hooked up before install runs. onRelief answers state requests and
 * claims, counting the claims per service day in the store.
 */
#include "RewardsService.h"

#include <cstdio>

#include "../GameServer.h"
#include "../Store.h"
#include "../Wire.h"
#include "../goods/GoodsService.h"
#include "../login/LoginState.h"

namespace practice {
namespace {

constexpr std::size_t kNicknameField = 42;
constexpr std::uint8_t kGold = 0;
constexpr std::uint8_t kRewardReason = 12;
constexpr std::uint8_t kAskState = 0;
constexpr std::uint8_t kClaim = 1;
constexpr std::uint8_t kKindShort = 0;
constexpr std::uint8_t kKindText = 1;
constexpr std::uint8_t kKindState = 2;
constexpr std::size_t kReliefTextField = 101;
constexpr std::size_t kShareUnitField = 17;
constexpr std::uint8_t kShareForRelief = 0;
constexpr std::int64_t kSecondsPerDay = 86400;

}  // namespace

void RewardsService::install(PracticeService& service) {
  service_ = &service;
  accounts_ = std::make_unique<Accounts>(service.store());
  secrets_ = secretsFrom(service.options());
  goods_ = service.module<GoodsService>();
  createTables();
  WebServer& web = service.web();
  web.get(kGiftListPath, [this](const WebRequest& request) { return giftList(request); });
  web.get(kGiftPickPath, [this](const WebRequest& request) { return giftPick(request); });
  web.get(kSignPath, [this](const WebRequest& request) { return sign(request); });
  web.get(kSignPickPath, [this](const WebRequest& request) { return signPick(request); });
  web.get(kSignXmlPath, [this](const WebRequest& request) { return signXml(request); });
  web.get(kLotteryPath, [this](const WebRequest& request) { return lottery(request); });
  web.get(kBonusPath, [this](const WebRequest& request) { return bonus(request); });
  installOn(service.fourSeat());
  installOn(service.twoPlayer());
}

// IF NOT EXISTS lets this run at each start and keep the rows of earlier ones.
void RewardsService::createTables() {
  Store& store = service_->store();
  store.execute(
      "CREATE TABLE IF NOT EXISTS reward_relief (account INTEGER NOT NULL, day INTEGER NOT NULL, "
      "claims INTEGER NOT NULL, PRIMARY KEY (account, day))");
  store.execute(
      "CREATE TABLE IF NOT EXISTS reward_bags (account INTEGER NOT NULL, bag INTEGER NOT NULL, "
      "day INTEGER NOT NULL)");
  store.execute(
      "CREATE TABLE IF NOT EXISTS reward_login (account INTEGER PRIMARY KEY, last_day INTEGER NOT NULL, "
      "picked_on INTEGER NOT NULL)");
  store.execute(
      "CREATE TABLE IF NOT EXISTS reward_draws (account INTEGER PRIMARY KEY, prize INTEGER NOT NULL, "
      "cards TEXT NOT NULL)");
}

void RewardsService::installOn(GameServer& server) {
  server.on(kRelief, [this](GameSession& session, const ReceivedFrame& frame) { onRelief(session, frame); });
  server.on(kDropItem, [this](GameSession& session, const ReceivedFrame& frame) { onDropItem(session, frame); });
  // The rooms answer a quick start; a player short of gold with relief
  // left is offered relief first.
  GameServer::Handler rooms = server.handlerOf(kFastPlay);
  // The earlier handler is fetched before this call replaces it and is kept by value in the
  // lambda; fetched afterwards, it would be this handler itself.
  server.on(kFastPlay,
            [this, rooms](GameSession& session, const ReceivedFrame& frame) { onFastPlay(session, frame, rooms); });
  // So do the tables a player's "ready" after a hand: one whose gold fell
  // below the relief threshold hears that it is too low for the next hand.
  GameServer::Handler tables = server.handlerOf(kPlayerReady);
  server.on(kPlayerReady,
            [this, tables](GameSession& session, const ReceivedFrame& frame) { onReady(session, frame, tables); });
}

std::int64_t RewardsService::day() const {
  // Adding eight hours moves the edge of the day to 16:00 UTC: second 57599 still gives day 0,
  // 57600 gives day 1.
  return (service_->clock().epochSeconds() + kDayOffsetSeconds) / kSecondsPerDay;
}

// 0 stands for a session that is not logged in; callers treat it as no account.
std::int64_t RewardsService::accountOf(const GameSession& session) const {
  const LoginState* state = findLoginState(session);
  return state != nullptr && state->loggedIn ? state->accountId : 0;
}

// A value here replaces the whole web reply, so lottery and bonus ask before they check a
// signature or change anything. The empty and garbage answers carry status 200, so only the body
// shows that something is wrong.
std::optional<WebReply> RewardsService::failing() {
  switch (failure_) {
    case Failure::status500:
      return WebReply{500, "practice: failing as asked"};
    case Failure::empty:
      return WebReply{200, ""};
    case Failure::garbage:
      return WebReply{200, "\x7f<html>#:|-|#"};
    case Failure::none:
      break;
  }
  return std::nullopt;
}

void RewardsService::grantGold(std::int64_t accountId, std::int64_t amount) {
  std::optional<Account> account = accounts_->byId(accountId);
  if (!account || amount == 0) {
    return;
  }
  // The sum is done in the database, so it adds to the stored balance and not to the copy read
  // above, which only supplies the nickname.
  Statement give = service_->store().prepare("UPDATE accounts SET gold = gold + ? WHERE id = ?");
  give.bind(1, amount).bind(2, accountId);
  if (!give.run()) {
    return;
  }
  WireWriter body;
  body.str(account->nickname, kNicknameField).i32(0).u8(kGold).i32(static_cast<std::int32_t>(amount));
  body.u8(kRewardReason);
  // The account is looked for among the sessions of both servers; a player with no connection
  // keeps the gold and gets no message.
  for (GameServer* server : {&service_->fourSeat(), &service_->twoPlayer()}) {
    server->forEachSession([&](GameSession& session) {
      if (accountOf(session) == accountId) {
        session.send(kGoldChanged, body);
      }
    });
  }
}

void RewardsService::grantItem(std::int64_t accountId, const std::string& name, std::uint8_t type, std::uint16_t icon,
                               std::int32_t count) {
  if (goods_ == nullptr) {
    std::fprintf(stderr, "practice rewards: no bag to put %s into\n", name.c_str());
    return;
  }
  PracticeItem item{0, name, type, icon, 1, count, 0};
  goods_->giveItem(accountId, item);
}

// --- relief -----------------------------------------------------------------------------------

int RewardsService::reliefClaimsToday(std::int64_t accountId) {
  Statement read = service_->store().prepare("SELECT claims FROM reward_relief WHERE account = ? AND day = ?");
  read.bind(1, accountId).bind(2, day());
  // Rows are keyed by day, so a new day has no row and counts as 0; nothing has to reset the old
  // ones.
  return read.step() ? static_cast<int>(read.integer(0)) : 0;
}

void RewardsService::setReliefClaims(std::int64_t accountId, int claims) {
  Statement write = service_->store().prepare(
      "INSERT INTO reward_relief (account, day, claims) VALUES (?, ?, ?) "
      "ON CONFLICT (account, day) DO UPDATE SET claims = excluded.claims");
  write.bind(1, accountId).bind(2, day()).bind(3, claims);
  write.run();
}

void RewardsService::sendReliefState(GameSession& session, std::int64_t accountId) {
  // The rules can change while claims are stored: 3 claims under a limit of 2 would give -1, which
  // the byte cast below would turn into 255, so the number is held at 0.
  int left = std::max(0, rules_.perDay - reliefClaimsToday(accountId));
  WireWriter body;
  body.u8(kKindState).i32(rules_.threshold).i32(rules_.amount).u8(rules_.perDay).u8(static_cast<std::uint8_t>(left));
  session.send(kReliefAnswer, body);
}

void RewardsService::sendReliefText(GameSession& session, const std::string& text) {
  WireWriter body;
  body.u8(kKindText).str(text, kReliefTextField);
  session.send(kReliefAnswer, body);
}

void RewardsService::offerReliefShare(GameSession& session) {
  WireWriter body;
  body.u8(kShareForRelief).str(kReliefShareUnit, kShareUnitField).i32(kReliefShareBonus);
  session.send(kSharePrize, body);
}

void RewardsService::onRelief(GameSession& session, const ReceivedFrame& frame) {
  WireReader in(frame.body.data(), frame.body.size());
  std::uint8_t request = in.u8();
  std::int64_t accountId = accountOf(session);
  std::optional<Account> account = accountId != 0 ? accounts_->byId(accountId) : std::nullopt;
  if (!in.ok() || !account) {
    return;
  }
  // The client asks for the relief state right after a login: the share
  // bonus goes first, once a connection, so that the login's own messages
  // stay as they are.
  if (shareOffered_.insert(session.id()).second) {
    offerReliefShare(session);
  }
  if (request == kAskState) {
    sendReliefState(session, accountId);
    return;
  }
  if (request != kClaim) {
    return;
  }
  int claims = reliefClaimsToday(accountId);
  // The daily limit is tested before the balance, so a player with no claims left is told that
  // even when they have plenty of gold.
  if (claims >= rules_.perDay) {
    sendReliefText(session, "您今日的救济已经领完，明天再来吧。是否购买手气？");
    return;
  }
  // With the default threshold of 2000, 1999 gold may claim and 2000 may not; tooPoorToPlay draws
  // the line at the same place.
  if (account->gold >= rules_.threshold) {
    sendReliefText(session, "您的手气还够用，不需要救济。");
    return;
  }
  // The claim is counted before it is paid, so a grant that fails uses up a claim rather than
  // leaving it open to be paid again. The state sent last reads the new count: under the default
  // rules a first claim shows 2 left.
  setReliefClaims(accountId, claims + 1);
  grantGold(accountId, rules_.amount);
  sendReliefState(session, accountId);
}

bool RewardsService::tooPoorToPlay(std::int64_t accountId) {
  std::optional<Account> account = accountId != 0 ? accounts_->byId(accountId) : std::nullopt;
  // False once the day's claims are used up: the frame then goes on to the rooms or tables, since
  // relief has nothing more to offer.
  return account && account->gold < rules_.threshold && reliefClaimsToday(accountId) < rules_.perDay;
}

void RewardsService::sendTooPoor(GameSession& session, std::int64_t accountId) {
  std::optional<Account> account = accounts_->byId(accountId);
  WireWriter body;
  body.u8(kKindShort).i32(static_cast<std::int32_t>(account ? account->gold : 0));
  session.send(kReliefAnswer, body);
}

void RewardsService::onFastPlay(GameSession& session, const ReceivedFrame& frame, const GameServer::Handler& rooms) {
  std::int64_t accountId = accountOf(session);
  // A frame held back here does not reach the rooms and is not kept, so the player has to ask
  // again after claiming.
  if (tooPoorToPlay(accountId)) {
    sendTooPoor(session, accountId);
    return;
  }
  if (rooms) {
    rooms(session, frame);
  }
}

void RewardsService::onReady(GameSession& session, const ReceivedFrame& frame, const GameServer::Handler& tables) {
  std::int64_t accountId = accountOf(session);
  if (tooPoorToPlay(accountId)) {
    sendTooPoor(session, accountId);
    return;
  }
  // With no earlier handler registered, the frame ends here without an answer.
  if (tables) {
    tables(session, frame);
  }
}

}  // namespace practice
