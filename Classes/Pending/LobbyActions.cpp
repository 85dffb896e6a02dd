/*
 * Logs each lobby action and appends its name to one list made on first use, repeats included.
 */
#include "Pending/LobbyActions.h"

#include "Platform/core/Log.h"

namespace pending {
namespace {

std::vector<std::string>& actions() {
  static std::vector<std::string> asked;
  return asked;
}

}  // namespace

void lobbyAction(const std::string& name) {
  platform::Log::write("lobby: %s is not built yet", name.c_str());
  actions().push_back(name);
}

// This is the live list, not a copy, so later actions and a clear show through the reference.
const std::vector<std::string>& lobbyActions() { return actions(); }

void clearLobbyActions() { actions().clear(); }

bool shopHasPayChannel() { return true; }


}  // namespace pending
