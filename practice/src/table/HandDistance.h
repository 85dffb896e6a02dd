#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "TableTiles.h"

namespace practice {

// Tiles a seat has not seen yet, per tile value.
using TileCounts = std::array<int, 30>;

// How far a hand between turns (13 tiles with its melds) is from ready: 0 is
// ready (it has a winning tile, by the hand analysis), 1 is one useful tile
// away, and so on.
int handDistance(GameType game, const std::vector<std::uint8_t>& tiles, const std::vector<EATCARD>& melds);

// How many unseen tiles would bring the hand closer, or for a ready hand how
// many unseen tiles win.
int usefulDraws(GameType game, const std::vector<std::uint8_t>& tiles, const std::vector<EATCARD>& melds,
                const TileCounts& unseen);

// The suits whose analysis the search keeps on this thread; it keeps at most
// kCachedSuitTables.
constexpr std::size_t kCachedSuitTables = 8192;
std::size_t cachedSuitTables();

}  // namespace practice
