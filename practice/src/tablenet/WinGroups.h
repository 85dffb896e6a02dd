#pragma once

#include <cstdint>
#include <vector>

#include "../table/TableTiles.h"
#include "GAME/rules/EatCard.h"

namespace practice {

// Splits a winning hand's concealed tiles (the winning tile among them) into
// the groups the win message shows: chows, pungs, kongs, the pair, or seven
// pairs. The group holding the winning tile comes last, with the winning tile
// as its second byte. A hand that splits no way comes back as single tiles.
std::vector<EATCARD> winGroups(GameType game, std::vector<std::uint8_t> tiles, std::uint8_t winTile);

}  // namespace practice
