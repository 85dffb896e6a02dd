#pragma once

#include <cstdint>
#include <deque>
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

  struct Received {
    GameServerKind server;
    std::uint16_t id;
  };

  void install(PracticeService& service) override;

  // Switches for tests and the driver. The greeting of `server` names this
  // address instead of the one dialled, so the client moves there.
  void greetWith(GameServerKind server, std::string host, std::uint16_t port);
  // After each ordinary login on `from`, the client is redirected to `to`.
  void redirectAfterLogin(GameServerKind from, GameServerKind to);
  void clearRedirects();

  // The login-family messages received, oldest first (the last 64).
  const std::deque<Received>& trail() const { return trail_; }

 private:
  struct Address {
    std::string host;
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
  std::optional<Account> findAccount(const LoginFields& fields);
  bool credentialMatches(const Account& account, const std::string& credential);
  bool lockedNow(std::int64_t accountId);
  int countFailure(std::int64_t accountId);
  bool loggedInElsewhere(std::int64_t accountId, const GameSession& session);
  bool takeTicket(const RedirectTicket& ticket, std::int64_t accountId, GameServerKind target);

  void welcome(GameServerKind kind, GameSession& session, const Account& account, const LoginFields& fields,
               bool redirected);
  void sendOnward(GameServerKind from, GameSession& session, std::int64_t accountId);

  PracticeService* service_ = nullptr;
  std::unique_ptr<Accounts> accounts_;
  std::map<GameServerKind, Address> greetings_;
  std::map<GameServerKind, GameServerKind> redirects_;
  std::vector<IssuedTicket> tickets_;
  std::map<std::int64_t, Failures> failures_;
  std::deque<Received> trail_;
};

}  // namespace practice
