#pragma once

#include <cstdint>
#include <string>

// One gift bag the gift centre's service holds for the player.
struct GIFTBAG {
  enum Kind : std::int32_t { kKindPick = 0, kKindBuy = 1, kKindRecommend = 2 };
  static constexpr std::int32_t kFirstTopUp = 10002;
  static constexpr std::int32_t kRecommendedGameBag = 40001;

  std::int32_t id = 0;
  std::string name;
  std::string details;
  std::int32_t kind = kKindPick;
  std::int32_t value = -1;
};
