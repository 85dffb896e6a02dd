#include "GameLogin.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "../web/LaunchWeb.h"
#include "../web/Signature.h"
#include "LoginState.h"
#include "PhoneNumber.h"

namespace practice {
namespace {

const std::array<std::string, 4> kCurrencyNames = {"手气", "墨竹点", "财气", "爱心点"};

WireWriter forcedResultMessage(const GameLogin::ForcedResult& forced) {
  switch (forced.result) {
    case kLoginBanned:
    case kLoginConfirmNotice:
      return loginReasonMessage(forced.result, forced.reason);
    case kLoginNeedsMatrixCode:
    case kLoginNeedsMatrixCodeAgain:
      return loginValueMessage(forced.result, forced.value);
    default:
      return loginResultMessage(forced.result);
  }
}

const char* nameOf(GameServerKind kind) { return kind == GameServerKind::fourSeat ? "four-seat" : "two-player"; }

enum IdType : std::uint8_t { kIdAccount = 0, kIdPhone = 1 };

}  // namespace

void GameLogin::install(PracticeService& service) {
  service_ = &service;
  accounts_ = std::make_unique<Accounts>(service.store());
  installOn(GameServerKind::fourSeat);
  installOn(GameServerKind::twoPlayer);
}

GameServer& GameLogin::serverOf(GameServerKind kind) {
  return kind == GameServerKind::fourSeat ? service_->fourSeat() : service_->twoPlayer();
}

std::uint8_t GameLogin::gameIdOf(GameServerKind kind) const {
  return kind == GameServerKind::fourSeat ? kFourSeatGameId : kTwoPlayerGameId;
}

void GameLogin::installOn(GameServerKind kind) {
  GameServer& server = serverOf(kind);
  server.onConnect([this, kind](GameSession& session) { greet(kind, session); });
  server.on(kMsgLogin,
            [this, kind](GameSession& session, const ReceivedFrame& frame) { onLogin(kind, session, frame); });
  server.on(kMsgRedirectLogin,
            [this, kind](GameSession& session, const ReceivedFrame& frame) { onRedirectLogin(kind, session, frame); });
  server.on(kMsgSoftClose, [this, kind](GameSession& session, const ReceivedFrame&) { onSoftClose(kind, session); });
  server.on(kMsgHeartBeat,
            [](GameSession& session, const ReceivedFrame&) { session.send(kMsgHeartBeat, WireWriter()); });
  server.on(kMsgMobileDataRequest,
            [this](GameSession& session, const ReceivedFrame& frame) { onMobileData(session, frame); });
}

void GameLogin::greetWith(GameServerKind server, GameServerKind target) {
  greetings_[server] = Address{"", serverOf(target).port()};
  alsoServes_.emplace(target, gameIdOf(server));
}

void GameLogin::greetWithAddress(GameServerKind server, std::string host, std::uint16_t port) {
  greetings_[server] = Address{std::move(host), port};
}

bool GameLogin::servesGame(GameServerKind kind, std::uint8_t gameId) const {
  if (gameId == gameIdOf(kind) || gameId == kAnyGameId) {
    return true;
  }
  auto [first, last] = alsoServes_.equal_range(kind);
  for (auto entry = first; entry != last; ++entry) {
    if (entry->second == gameId) {
      return true;
    }
  }
  return false;
}

void GameLogin::redirectAfterLogin(GameServerKind from, GameServerKind to) { redirects_[from] = to; }

void GameLogin::clearRedirects() {
  greetings_.clear();
  redirects_.clear();
  alsoServes_.clear();
}

void GameLogin::note(GameServerKind kind, std::uint16_t id) {
  trail_.push_back(Received{kind, id});
  if (trail_.size() > kTrailLength) {
    trail_.pop_front();
  }
}

void GameLogin::greet(GameServerKind kind, GameSession& session) {
  loginStateOf(session);
  auto named = greetings_.find(kind);
  if (named != greetings_.end()) {
    const Address& address = named->second;
    std::string host = address.host.empty() ? session.dialledAddress() : address.host;
    session.send(kMsgConnect, greetingMessage(host, address.port));
    return;
  }
  session.send(kMsgConnect, greetingMessage(session.dialledAddress(), session.dialledPort()));
}

void GameLogin::onLogin(GameServerKind kind, GameSession& session, const ReceivedFrame& frame) {
  note(kind, frame.id);
  lastLoginBody_ = frame.body;
  LoginFields fields;
  if (!readLogin(frame.body, fields)) {
    std::fprintf(stderr, "%s server: session %llu sent a malformed login\n", nameOf(kind),
                 static_cast<unsigned long long>(session.id()));
    session.send(kMsgLoginResult, loginResultMessage(kLoginBadAccountData));
    return;
  }
  std::optional<Account> account = checkLogin(kind, session, fields, std::nullopt);
  if (!account) {
    return;
  }
  welcome(kind, session, *account, fields, false);
  // A player sent on to another server is greeted there, not here.
  if (!sendOnward(kind, session, account->id)) {
    tellListeners(kind, session);
  }
}

void GameLogin::onRedirectLogin(GameServerKind kind, GameSession& session, const ReceivedFrame& frame) {
  note(kind, frame.id);
  LoginFields fields;
  RedirectTicket ticket;
  if (!readRedirectLogin(frame.body, fields, ticket)) {
    std::fprintf(stderr, "%s server: session %llu sent a malformed redirect login\n", nameOf(kind),
                 static_cast<unsigned long long>(session.id()));
    session.send(kMsgLoginResult, loginResultMessage(kLoginBadAccountData));
    return;
  }
  std::optional<Account> account = checkLogin(kind, session, fields, ticket);
  if (account) {
    welcome(kind, session, *account, fields, true);
    tellListeners(kind, session);
  }
}

std::optional<Account> GameLogin::checkLogin(GameServerKind kind, GameSession& session, const LoginFields& fields,
                                             const std::optional<RedirectTicket>& ticket) {
  auto refuse = [&](std::int32_t result) -> std::optional<Account> {
    std::fprintf(stderr, "%s server: session %llu login refused (%d)\n", nameOf(kind),
                 static_cast<unsigned long long>(session.id()), result);
    session.send(kMsgLoginResult, loginResultMessage(result));
    return std::nullopt;
  };
  if (loginStateOf(session).loggedIn) {
    return refuse(kLoginBadGameData);
  }
  if (forced_) {
    session.send(kMsgLoginResult, forcedResultMessage(*forced_));
    return std::nullopt;
  }
  // A redirect login keeps the game id of the server it came from; its
  // ticket, checked below, says where it may go.
  if (!ticket && !servesGame(kind, fields.gameId())) {
    return refuse(kLoginWrongGame);
  }
  if ((fields.kind & LoginFields::kLoginKindFlag) == 0) {
    return refuse(kLoginBadAccountData);
  }
  if (buildTooOld(fields)) {
    return refuse(kLoginBuildTooOld);
  }
  std::optional<Account> account = findAccount(fields);
  if (!account) {
    return refuse(kLoginNoAccount);
  }
  if (lockedNow(account->id)) {
    return refuse(kLoginTooManyFailures);
  }
  if (!credentialMatches(*account, fields.password)) {
    return refuse(countFailure(account->id) >= kFailuresBeforeLock ? kLoginTooManyFailures : kLoginWrongPassword);
  }
  failures_.erase(account->id);
  if (ticket && !takeTicket(*ticket, account->id, kind)) {
    return refuse(kLoginBadGameData);
  }
  if (loggedInElsewhere(account->id, session)) {
    return refuse(kLoginLockedElsewhere);
  }
  return account;
}

bool GameLogin::buildTooOld(const LoginFields& fields) {
  // Builds below the version file's lowest code must update first.
  auto* launch = service_->module<LaunchWeb>();
  return launch != nullptr && static_cast<int>(fields.build()) < launch->version().lowCode;
}

std::optional<Account> GameLogin::findAccount(const LoginFields& fields) {
  switch (fields.idType()) {
    case kIdAccount:
      return accounts_->byName(fields.account);
    case kIdPhone:
      return accounts_->byPhone(fields.account);
    default:
      return std::nullopt;
  }
}

bool GameLogin::credentialMatches(const Account& account, const std::string& credential) {
  if (sameDigest(account.passwordMd5, credential)) {
    return true;
  }
  return accounts_->platformTokenMatches(account.id, credential);
}

bool GameLogin::lockedNow(std::int64_t accountId) {
  auto found = failures_.find(accountId);
  return found != failures_.end() && found->second.lockedUntilMs > service_->clock().nowMs();
}

int GameLogin::countFailure(std::int64_t accountId) {
  Failures& failures = failures_[accountId];
  if (failures.lockedUntilMs != 0 && failures.lockedUntilMs <= service_->clock().nowMs()) {
    failures = Failures{};  // the last lock has run out: count afresh
  }
  ++failures.count;
  if (failures.count >= kFailuresBeforeLock) {
    failures.lockedUntilMs = service_->clock().nowMs() + kLockMs;
  }
  return failures.count;
}

bool GameLogin::loggedInElsewhere(std::int64_t accountId, const GameSession& session) {
  bool found = false;
  auto check = [&](GameSession& other) {
    const LoginState* state = findLoginState(other);
    if (&other != &session && state != nullptr && state->loggedIn && !state->softClosed &&
        state->accountId == accountId) {
      found = true;
    }
  };
  service_->fourSeat().forEachSession(check);
  service_->twoPlayer().forEachSession(check);
  return found;
}

bool GameLogin::takeTicket(const RedirectTicket& ticket, std::int64_t accountId, GameServerKind target) {
  dropExpiredTickets();
  for (auto issued = tickets_.begin(); issued != tickets_.end(); ++issued) {
    if (issued->ticket == ticket && issued->accountId == accountId && issued->target == target) {
      tickets_.erase(issued);
      return true;
    }
  }
  return false;
}

void GameLogin::dropExpiredTickets() {
  std::uint64_t now = service_->clock().nowMs();
  std::erase_if(tickets_, [now](const IssuedTicket& issued) { return issued.expiresMs <= now; });
}

void GameLogin::welcome(GameServerKind kind, GameSession& session, const Account& account, const LoginFields& fields,
                        bool redirected) {
  LoginState& state = loginStateOf(session);
  state.accountId = account.id;
  state.loggedIn = true;
  accounts_->rememberDevice(account.id, fields.deviceId());
  std::fprintf(stderr, "%s server: account %lld logged in%s\n", nameOf(kind), static_cast<long long>(account.id),
               redirected ? " after a redirect" : "");
  ClientUser user = clientUserOf(account);
  session.send(kMsgLoginResult, loginSuccessMessage(user));
  session.send(kMsgChrDbId, chrDbIdMessage(static_cast<std::uint32_t>(user.chrId)));
  session.send(kMsgGoldName, goldNameMessage(kCurrencyNames));
  session.send(kMsgLove, loveMessage(user.chrId, static_cast<std::uint32_t>(std::max<std::int64_t>(account.love, 0))));
}

void GameLogin::tellListeners(GameServerKind kind, GameSession& session) {
  for (const LoginListener& listener : loginListeners_) {
    listener(serverOf(kind), session);
  }
}

bool GameLogin::sendOnward(GameServerKind from, GameSession& session, std::int64_t accountId) {
  auto redirect = redirects_.find(from);
  if (redirect == redirects_.end()) {
    return false;
  }
  std::uniform_int_distribution<int> draw(0, 0xFFFF);
  IssuedTicket issued;
  issued.ticket.a = static_cast<std::uint16_t>(draw(service_->random()));
  issued.ticket.b = static_cast<std::int16_t>(draw(service_->random()) - 0x8000);
  issued.ticket.c = static_cast<std::uint8_t>(draw(service_->random()) & 0xFF);
  issued.accountId = accountId;
  issued.target = redirect->second;
  issued.expiresMs = service_->clock().nowMs() + kTicketLifetimeMs;
  dropExpiredTickets();
  tickets_.push_back(issued);
  session.send(kMsgRedirect,
               redirectMessage(session.dialledAddress(), serverOf(redirect->second).port(), issued.ticket));
  return true;
}

void GameLogin::onSoftClose(GameServerKind kind, GameSession& session) {
  note(kind, kMsgSoftClose);
  loginStateOf(session).softClosed = true;
  session.close();
}

void GameLogin::onMobileData(GameSession& session, const ReceivedFrame& frame) {
  MobileData data;
  if (!readMobileData(frame.body, data)) {
    std::fprintf(stderr, "game server: session %llu sent malformed mobile data\n",
                 static_cast<unsigned long long>(session.id()));
    return;
  }
  LoginState& state = loginStateOf(session);
  switch (data.kind) {
    case kMobileChannel:
      state.channel = data.data;
      return;
    case kMobileDevice:
      // Four texts, each a length byte and its bytes; the first is the channel.
      if (!data.data.empty()) {
        state.channel = data.data.substr(1, static_cast<unsigned char>(data.data[0]));
      }
      return;
    case kMobileAskPhone:
    case kMobileBindPhone:
      break;
    default:
      std::fprintf(stderr, "game server: mobile data of kind %u ignored\n", data.kind);
      return;
  }
  if (!state.loggedIn) {
    std::fprintf(stderr, "game server: phone data before login ignored\n");
    return;
  }
  if (data.kind == kMobileBindPhone) {
    if (!validPhoneNumber(data.data) || !accounts_->bindPhone(state.accountId, data.data)) {
      // Answered all the same: the reply tells the number still bound.
      std::fprintf(stderr, "game server: a phone number that is not one, or is taken, was not bound\n");
    }
  }
  std::optional<Account> account = accounts_->byId(state.accountId);
  session.send(kMsgMobileData, mobileDataMessage(kMobileAskPhone, account ? account->phone : ""));
}

}  // namespace practice
