#include "GAME/seat/SeatFaceHooks.h"

#include "Lobby/room/SceneRoom.h"
#include "Pending/SeatFaceHooks.h"

// Stands in for the table scene's overlay and pictures, the room's flags
// until those are built.
namespace pending {

SeatFaceState& seatFaceState() {
  static SeatFaceState state;
  return state;
}

}  // namespace pending

namespace table {

platform::Node* overlayNode() { return pending::seatFaceState().overlay.get(); }

std::string pictureFolder() { return pending::seatFaceState().pictureFolder; }

std::string rankBadgePicture(int rank) {
  const pending::SeatFaceState& state = pending::seatFaceState();
  return rank >= 1 && rank <= 3 ? state.rankBadges[rank - 1] : state.rankBadges[3];
}

bool nicknamesHidden() { return pending::seatFaceState().nicknamesHidden; }

int roomMatchId() { return SceneRoom::singleton()->m_wMatchID; }

}  // namespace table
