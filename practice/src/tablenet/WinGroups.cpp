/*
 * Splits the concealed tiles of a winning hand into groups by trying one shape after another.
 * winGroups() counts the tiles by value, tries seven pairs, then a pair plus groups of three, and
 * falls back to single tiles. The search for threes is recursive and undoes each step that leads
 * nowhere. Last, the group with the winning tile is moved to the end.
 */
#include "WinGroups.h"

#include <algorithm>
#include <array>

#include "../table/TableTiles.h"

namespace practice {
namespace {

constexpr int kTileSlots = 64;
constexpr int kPairsOfSevenPairs = 7;
using Counts = std::array<int, kTileSlots>;

// A tile that can start a run of three.
bool startsRun(GameType game, int tile) {
  // The last digit is the rank, and a run must stay within one suit: 17 starts 17 18 19, while 18
  // would need 20.
  return !isHonour(game, static_cast<std::uint8_t>(tile)) && tile % 10 >= 1 && tile % 10 <= 7;
}

// Groups of three from the lowest tile up; true when every tile is used.
bool splitTriples(GameType game, Counts& counts, std::vector<EATCARD>& groups) {
  // The lowest tile left must be in a pung or start a run, as no lower tile remains to run into
  // it. So these two choices cover every split.
  int tile = 0;
  while (tile < kTileSlots && counts[tile] == 0) {
    ++tile;
  }
  if (tile == kTileSlots) {
    return true;
  }
  auto value = static_cast<std::uint8_t>(tile);
  // Pungs are tried first: 11 11 11 12 12 12 13 13 13 becomes three pungs, not three chows.
  if (counts[tile] >= 3) {
    counts[tile] -= 3;
    groups.push_back(EATCARD{kEatPung, value, value});
    if (splitTriples(game, counts, groups)) {
      return true;
    }
    groups.pop_back();
    counts[tile] += 3;
  }
  if (startsRun(game, tile) && counts[tile + 1] > 0 && counts[tile + 2] > 0) {
    --counts[tile];
    --counts[tile + 1];
    --counts[tile + 2];
    groups.push_back(EATCARD{kEatChow, value, value});
    if (splitTriples(game, counts, groups)) {
      return true;
    }
    groups.pop_back();
    ++counts[tile];
    ++counts[tile + 1];
    ++counts[tile + 2];
  }
  return false;
}

bool sevenPairs(const Counts& counts, std::vector<EATCARD>& groups) {
  for (int tile = 0; tile < kTileSlots; ++tile) {
    // Four equal tiles count as two pairs. On a false result `groups` may hold some pairs already,
    // so the caller clears it.
    for (int pairs = counts[tile] / 2; pairs > 0; --pairs) {
      groups.push_back(EATCARD{kEatPair, static_cast<std::uint8_t>(tile), static_cast<std::uint8_t>(tile)});
    }
    if (counts[tile] % 2 != 0) {
      return false;
    }
  }
  return static_cast<int>(groups.size()) == kPairsOfSevenPairs;
}

// Takes each possible pair from the lowest up and asks for the rest in threes. With only the pair
// left in hand the rest is empty, which also counts as split. `groups` is written only on success.
bool standardSplit(GameType game, Counts counts, std::vector<EATCARD>& groups) {
  for (int pair = 0; pair < kTileSlots; ++pair) {
    if (counts[pair] < 2) {
      continue;
    }
    Counts rest = counts;
    rest[pair] -= 2;
    std::vector<EATCARD> found;
    if (splitTriples(game, rest, found)) {
      found.push_back(EATCARD{kEatPair, static_cast<std::uint8_t>(pair), static_cast<std::uint8_t>(pair)});
      groups = found;
      return true;
    }
  }
  return false;
}

bool holds(const EATCARD& group, std::uint8_t tile) {
  if (group.m_btKind == kEatChow) {
    return tile >= group.m_btFirst && tile <= group.m_btFirst + 2;
  }
  return group.m_btFirst == tile;
}

// Moves the group with the winning tile to the end and names the tile in it.
void markWinningGroup(std::vector<EATCARD>& groups, std::uint8_t winTile) {
  auto found = std::find_if(groups.begin(), groups.end(), [winTile](const EATCARD& g) { return holds(g, winTile); });
  if (found == groups.end()) {
    return;
  }
  EATCARD winning = *found;
  groups.erase(found);
  // For a chow this tells which tile won: 14 15 16 won on 15 keeps 14 as first and gets 15 as
  // second.
  winning.m_btSecond = winTile;
  groups.push_back(winning);
}

}  // namespace

std::vector<EATCARD> winGroups(GameType game, std::vector<std::uint8_t> tiles, std::uint8_t winTile) {
  Counts counts{};
  for (std::uint8_t tile : tiles) {
    if (tile < kTileSlots) {
      ++counts[tile];
    }
  }
  std::vector<EATCARD> groups;
  // Seven pairs go first, so a hand that would also split into runs and a pair is shown as pairs.
  if (!sevenPairs(counts, groups)) {
    groups.clear();
    if (!standardSplit(game, counts, groups)) {
      groups.clear();
      std::sort(tiles.begin(), tiles.end());
      for (std::uint8_t tile : tiles) {
        groups.push_back(EATCARD{kEatSingle, tile, tile});
      }
    }
  }
  markWinningGroup(groups, winTile);
  return groups;
}

}  // namespace practice
