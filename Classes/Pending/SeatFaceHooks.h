#pragma once

#include <array>
#include <map>
#include <string>

#include "Platform/core/Ref.h"
#include "Platform/scene/Node.h"

// Stands in for what the seat faces read from the table scene and the room
// until those exist; set directly.
namespace pending {

struct SeatFaceState {
  platform::Ref<platform::Node> overlay;
  std::string pictureFolder = "pic/game/";
  std::array<std::string, 4> rankBadges = {"pic/game/rank1.png", "pic/game/rank2.png", "pic/game/rank3.png",
                                           "pic/game/rank.png"};
  bool nicknamesHidden = false;
};

SeatFaceState& seatFaceState();

}  // namespace pending
