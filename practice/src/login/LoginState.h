#pragma once

#include <cstdint>
#include <string>

namespace practice {

class GameSession;

// What the game servers know about one connected client once it has
// greeted and logged in. Kept in the session's state.
struct LoginState {
  std::int64_t accountId = 0;
  bool loggedIn = false;
  // The client announced that it leaves for another server.
  bool softClosed = false;
  std::string channel;  // from the client's mobile data
};

// The session's login state, made on first use.
LoginState& loginStateOf(GameSession& session);
// Null when the session holds no login state.
const LoginState* findLoginState(const GameSession& session);

}  // namespace practice
