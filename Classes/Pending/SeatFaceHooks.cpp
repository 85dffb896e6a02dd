#include "GAME/seat/SeatFaceHooks.h"

#include "Pending/SeatFaceHooks.h"

// Stands in for the seat faces' match rank badges until they exist.
namespace pending {

SeatFaceState& seatFaceState() {
  static SeatFaceState state;
  return state;
}

}  // namespace pending

namespace table {

std::string rankBadgePicture(int rank) {
  const pending::SeatFaceState& state = pending::seatFaceState();
  return rank >= 1 && rank <= 3 ? state.rankBadges[rank - 1] : state.rankBadges[3];
}

}  // namespace table
