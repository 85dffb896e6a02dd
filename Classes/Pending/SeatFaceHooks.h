#pragma once

#include <array>
#include <map>
#include <string>

#include "Platform/core/Ref.h"
#include "Platform/scene/Node.h"

// Stands in for what the seat faces read from the table scene, the room and
// the leaderboard until those exist; set directly.
namespace pending {

struct SeatFaceState {
  platform::Ref<platform::Node> overlay;
  std::string pictureFolder = "pic/game/";
  std::array<std::string, 4> rankBadges = {"pic/game/rank1.png", "pic/game/rank2.png", "pic/game/rank3.png",
                                           "pic/game/rank.png"};
  bool nicknamesHidden = false;
  bool leaderboards = false;
  std::map<std::string, int> leaderboardPlaces;
};

SeatFaceState& seatFaceState();

}  // namespace pending
