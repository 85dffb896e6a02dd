/*
 * Checks the byte formats for tiles and cards, the sort orders built on them, and the two-bit gold
 * code. A tile byte is suit times ten plus point, while a card byte keeps the point in the high
 * four bits and the suit in the low four. The sort tests work in place on small arrays and compare
 * the whole result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "GAME/rules/CardSort.h"
#include "GAME/rules/Cards.h"
#include "GAME/rules/GoldType.h"
#include "GAME/rules/Tiles.h"

namespace {

using Bytes = std::vector<unsigned char>;

TEST(TileBytes, SplitIntoPointAndSuit) {
  EXPECT_EQ(getMJPoint(25), 5);
  EXPECT_EQ(getMJColor(25), 2);
  EXPECT_EQ(getMJPoint(9), 9);
  EXPECT_EQ(getMJColor(9), 0);
  // A face-down tile has no point; callers must test for it first.
  EXPECT_EQ(getMJPoint(kFaceDownTile), 0);
  // The face-down byte is 240, so the same division gives 24, which is not a real suit.
  EXPECT_EQ(getMJColor(kFaceDownTile), 24);
}

// 5 in suit 2 gives 2 * 10 + 5 = 25. A suit outside 0 to 3 gives 0, a byte that names no tile.
TEST(TileBytes, BuildFromPointAndSuit) {
  EXPECT_EQ(MakeMJ(5, kColorDotsOrHonours), 25);
  EXPECT_EQ(MakeMJ(1, kColorCharacters), 1);
  EXPECT_EQ(MakeMJ(9, kColorFourth), 39);
  EXPECT_EQ(MakeMJ(5, static_cast<CARDCOLOR>(4)), 0);
  EXPECT_EQ(MakeMJ(5, static_cast<CARDCOLOR>(-1)), 0);
}

TEST(CardBytes, PointInHighNibbleSuitInLow) {
  EXPECT_EQ(makeCard(13, kColorFourth), 0xD3);
  // A point of 16 does not fit four bits: its low bits are 0, so only the suit remains in the
  // byte.
  EXPECT_EQ(makeCard(16, kColorBamboos), 0x01);
  EXPECT_EQ(getCardPoint(0xD3), 13);
  EXPECT_EQ(getCardColor(0xD3), 3);
}

TEST(CardSort, AscendingPutsFaceDownLast) {
  Bytes hand = {25, 3, 240, 3, 11};
  sortCardB(hand.data(), static_cast<int>(hand.size()));
  EXPECT_EQ(hand, (Bytes{3, 3, 11, 25, 240}));
}

TEST(CardSort, DescendingMirrorsAscending) {
  Bytes hand = {25, 3, 240, 3, 11, 29, 1};
  sortCard(hand.data(), static_cast<int>(hand.size()));
  EXPECT_EQ(hand, (Bytes{240, 29, 25, 11, 3, 3, 1}));
}

TEST(CardSort, SortsALongHandWithRepeats) {
  // A long run with repeats exercises both partition sides and the loop.
  Bytes hand = {29, 1, 15, 15, 2, 240, 0, 21, 9, 9, 9, 13, 27, 1};
  Bytes expected = hand;
  std::sort(expected.begin(), expected.end());
  sortCardB(hand.data(), static_cast<int>(hand.size()));
  EXPECT_EQ(hand, expected);
}

TEST(CardSort, EmptyAndSingleAreLeftAlone) {
  Bytes one = {7};
  sortCardB(one.data(), 1);
  EXPECT_EQ(one, Bytes{7});
  Bytes two = {9, 1};
  sortCardB(two.data(), 0);
  EXPECT_EQ(two, (Bytes{9, 1}));
  // There is no expectation here; the call only has to return without reading through the null
  // pointer.
  sortCardB(nullptr, 3);
}

// The last two arguments are the first and last index, both inclusive. A range that leaves the
// three-element array changes nothing, while 1 to 2 sorts only the 4 and 3 and leaves the 5 in
// front.
TEST(CardSort, RangeOutsideTheArrayIsRefused) {
  Bytes hand = {5, 4, 3};
  QuickSortB(hand.data(), 3, 0, 7);
  QuickSortA(hand.data(), 3, -2, 2);
  EXPECT_EQ(hand, (Bytes{5, 4, 3}));
  QuickSortB(hand.data(), 3, 1, 2);
  EXPECT_EQ(hand, (Bytes{5, 3, 4}));
}

// Points that occur more often come first: three 9s, two 5s, one 2. Only the points are compared,
// so the order of suits within a group is left open.
TEST(CardSort, GroupsCardsByHowOftenTheirPointOccurs) {
  Bytes cards = {makeCard(5, kColorCharacters), makeCard(9, kColorCharacters), makeCard(5, kColorBamboos),
                 makeCard(9, kColorBamboos),    makeCard(9, kColorFourth),     makeCard(2, kColorFourth)};
  sortCardC(cards.data(), static_cast<int>(cards.size()));
  Bytes points;
  for (unsigned char card : cards) {
    points.push_back(getCardPoint(card));
  }
  EXPECT_EQ(points, (Bytes{9, 9, 9, 5, 5, 2}));
}

// The four 3s come before the three 12s although 12 is higher, so the count outranks the point.
// Between the two single cards the higher point goes first, which puts 0 last.
TEST(CardSort, QuadsBeforePairsAndPointZeroBehind) {
  Bytes cards = {0x00, 0x31, 0xC0, 0x32, 0xC1, 0x33, 0xC2, 0x34, 0x10};
  sortCardC(cards.data(), static_cast<int>(cards.size()));
  Bytes points;
  for (unsigned char card : cards) {
    points.push_back(getCardPoint(card));
  }
  EXPECT_EQ(points, (Bytes{3, 3, 3, 3, 12, 12, 12, 1, 0}));
}

// Bits 6 and 7 form a number from 0 to 3 that maps to 0, 5, 1 and 3 in turn. For 0xFF3F both bits
// are clear, so the other set bits must not matter and the result is 0.
TEST(GoldType, ReadsBitsSixAndSeven) {
  struct Case {
    unsigned short word;
    unsigned char kind;
  };
  const Case cases[] = {{0x0000, 0}, {0x0040, 5}, {0x0080, 1}, {0x00C0, 3}, {0xFF3F, 0}, {0xFFFF, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(getGoldType(c.word), c.kind) << std::hex << c.word;
  }
}

}  // namespace
