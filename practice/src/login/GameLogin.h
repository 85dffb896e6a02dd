#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../PracticeService.h"
#include "Accounts.h"
#include "LoginMessages.h"

namespace practice {

enum class GameServerKind { fourSeat, twoPlayer };

// The login road of both game servers: the greeting, the login and redirect
// login with their result codes, the player's data after a login, mobile
// data, heartbeats, the soft close and server-driven redirects.
class GameLogin : public ServiceModule {
 public:
  static constexpr std::uint8_t kFourSeatGameId = 4;
  static constexpr std::uint8_t kTwoPlayerGameId = 5;
  // The client sends 255 before it has chosen a server entry.
  static constexpr std::uint8_t kAnyGameId = 255;
  static constexpr int kFailuresBeforeLock = 3;
  static constexpr std::uint64_t kLockMs = 180000;
  static constexpr std::uint64_t kTicketLifetimeMs = 20000;
  static constexpr std::size_t kTrailLength = 64;

  // A result every login is answered with while the switch is on, so that
  // the client's refusal texts can be seen: 7 and 19 carry the reason, 14
  // and 15 the value, any other result nothing more.
  struct ForcedResult {
    std::int32_t result = 0;
    std::string reason;
    std::int32_t value = 0;
  };

  struct Received {
    GameServerKind server;
    std::uint16_t id;
  };

  void install(PracticeService& service) override;

  // Switches for tests and the driver. The greeting of `server` names the
  // other server, so the client moves there; that server then also takes
  // logins for the game of `server`.
  void greetWith(GameServerKind server, GameServerKind target);
  // The greeting of `server` names any address (one nobody serves, say).
  void greetWithAddress(GameServerKind server, std::string host, std::uint16_t port);
  // After each ordinary login on `from`, the client is redirected to `to`.
  void redirectAfterLogin(GameServerKind from, GameServerKind to);
  void clearRedirects();
  void forceResult(std::optional<ForcedResult> forced) { forced_ = std::move(forced); }
  // Modules that greet a player once logged in (the room list, say) hear of
  // every successful login, after the player's own data has been sent.
  using LoginListener = std::function<void(GameServer&, GameSession&)>;
  void onLoggedIn(LoginListener listener) { loginListeners_.push_back(std::move(listener)); }

  // The login-family messages received, oldest first (the last 64).
  const std::deque<Received>& trail() const { return trail_; }
  // The body of the last login request (id 2) as it arrived, unscrambled.
  const std::vector<std::uint8_t>& lastLoginBody() const { return lastLoginBody_; }

 private:
  struct Address {
    std::string host;  // empty: the address dialled
    std::uint16_t port = 0;
  };
  struct IssuedTicket {
    RedirectTicket ticket;
    std::int64_t accountId = 0;
    GameServerKind target = GameServerKind::fourSeat;
    std::uint64_t expiresMs = 0;
  };
  struct Failures {
    int count = 0;
    std::uint64_t lockedUntilMs = 0;
  };

  void installOn(GameServerKind kind);
  GameServer& serverOf(GameServerKind kind);
  std::uint8_t gameIdOf(GameServerKind kind) const;
  bool servesGame(GameServerKind kind, std::uint8_t gameId) const;
  void note(GameServerKind kind, std::uint16_t id);

  void greet(GameServerKind kind, GameSession& session);
  void onLogin(GameServerKind kind, GameSession& session, const ReceivedFrame& frame);
  void onRedirectLogin(GameServerKind kind, GameSession& session, const ReceivedFrame& frame);
  void onSoftClose(GameServerKind kind, GameSession& session);
  void onMobileData(GameSession& session, const ReceivedFrame& frame);

  // Runs the checks in the client's order of result codes; returns the
  // account on success, else sends the result and returns nothing.
  std::optional<Account> checkLogin(GameServerKind kind, GameSession& session, const LoginFields& fields,
                                    const std::optional<RedirectTicket>& ticket);
  bool buildTooOld(const LoginFields& fields);
  std::optional<Account> findAccount(const LoginFields& fields);
  bool credentialMatches(const Account& account, const std::string& credential);
  bool lockedNow(std::int64_t accountId);
  int countFailure(std::int64_t accountId);
  bool loggedInElsewhere(std::int64_t accountId, const GameSession& session);
  void dropExpiredTickets();
  bool takeTicket(const RedirectTicket& ticket, std::int64_t accountId, GameServerKind target);

  void welcome(GameServerKind kind, GameSession& session, const Account& account, const LoginFields& fields,
               bool redirected);
  // True when the player was redirected to another server.
  bool sendOnward(GameServerKind from, GameSession& session, std::int64_t accountId);
  void tellListeners(GameServerKind kind, GameSession& session);

  PracticeService* service_ = nullptr;
  std::unique_ptr<Accounts> accounts_;
  std::map<GameServerKind, Address> greetings_;
  std::map<GameServerKind, GameServerKind> redirects_;
  // Servers that take the logins of another game while a greeting sends
  // its players over.
  std::multimap<GameServerKind, std::uint8_t> alsoServes_;
  std::vector<IssuedTicket> tickets_;
  std::map<std::int64_t, Failures> failures_;
  std::deque<Received> trail_;
  std::vector<std::uint8_t> lastLoginBody_;
  std::optional<ForcedResult> forced_;
  std::vector<LoginListener> loginListeners_;
};

}  // namespace practice
