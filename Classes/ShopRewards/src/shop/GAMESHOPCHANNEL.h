#pragma once

#include <cstdint>
#include <vector>

#include "ClientCore/protocol/SHOPITEM.h"

// One loaded column of the game-currency shop.
struct GAMESHOPCHANNEL {
  std::uint8_t columnId = 0;
  std::uint8_t count = 0;
  std::vector<SHOPITEM> items;
};
