#include "Pending/TableEffectHooks.h"

#include <string>

#include "GAME/seat/SeatTableHooks.h"
#include "GAME/seat/WMJPlayerFace.h"
#include "GAME/widgets/TableEffectHooks.h"
#include "Platform/audio/AudioEngine.h"

// Effects play as the table scene plays them; icons go on the seat faces
// of the table scene and are kept in a list as well, for the effects'
// tests that build no scene.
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
  if (WMJPlayerFace* face = seatFace(direction); face != nullptr && name != nullptr) {
    face->addIcon(name);
  }
}

}  // namespace table
