#pragma once

#include <cstdint>

// The notice of received items handed to the item popup.
struct ADDITME {
  std::uint16_t iconId = 0;
  char name[34] = {};
  std::int32_t count = 0;
};
