#pragma once

#include <cstdint>

// One day's gift of the seven-day login gift.
struct GOODS {
  enum GoldType : std::int32_t { kGold = 0, kItem = 2 };

  std::int32_t inday = 0;
  std::int32_t goldtype = 0;
  std::int32_t num = 0;
  std::int32_t windex = 0;
};
