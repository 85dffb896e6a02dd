// The hand analysis against a plainly written check: every way of building a
// suit out of groups is listed up front, and a hand wins when each suit's
// tiles are one of those ways. No search is shared with the analyser.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "GAME/rules/CardChecker.h"

namespace {

using Counts = std::array<int, CardChecker::kTileSlots>;
using SuitCounts = std::array<int, 9>;
using Waits = std::vector<std::pair<int, int>>;

// Packs nine counts into one base-5 number with the first point as the highest digit: three tiles
// of point 1 give 3 * 5^8 = 1171875. Keys are unique only while each count is at most 4, because a
// 5 would carry into the next digit.
std::uint32_t keyOf(const SuitCounts& counts) {
  std::uint32_t key = 0;
  for (int count : counts) {
    key = key * 5 + static_cast<std::uint32_t>(count);
  }
  return key;
}

// Every count vector of one suit that splits into groups of three, and those
// that split into groups plus one pair, with the pair points that can be used.
struct SuitShapes {
  std::unordered_set<std::uint32_t> groups;
  std::unordered_map<std::uint32_t, unsigned> withPair;  // key -> bit per pair point
};

// A tile exists four times, so a larger count can't occur in a hand. Checking this before keyOf
// also keeps the keys unique.
bool fits(const SuitCounts& counts) {
  for (int count : counts) {
    if (count > 4) {
      return false;
    }
  }
  return true;
}

// Builds the shapes one group at a time, up to the four groups a hand can hold, and then lays a
// pair on top of each result. Honours use seven points and no chows.
SuitShapes listShapes(int points, bool chows) {
  std::vector<SuitCounts> melds;
  for (int p = 0; p < points; ++p) {
    SuitCounts pung{};
    pung[p] = 3;
    melds.push_back(pung);
    // The last chow starts two points before the end: with nine points p stops at 6, which is 7 8
    // 9.
    if (chows && p + 2 < points) {
      SuitCounts chow{};
      chow[p] = chow[p + 1] = chow[p + 2] = 1;
      melds.push_back(chow);
    }
  }
  SuitShapes shapes;
  std::vector<SuitCounts> level{SuitCounts{}};
  shapes.groups.insert(keyOf(SuitCounts{}));
  for (int groups = 1; groups <= 4; ++groups) {
    std::vector<SuitCounts> next;
    for (const SuitCounts& base : level) {
      for (const SuitCounts& meld : melds) {
        SuitCounts sum = base;
        for (int p = 0; p < 9; ++p) {
          sum[p] += meld[p];
        }
        // The same counts can be reached by adding groups in a different order. Only the first
        // arrival goes on to the next level, which keeps the list from growing with repeats.
        if (fits(sum) && shapes.groups.insert(keyOf(sum)).second) {
          next.push_back(sum);
        }
      }
    }
    level = std::move(next);
  }
  std::vector<SuitCounts> all;
  for (std::uint32_t key : shapes.groups) {
    SuitCounts counts{};
    // Undoes keyOf from the lowest digit, so the last point comes out first.
    for (int p = 8; p >= 0; --p) {
      counts[p] = static_cast<int>(key % 5);
      key /= 5;
    }
    all.push_back(counts);
  }
  for (const SuitCounts& base : all) {
    for (int p = 0; p < points; ++p) {
      SuitCounts sum = base;
      sum[p] += 2;
      if (fits(sum)) {
        // One set of counts can allow several pairs, so the bits are gathered. For 2 2 3 3 4 4 5 5
        // the pair may be 2 2 with 3 4 5 twice, or 5 5 with 2 3 4 twice, which sets bits 2 and 5.
        shapes.withPair[keyOf(sum)] |= 1u << (p + 1);
      }
    }
  }
  return shapes;
}

// The list is built on the first call and then shared, as building it for each hand would dominate
// the run time.
const SuitShapes& suitedShapes() {
  static const SuitShapes shapes = listShapes(9, true);
  return shapes;
}

const SuitShapes& honourShapes() {
  static const SuitShapes shapes = listShapes(7, false);
  return shapes;
}

// Kind 0 is a chow and 1 a pung; 2 and 3 are the four-tile kinds. The rules below judge a meld by
// its second value, which may be 0 for a four-tile meld.
struct Meld {
  int kind;
  int first;
  int second;
};

// The counts cover concealed tiles only; tiles in melds are not included.
struct Hand {
  Counts counts{};
  std::vector<Meld> melds;
};

int total(const Counts& counts) {
  int n = 0;
  for (int count : counts) {
    n += count;
  }
  return n;
}

bool point258(int tile) { return tile % 10 == 2 || tile % 10 == 5 || tile % 10 == 8; }

// Bits of the pair points with which the hand splits into groups and one pair;
// 0 when it does not split.
unsigned splitPairPoints(const Counts& counts, int gameType) {
  unsigned pairPoints = 0;
  int suitsWithPair = 0;
  for (int suit = 0; suit < 3; ++suit) {
    SuitCounts part{};
    for (int p = 0; p < 9; ++p) {
      part[p] = counts[suit * 10 + p + 1];
    }
    // In game type 2 the third suit is made of honours, which form no chows.
    const bool honours = gameType == 2 && suit == 2;
    const SuitShapes& shapes = honours ? honourShapes() : suitedShapes();
    const std::uint32_t key = keyOf(part);
    // A suit made of groups has a tile total divisible by 3, and one with a pair leaves a
    // remainder of 2. A key can therefore be in one list only, and the order of the two look-ups
    // does not matter.
    if (shapes.groups.count(key) != 0) {
      continue;
    }
    auto paired = shapes.withPair.find(key);
    if (paired == shapes.withPair.end()) {
      return 0;
    }
    ++suitsWithPair;
    pairPoints = paired->second;
  }
  // Exactly one suit must hold the pair. None means groups alone, and two would mean two pairs.
  return suitsWithPair == 1 ? pairPoints : 0;
}

// The concealed tiles fix the suit and each meld must then match it. In game type 2 only the first
// suit qualifies, so a hand of honours is refused.
bool oneSuit(const Hand& hand, int gameType) {
  int suit = -1;
  for (int tile = 1; tile <= 29; ++tile) {
    if (hand.counts[tile] == 0) {
      continue;
    }
    if (suit >= 0 && suit != tile / 10) {
      return false;
    }
    suit = tile / 10;
  }
  if (suit < 0 || (gameType == 2 && suit != 0)) {
    return false;
  }
  for (const Meld& meld : hand.melds) {
    // A second value of 0 divides to suit 0, so such a meld passes as the first suit and fails for
    // the others.
    if (meld.second / 10 != suit) {
      return false;
    }
  }
  return true;
}

// Tests the special shapes first, since they win without an ordinary split and without the 258
// pair. Only when none applies is the hand split into groups and a pair.
int expectedFlags(const Hand& hand, int gameType) {
  const Counts& c = hand.counts;
  int twos = 0;
  int quads = 0;
  bool onlyPungs = true;
  bool onlyPairs = true;
  bool all258 = true;
  for (int tile = 1; tile <= 29; ++tile) {
    twos += c[tile] == 2 ? 1 : 0;
    quads += c[tile] == 4 ? 1 : 0;
    onlyPungs = onlyPungs && (c[tile] == 0 || c[tile] == 2 || c[tile] == 3);
    onlyPairs = onlyPairs && (c[tile] == 0 || c[tile] == 2 || c[tile] == 4);
    all258 = all258 && (c[tile] == 0 || point258(tile));
  }
  bool meldsArePungs = true;
  bool melds258 = true;
  for (const Meld& meld : hand.melds) {
    meldsArePungs = meldsArePungs && meld.kind != 0;
    melds258 = melds258 && meld.kind != 0 && point258(meld.second);
  }
  int flags = 0;
  // The concealed part must be triplets plus exactly one pair. A quad in hand breaks the shape,
  // and so does a chow among the melds.
  if (onlyPungs && twos == 1 && meldsArePungs) {
    flags |= kHuAllPungs;
  }
  if (gameType == 0 && all258 && melds258) {
    // This shape needs no groups at all: it is enough that each tile and meld has point 2, 5 or 8,
    // and a chow never qualifies.
    flags |= kHuAll258;
  }
  // Fourteen concealed tiles means no melds. A quad counts as two pairs, and the number of quads
  // picks which of the three flags is set.
  if (total(c) == 14 && onlyPairs) {
    flags |= quads == 0 ? kHuSevenPairs : (quads == 1 ? kHuSevenPairsQuad : kHuSevenPairsQuads);
  }
  if (total(c) == 2 && twos == 1) {
    flags |= kHuOnlyPairLeft;
  }
  if (flags != 0) {
    return flags | (oneSuit(hand, gameType) ? kHuOneSuit : 0);
  }
  const unsigned pairs = splitPairPoints(c, gameType);
  if (pairs == 0) {
    return 0;
  }
  if (oneSuit(hand, gameType)) {
    // An ordinary split in one suit returns this flag alone, without kHuPlain, and skips the pair
    // rule below.
    return kHuOneSuit;
  }
  const unsigned pairs258 = (1u << 2) | (1u << 5) | (1u << 8);
  // One usable 258 pair among the possible splits is enough. With pair bits 2 and 3 set the hand
  // wins, with bit 3 alone it does not.
  if (gameType == 0 && (pairs & pairs258) == 0) {
    return 0;
  }
  return kHuPlain;
}

// Lists the tiles worth trying as a draw. Game type 0 uses three suits, and the other branch
// leaves out the values 11 to 19.
bool candidate(int tile, int gameType) {
  if (gameType == 0) {
    return tile % 10 != 0;
  }
  return tile <= 9 || (tile >= 21 && tile <= 29);
}

// Tries each tile in ascending order, which matches the order of the checker's result. A tile held
// four times is skipped, which also keeps the counts within keyOf's range. The hand is a copy, so
// the caller's counts stay untouched.
Waits expectedWaits(Hand hand, int gameType) {
  Waits waits;
  for (int tile = 1; tile <= 29; ++tile) {
    if (!candidate(tile, gameType) || hand.counts[tile] >= 4) {
      continue;
    }
    ++hand.counts[tile];
    const int flags = expectedFlags(hand, gameType);
    --hand.counts[tile];
    if (flags != 0) {
      waits.emplace_back(tile, flags);
    }
  }
  return waits;
}

// Turns the counts into the ascending list of bytes that the checker takes, runs the search and
// reads back the waits with their flags. It then compares the checker's own counts with the input,
// because the search tries tiles on the hand and has to take them off again.
Waits checkerWaits(const Hand& hand, int gameType) {
  std::vector<unsigned char> tiles;
  for (int tile = 1; tile < CardChecker::kTileSlots; ++tile) {
    tiles.insert(tiles.end(), static_cast<size_t>(hand.counts[tile]), static_cast<unsigned char>(tile));
  }
  std::vector<EATCARD> melds;
  for (const Meld& meld : hand.melds) {
    melds.push_back(EATCARD{static_cast<unsigned char>(meld.kind), static_cast<unsigned char>(meld.first),
                            static_cast<unsigned char>(meld.second)});
  }
  CardChecker::setGameType(static_cast<unsigned char>(gameType));
  CardChecker checker;
  checker.setCards(tiles.data(), static_cast<int>(tiles.size()));
  checker.setEatCards(melds.data(), static_cast<int>(melds.size()));
  checker.canTing();
  Waits waits;
  for (int i = 0; i < checker.m_nTingCount; ++i) {
    waits.emplace_back(checker.m_btTingCards[i], checker.m_wHuFlags[i]);
  }
  Counts after{};
  for (int tile = 1; tile < CardChecker::kTileSlots; ++tile) {
    after[tile] = checker.getPoint(tile);
  }
  EXPECT_TRUE(after == hand.counts) << "the search must leave the hand as it was";
  return waits;
}

// Calls visit(counts) for every way to put `left` tiles on values first..last,
// at most four of each.
template <class Visit>
void everyMultiset(Counts& counts, int tile, int last, int left, Visit& visit) {
  if (tile > last) {
    if (left == 0) {
      visit(counts);
    }
    return;
  }
  for (int n = 0; n <= 4 && n <= left; ++n) {
    counts[tile] = n;
    everyMultiset(counts, tile + 1, last, left - n, visit);
  }
  // The array is shared by the whole recursion, so it goes back to the caller with this value
  // cleared.
  counts[tile] = 0;
}

// For nine points this visits 93600 hands of 13 tiles, and for the seven honours 7875.
void checkEveryOneSuitHand(int gameType, int first, int last) {
  int hands = 0;
  int mismatches = 0;
  auto visit = [&](const Counts& counts) {
    Hand hand;
    hand.counts = counts;
    ++hands;
    const Waits expected = expectedWaits(hand, gameType);
    const Waits actual = checkerWaits(hand, gameType);
    // The counter is raised for each mismatch, but only the first five are printed, so a broken
    // rule does not flood the log.
    if (expected != actual && ++mismatches <= 5) {
      ADD_FAILURE() << "game type " << gameType << ": a one-suit hand's waits differ";
    }
  };
  Counts counts{};
  everyMultiset(counts, first, last, 13, visit);
  EXPECT_GT(hands, 0);
  EXPECT_EQ(mismatches, 0);
}

TEST(HandAnalysisBruteForce, EveryCharactersHandInTheFourSeatGame) { checkEveryOneSuitHand(0, 1, 9); }

TEST(HandAnalysisBruteForce, EveryCharactersHandInTheTwoPlayerGame) { checkEveryOneSuitHand(2, 1, 9); }

// The range stops at 27 because there are seven honours.
TEST(HandAnalysisBruteForce, EveryHonoursHandInTheTwoPlayerGame) { checkEveryOneSuitHand(2, 21, 27); }

// The same third suit forms chows in this game type, so it runs over nine points with the ordinary
// shapes.
TEST(HandAnalysisBruteForce, EveryDotsHandInTheFourSeatGame) { checkEveryOneSuitHand(0, 21, 29); }

// Random hands with melds, from a seeded wall. Half are built one tile short
// of a win so that waits are common; half are plain random draws.
class MixedHands {
 public:
  // Bounds the group-building loop, which might otherwise keep drawing tiles that fit no group.
  static constexpr int kBuildAttempts = 500;

