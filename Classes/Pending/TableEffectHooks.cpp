#include "Pending/TableEffectHooks.h"

#include <string>

#include "GAME/widgets/TableEffectHooks.h"
#include "Platform/audio/AudioEngine.h"

// Effects play as the table scene plays them; icons are kept in a list
// until there are seat faces to put them on.
namespace pending {

std::vector<std::pair<int, std::string>>& seatFaceIcons() {
  static std::vector<std::pair<int, std::string>> icons;
  return icons;
}

}  // namespace pending

namespace table {

void playTableEffect(const char* name) {
  if (name != nullptr) {
    platform::AudioEngine::shared().playEffect("sound/" + std::string(name) + ".ogg", false);
  }
}

void addSeatFaceIcon(int direction, const char* name) {
  pending::seatFaceIcons().emplace_back(direction, name != nullptr ? name : "");
}

}  // namespace table
