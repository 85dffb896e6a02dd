/*
 * Keeps a session's LoginState in its std::any, where a pointer any_cast yields null for an empty
 * or differently typed value.
 */
#include "LoginState.h"

#include "../GameServer.h"

namespace practice {

LoginState& loginStateOf(GameSession& session) {
  if (auto* state = std::any_cast<LoginState>(&session.state)) {
    return *state;
  }
  session.state = LoginState{};
  return *std::any_cast<LoginState>(&session.state);
}

const LoginState* findLoginState(const GameSession& session) { return std::any_cast<LoginState>(&session.state); }

}  // namespace practice