  // The fixed seed makes a failing hand number repeatable with the same standard library.
  MixedHands(int gameType, std::uint32_t seed) : gameType_(gameType), random_(seed) {}

  // Starts each hand from a full wall, so hands do not affect one another. In game type 2 the wall
  // holds 1 to 9 and the honours 21 to 27.
  Hand next() {
    for (int tile = 1; tile <= 29; ++tile) {
      wall_[tile] = candidate(tile, gameType_) && (gameType_ != 2 || tile <= 27) ? 4 : 0;
    }
    Hand hand;
    const int meldCount = pick(0, 4);
    for (int i = 0; i < meldCount; ++i) {
      addMeld(hand);
    }
    // Uses the melds really added, since addMeld can give up. Each one stands for three of the
    // thirteen tiles, even a four-tile one: with four melds a single tile is left.
    const int size = 13 - 3 * static_cast<int>(hand.melds.size());
    if (pick(0, 1) == 0) {
      buildNearWin(hand, size);
    }
    // Fills a plain random hand, and also one whose near-win was abandoned. A finished near-win
    // already has the right size, so the loop does not run.
    while (total(hand.counts) < size) {
      takeTile(hand.counts, randomTile());
    }
    return hand;
  }

 private:
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  // Draws until it hits a tile still in the wall, so it needs at least one to be left. The wall
  // starts with 64 or more tiles, far more than one hand uses.
  int randomTile() {
    while (true) {
      const int tile = pick(1, 29);
      if (wall_[tile] > 0) {
        return tile;
      }
    }
  }

