#include "HandDistance.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <unordered_map>

namespace practice {

namespace {

constexpr int kLastTile = 29;
constexpr int kGroupsInHand = 4;
constexpr int kPairsForSevenPairs = 7;
constexpr int kPoints = 9;
constexpr int kSuits = 3;
constexpr int kNone = -1;

using Counts = std::array<int, kLastTile + 3>;
using SuitCounts = std::array<int, kPoints + 2>;  // two spare slots past point 9

// For one suit: the most partial groups (pairs and two-tile runs) that go
// with g finished groups, with and without the pair; kNone when g cannot be
// reached.
struct SuitTable {
  int partials[2][kGroupsInHand + 1];
};

void shift(SuitCounts& counts, std::initializer_list<int> points, int by) {
  for (int point : points) {
    counts[point] += by;
  }
}

// Splits one suit every way into groups, partial groups, the pair and loose
// tiles, keeping the best partial count for each number of groups.
class SuitSearch {
 public:
  SuitSearch(bool runs, SuitTable& table) : runs_(runs), table_(table) {}

  void run(SuitCounts& counts) { search(counts, 0, 0, 0, 0); }

 private:
  void keep(int groups, int partials, int pair) {
    const int g = std::min(groups, kGroupsInHand);
    table_.partials[pair][g] = std::max(table_.partials[pair][g], partials);
  }

  void search(SuitCounts& c, int from, int groups, int partials, int pair) {
    int point = from;
    while (point < kPoints && c[point] == 0) {
      ++point;
    }
    if (point >= kPoints) {
      keep(groups, partials, pair);
      return;
    }
    if (c[point] >= 3) {
      c[point] -= 3;
      search(c, point, groups + 1, partials, pair);
      c[point] += 3;
    }
    if (runs_ && point + 2 < kPoints && c[point + 1] > 0 && c[point + 2] > 0) {
      shift(c, {point, point + 1, point + 2}, -1);
      search(c, point, groups + 1, partials, pair);
      shift(c, {point, point + 1, point + 2}, 1);
    }
    if (c[point] >= 2) {
      c[point] -= 2;
      if (pair == 0) {
        search(c, point, groups, partials, 1);
      }
      search(c, point, groups, partials + 1, pair);
      c[point] += 2;
    }
    if (runs_ && point + 1 < kPoints && c[point + 1] > 0) {
      shift(c, {point, point + 1}, -1);
      search(c, point, groups, partials + 1, pair);
      shift(c, {point, point + 1}, 1);
    }
    if (runs_ && point + 2 < kPoints && c[point + 2] > 0) {
      shift(c, {point, point + 2}, -1);
      search(c, point, groups, partials + 1, pair);
      shift(c, {point, point + 2}, 1);
    }
    --c[point];
    search(c, point, groups, partials, pair);
    ++c[point];
  }

