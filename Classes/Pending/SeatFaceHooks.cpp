#include "GAME/seat/SeatFaceHooks.h"

#include "Pending/SeatFaceHooks.h"

// Stands in for the leaderboard (built with the lobby's leaderboards) and
// its rank badges until they exist.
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

bool leaderboardsEnabled() { return pending::seatFaceState().leaderboards; }

int leaderboardPlace(const std::string& nickname) {
  const auto& places = pending::seatFaceState().leaderboardPlaces;
  auto found = places.find(nickname);
  return found != places.end() ? found->second : 0;
}

}  // namespace table