  void takeTile(Counts& counts, int tile) {
    --wall_[tile];
    ++counts[tile];
  }

  // The chow starts at this tile, so its point can be at most 7, and all three tiles must still be
  // in the wall.
  bool chowFrom(int tile) const {
    const bool honour = gameType_ == 2 && tile > 20;
    return !honour && tile % 10 >= 1 && tile % 10 <= 7 && wall_[tile] > 0 && wall_[tile + 1] > 0 && wall_[tile + 2] > 0;
  }

  void addMeld(Hand& hand) {
    for (int attempt = 0; attempt < 20; ++attempt) {
      const int tile = randomTile();
      const int kind = pick(0, 3);
      if (kind == 0 && chowFrom(tile)) {
        --wall_[tile];
        --wall_[tile + 1];
        --wall_[tile + 2];
        // The first value is the lowest tile and the second any of the three. For a chow from 4
        // the meld may name 4, 5 or 6.
        hand.melds.push_back({0, tile, tile + pick(0, 2)});
        return;
      }
      const int needed = kind == 1 ? 3 : 4;
      if (kind != 0 && wall_[tile] >= needed) {
        wall_[tile] -= needed;
        // A pung always names its tile. The four-tile kinds name it about half the time and
        // otherwise carry 0, so both forms reach the checker.
        hand.melds.push_back({kind, tile, kind == 1 || pick(0, 1) == 0 ? tile : 0});
        return;
      }
    }
  }

