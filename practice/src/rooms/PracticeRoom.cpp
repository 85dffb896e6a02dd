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
  std::vector<PracticeRoom> rooms;
  rooms.push_back(PracticeRoom{"新手房", 1, 0, 50000, 30});
  rooms.push_back(PracticeRoom{"初级房", 5, 5000, 500000, 75});
  rooms.push_back(PracticeRoom{"中级房", 10, 10000, PracticeRoom::kNoUpperLimit, 40});
  PracticeRoom evening{"夜场房", 20, 10000, PracticeRoom::kNoUpperLimit, 65};
  evening.opensAt = kEveningOpens;
  rooms.push_back(evening);
  return rooms;
}

}  // namespace practice
