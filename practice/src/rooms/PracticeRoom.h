#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace practice {

// One room of a game server's room list. Its id is its position in the list.
struct PracticeRoom {
  static constexpr std::int32_t kNoUpperLimit = 2147483647;
  static constexpr std::int32_t kSecondsPerDay = 86400;

  std::string name;
  std::int32_t rate = 1;
  std::int32_t minGold = 0;
  std::int32_t maxGold = kNoUpperLimit;
  std::uint8_t hot = 0;      // above 60 the client shows a hot badge
  int capacity = 200;        // players in the room at once
  std::int32_t opensAt = 0;  // second of the day
  std::int32_t closesAt = kSecondsPerDay;
  std::uint8_t flagPicture = 0;  // the room card's flag badge; 0 for none

  // Whether the room takes players at this second of the day; hours that
  // run past midnight (opening after closing) are open across it.
  bool openAt(std::int32_t secondOfDay) const;
};

// The rooms every game server starts with: a free room, two rooms with
// rising minimums and an evening room with the same minimum as the third,
// so that the client's recommendation (the largest minimum the player can
// afford one and a half times, the first of equal ones) has a tie to break.
std::vector<PracticeRoom> defaultRooms();

}  // namespace practice