  void buildNearWin(Hand& hand, int size) {
    Counts built{};
    int pairTile = randomTile();
    if (wall_[pairTile] < 2) {
      return;
    }
    wall_[pairTile] -= 2;
    built[pairTile] += 2;
    // A pair plus groups of three lands exactly on size + 1: for 13 tiles the total runs 2, 5, 8,
    // 11, 14.
    for (int attempt = 0; total(built) < size + 1; ++attempt) {
      if (attempt == kBuildAttempts) {
        // The hand has not been touched yet, so giving up here leaves it to be filled with random
        // tiles.
        return;
      }
      const int tile = randomTile();
      if (pick(0, 1) == 0 && chowFrom(tile)) {
        takeTile(built, tile);
        takeTile(built, tile + 1);
        takeTile(built, tile + 2);
      } else if (wall_[tile] >= 3) {
        takeTile(built, tile);
        takeTile(built, tile);
        takeTile(built, tile);
      }
    }
    int drop = randomTile();
    while (built[drop] == 0) {
      // Draws from the plain range because randomTile never returns a tile whose copies have all
      // left the wall, and the hand may hold just such a tile.
      drop = pick(1, 29);
    }
    --built[drop];
    ++wall_[drop];
    hand.counts = built;
  }

  int gameType_;
  std::mt19937 random_;
  Counts wall_{};
};

// Compares 3000 hands per game type, each type with its own seed, and counts how many have at
// least one wait.
void checkMixedHands(int gameType) {
  MixedHands hands(gameType, 20240601u + static_cast<std::uint32_t>(gameType));
  int withWaits = 0;
  int mismatches = 0;
  for (int i = 0; i < 3000; ++i) {
    const Hand hand = hands.next();
    const Waits expected = expectedWaits(hand, gameType);
    withWaits += expected.empty() ? 0 : 1;
    if (checkerWaits(hand, gameType) != expected && ++mismatches <= 5) {
      ADD_FAILURE() << "game type " << gameType << ": mixed hand " << i << " differs";
    }
  }
  EXPECT_EQ(mismatches, 0);
  // The sample must reach the interesting part: hands that are ready.
  EXPECT_GT(withWaits, 600);
}

TEST(HandAnalysisBruteForce, RandomMixedHandsWithMeldsInTheFourSeatGame) { checkMixedHands(0); }

TEST(HandAnalysisBruteForce, RandomMixedHandsWithMeldsInTheTwoPlayerGame) { checkMixedHands(2); }

}  // namespace