  bool runs_;
  SuitTable& table_;
};

using SuitCache = std::unordered_map<std::uint32_t, SuitTable>;

// The same suits come up again and again while bots weigh their discards, so
// each suit's table is worked out once (per thread: tables may be played on
// more than one). Hand after hand brings suits not seen before, so the cache
// starts again when it holds kCachedSuitTables.
SuitCache& suitCache() {
  thread_local SuitCache cache;
  return cache;
}

SuitTable suitTable(const SuitCounts& counts, bool runs) {
  SuitCache& cache = suitCache();
  std::uint32_t key = runs ? 1 : 0;
  for (int point = 0; point < kPoints; ++point) {
    key = key * 5 + static_cast<std::uint32_t>(std::min(counts[point], 4));
  }
  auto found = cache.find(key);
  if (found != cache.end()) {
    return found->second;
  }
  SuitTable table;
  for (auto& row : table.partials) {
    std::fill(std::begin(row), std::end(row), kNone);
  }
  SuitCounts work = counts;
  SuitSearch(runs, table).run(work);
  if (cache.size() >= kCachedSuitTables) {
    cache.clear();
  }
  cache.emplace(key, table);
  return table;
}

Counts countsOf(const std::vector<std::uint8_t>& tiles) {
  Counts counts{};
  for (std::uint8_t tile : tiles) {
    if (tile >= 1 && tile <= kLastTile) {
      ++counts[tile];
    }
  }
  return counts;
}

// Combines the suits' tables: for each number of groups and pair, the most
// partial groups over the whole hand; then the usual count: every finished
// group saves two tiles, every partial group (up to the groups still
// missing) or the pair one.
int regularDistance(GameType game, const Counts& counts, int doneGroups) {
  int best[2][kGroupsInHand + 1];
  for (auto& row : best) {
    std::fill(std::begin(row), std::end(row), kNone);
  }
  best[0][0] = 0;
  for (int suit = 0; suit < kSuits; ++suit) {
    SuitCounts part{};
    for (int point = 0; point < kPoints; ++point) {
      part[point] = counts[suit * 10 + point + 1];
    }
    const bool runs = !(game == GameType::TwoPlayer && suit == 2);
    const SuitTable table = suitTable(part, runs);
    int next[2][kGroupsInHand + 1];
    for (auto& row : next) {
      std::fill(std::begin(row), std::end(row), kNone);
    }
    for (int pair = 0; pair < 2; ++pair) {
      for (int g = 0; g <= kGroupsInHand; ++g) {
        if (best[pair][g] == kNone) {
          continue;
        }
        for (int suitPair = 0; pair + suitPair < 2; ++suitPair) {
          for (int sg = 0; sg <= kGroupsInHand; ++sg) {
            if (table.partials[suitPair][sg] == kNone) {
              continue;
            }
            const int groups = std::min(g + sg, kGroupsInHand);
            int& slot = next[pair + suitPair][groups];
            slot = std::max(slot, best[pair][g] + table.partials[suitPair][sg]);
          }
        }
      }
    }
    std::copy(&next[0][0], &next[0][0] + 2 * (kGroupsInHand + 1), &best[0][0]);
  }
  int distance = 2 * kGroupsInHand;
  for (int pair = 0; pair < 2; ++pair) {
    for (int g = 0; g <= kGroupsInHand; ++g) {
      if (best[pair][g] == kNone) {
        continue;
      }
      const int groups = std::min(g + doneGroups, kGroupsInHand);
      const int usable = std::min(best[pair][g], kGroupsInHand - groups);
      distance = std::min(distance, 2 * kGroupsInHand - 2 * groups - usable - pair);
    }
  }
  return distance;
}

int sevenPairsDistance(const Counts& counts) {
  int pairs = 0;
  for (int count : counts) {
    pairs += count / 2;
  }
  return kPairsForSevenPairs - 1 - std::min(pairs, kPairsForSevenPairs);
}

int searchDistance(GameType game, const std::vector<std::uint8_t>& tiles, const std::vector<EATCARD>& melds) {
  const Counts counts = countsOf(tiles);
  int distance = regularDistance(game, counts, static_cast<int>(melds.size()));
  if (melds.empty()) {
    distance = std::min(distance, sevenPairsDistance(counts));
  }
  return distance;
}

}  // namespace

std::size_t cachedSuitTables() { return suitCache().size(); }

int handDistance(GameType game, const std::vector<std::uint8_t>& tiles, const std::vector<EATCARD>& melds) {
  if (!readyWaits(game, tiles, melds).empty()) {
    return 0;
  }
  // The search knows nothing of the 2/5/8 pair: a hand it calls ready that
  // the analysis does not is still a tile away.
  return std::max(1, searchDistance(game, tiles, melds));
}

int usefulDraws(GameType game, const std::vector<std::uint8_t>& tiles, const std::vector<EATCARD>& melds,
                const TileCounts& unseen) {
  const std::vector<std::uint8_t> waits = readyWaits(game, tiles, melds);
  if (!waits.empty()) {
    int winning = 0;
    for (std::uint8_t tile : waits) {
      winning += unseen[tile];
    }
    return winning;
  }
  const int before = searchDistance(game, tiles, melds);
  int useful = 0;
  std::vector<std::uint8_t> longer = tiles;
  longer.push_back(0);
  for (int tile = 1; tile <= kLastTile; ++tile) {
    if (unseen[tile] == 0) {
      continue;
    }
    longer.back() = static_cast<std::uint8_t>(tile);
    // With the extra tile the hand has one more tile than groups need, so the
    // search counts it as the hand after the draw, before the discard.
    if (searchDistance(game, longer, melds) < before) {
      useful += unseen[tile];
    }
  }
  return useful;
}

}  // namespace practice
