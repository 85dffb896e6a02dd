#include "PracticeRoom.h"

namespace practice {

bool PracticeRoom::openAt(std::int32_t secondOfDay) const {
  if (opensAt <= closesAt) {
    return secondOfDay >= opensAt && secondOfDay < closesAt;
  }
  return secondOfDay >= opensAt || secondOfDay < closesAt;
}

std::vector<PracticeRoom> defaultRooms() {
  constexpr std::int32_t kEveningOpens = 18 * 3600;
  constexpr std::uint8_t kBeginnersFlag = 1;  // the card's "新" flag
  std::vector<PracticeRoom> rooms;
  // The first room plays for the rate of a table opened outside the rooms,
  // so that what the lobby shows and what the settlement counts agree.
  PracticeRoom beginners{"新手房", 10, 0, 50000, 30};
  beginners.flagPicture = kBeginnersFlag;
  rooms.push_back(beginners);
  rooms.push_back(PracticeRoom{"初级房", 20, 5000, 500000, 75});
  rooms.push_back(PracticeRoom{"中级房", 50, 10000, PracticeRoom::kNoUpperLimit, 40});
  PracticeRoom evening{"夜场房", 100, 10000, PracticeRoom::kNoUpperLimit, 65};
  evening.opensAt = kEveningOpens;
  rooms.push_back(evening);
  return rooms;
}

}  // namespace practice
