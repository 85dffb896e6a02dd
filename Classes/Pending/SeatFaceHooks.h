#pragma once

#include <array>
#include <string>

// Stands in for the seat faces' match rank badges until they exist; set
// directly.
namespace pending {

struct SeatFaceState {
  std::array<std::string, 4> rankBadges = {"pic/game/rank1.png", "pic/game/rank2.png", "pic/game/rank3.png",
                                           "pic/game/rank.png"};
};

SeatFaceState& seatFaceState();

}  // namespace pending
