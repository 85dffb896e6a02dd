#pragma once

#include <array>
#include <map>
#include <string>

// Stands in for what the seat faces read from the leaderboard until it
// exists; set directly.
namespace pending {

struct SeatFaceState {
  std::array<std::string, 4> rankBadges = {"pic/game/rank1.png", "pic/game/rank2.png", "pic/game/rank3.png",
                                           "pic/game/rank.png"};
  bool leaderboards = false;
  std::map<std::string, int> leaderboardPlaces;
};

SeatFaceState& seatFaceState();

}  // namespace pending
