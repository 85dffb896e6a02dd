/*
 * Runs the hand analyser on fixed hands and checks which tiles complete them, which flags each win
 * carries, and how the tile counts behave. Most tests go through makeChecker, which sets the game
 * type and loads the concealed tiles and the melds. The table-driven cases then call canTing and
 * read the parallel result arrays, while the rest call the single queries directly. The game type
 * is static on the analyser, so it is set anew for each checker built here.
 */
#include "GAME/rules/CardChecker.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;
using Melds = std::vector<EATCARD>;
using Waits = std::vector<std::pair<int, int>>;  // tile, flags

// The game type belongs to the class, not to the checker returned. Building a second checker with
// another type therefore changes the rules for the first one too.
CardChecker makeChecker(unsigned char gameType, const Bytes& hand, const Melds& melds = {}) {
  CardChecker::setGameType(gameType);
  CardChecker checker;
  checker.setCards(hand.data(), static_cast<int>(hand.size()));
  checker.setEatCards(melds.data(), static_cast<int>(melds.size()));
  return checker;
}

// Runs the search, then pairs entry i of the tile array with entry i of the flag array. Only the
// first m_nTingCount entries belong to the current result.
Waits waitsOf(CardChecker& checker) {
  checker.canTing();
  Waits waits;
  for (int i = 0; i < checker.m_nTingCount; ++i) {
    waits.emplace_back(checker.m_btTingCards[i], checker.m_wHuFlags[i]);
  }
  return waits;
}

// Gives each listed tile the same flags, for hands where every wait wins in the same way.
Waits sameFlags(const Bytes& tiles, int flags) {
  Waits waits;
  for (unsigned char tile : tiles) {
    waits.emplace_back(tile, flags);
  }
  return waits;
}

// One hand with its expected result. The waits are compared as an ordered list, so they must be
// written in ascending tile order, the order in which the checker reports them.
struct TingCase {
  const char* name;
  unsigned char gameType;
  Bytes hand;
  Melds melds;
  Waits waits;
};

// GoogleTest finds this overload by argument lookup and prints the case name instead of a dump of
// the struct's bytes.
void PrintTo(const TingCase& c, std::ostream* os) { *os << c.name; }

class TingCases : public testing::TestWithParam<TingCase> {};

TEST_P(TingCases, FindsTheWaitsAndTheirShapes) {
  const TingCase& c = GetParam();
  CardChecker checker = makeChecker(c.gameType, c.hand, c.melds);
  EXPECT_EQ(waitsOf(checker), c.waits);
  // This is a second search on the same checker, so it also shows that the first one left the hand
  // usable. The result is 1 when at least one tile wins and 0 otherwise.
  EXPECT_EQ(checker.canTing(), c.waits.empty() ? 0 : 1);
}

// Waits for 2 2 5 5 8 8 12 12 15 15 18 18 22. Each tile there has point 2, 5 or 8, so drawing any
// of the nine such tiles keeps the hand all-258. Only 22 also pairs the lone tile, which adds the
// seven-pairs flag.
Waits dragonPairWaits() {
  Waits waits = sameFlags({2, 5, 8, 12, 15, 18}, kHuAll258);
  waits.emplace_back(22, kHuSevenPairs | kHuAll258);
  waits.emplace_back(25, kHuAll258);
  waits.emplace_back(28, kHuAll258);
  return waits;
}

// In the first case 18 19 needs 17 or 20, but 20 names no tile, so 17 is the only wait. In the
// quad case a fifth 3 is not tried, and drawing 6 or 9 leaves a pair of 6s or 9s, which game type
// 0 refuses. The nine-gates hand wins on all nine points because a one-suit hand is free of that
// pair rule. The hand starting 21 22 23 appears under types 2 and 0 to show that those tiles form
// a chow only in the latter.
const TingCase kTingCases[] = {
    {"OneWaitWith258Pair", 0, {2, 3, 4, 5, 6, 7, 11, 12, 13, 15, 15, 18, 19}, {}, {{17, kHuPlain}}},
    {"NineGatesOneSuitNeedsNo258Pair",
     0,
     {1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9},
     {},
     sameFlags({1, 2, 3, 4, 5, 6, 7, 8, 9}, kHuOneSuit)},
    {"PairOfNinesIsNoWin", 0, {2, 3, 4, 11, 12, 13, 21, 22, 23, 5, 6, 7, 9}, {}, {}},
    {"QuadTileSkippedAndOnly258Pairs", 0, {3, 3, 3, 3, 4, 5, 6, 7, 8, 9, 11, 11, 11}, {}, {}},
    {"SevenPairsAndAll258", 0, {2, 2, 5, 5, 8, 8, 12, 12, 15, 15, 18, 18, 22}, {}, dragonPairWaits()},
    {"AllPungsDownToAPair",
     0,
     {5},
     {{kEatPung, 3, 3}, {kEatPung, 13, 13}, {kEatPung, 16, 16}, {kEatPung, 23, 23}},
     {{5, kHuAllPungs | kHuOnlyPairLeft}}},
    {"ChowBreaksAllPungsAndAll258",
     0,
     {5},
     {{kEatChow, 1, 2}, {kEatPung, 12, 12}, {kEatExposedKong, 15, 15}, {kEatPung, 28, 28}},
     {{5, kHuOnlyPairLeft}}},
    {"HonoursFormNoChowInTwoPlayerGame", 2, {21, 22, 23, 1, 1, 1, 2, 2, 2, 3, 3, 3, 5}, {}, {}},
    {"SameHandChowsHonoursInFourSeatGame", 0, {21, 22, 23, 1, 1, 1, 2, 2, 2, 3, 3, 3, 5}, {}, {{5, kHuPlain}}},
    {"TwoPlayerHasNo258Rule", 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 21, 21, 22, 22}, {}, {{21, kHuPlain}, {22, kHuPlain}}},
    {"TwoPlayerNineGates",
     2,
     {1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9},
     {},
     sameFlags({1, 2, 3, 4, 5, 6, 7, 8, 9}, kHuOneSuit)},
    {"HonourOnlyHandIsNotOneSuitInTwoPlayerGame",
     2,
     {21, 21, 21, 22, 22, 22, 23, 23, 23, 24, 24, 24, 25},
     {},
     {{25, kHuAllPungs}}},
    {"SevenPairsWithAQuad", 0, {1, 1, 1, 1, 3, 3, 5, 5, 7, 7, 9, 9, 12}, {}, {{12, kHuSevenPairsQuad}}},
    {"SevenPairsWithTwoQuads", 2, {1, 1, 1, 1, 3, 3, 3, 3, 5, 5, 7, 7, 9}, {}, {{9, kHuSevenPairsQuads | kHuOneSuit}}},
    {"OtherRulesChowInTheThirdSuit", 1, {21, 22, 23, 1, 1, 1, 2, 2, 2, 3, 3, 3, 9}, {}, {{9, kHuPlain}}},
};

// The case name becomes part of the test name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(CardChecker, TingCases, testing::ValuesIn(kTingCases),
                         [](const testing::TestParamInfo<TingCase>& info) { return std::string(info.param.name); });

// canHu(17) judges the hand as if 17 had been added, while canHu(0) judges the tiles held.
// Thirteen tiles are no win by themselves. Once 17 is really added, the hand splits into 2 3 4, 5
// 6 7, 11 12 13, 17 18 19 and the pair 15, which is the tile left in m_btJiang.
TEST(CardChecker, TestingAWinLeavesTheHandAsItWas) {
  CardChecker checker = makeChecker(0, {2, 3, 4, 5, 6, 7, 11, 12, 13, 15, 15, 18, 19});
  EXPECT_EQ(checker.canHu(17), kHuPlain);
  EXPECT_EQ(checker.m_nCardCount, 13);
  EXPECT_EQ(checker.getPoint(17), 0);
  EXPECT_EQ(checker.canHu(0), 0);
  checker.addCard(17);
  EXPECT_EQ(checker.canHu(0), kHuPlain);
  EXPECT_EQ(checker.m_btJiang, 15);
}

// Of the six bytes only the two 5s are kept. Queries with a byte or index outside the tables
// answer 0, and adding such a byte leaves the count alone.
TEST(CardChecker, BytesOutsideTheTileTablesAreLeftOut) {
  CardChecker checker = makeChecker(0, {5, 240, 41, 255, 5, 0});
  EXPECT_EQ(checker.m_nCardCount, 2);
  EXPECT_EQ(checker.getPoint(5), 2);
  EXPECT_EQ(checker.getPoint(240), 0);
  EXPECT_EQ(checker.getPoint(-1), 0);
  checker.addCard(200);
  EXPECT_EQ(checker.m_nCardCount, 2);
  EXPECT_EQ(checker.canHu(240), 0);
  EXPECT_EQ(checker.canEat(250), 0);
  EXPECT_EQ(checker.canPeng(250), 0);
}

// Sixty tiles are cut to kMaxHand, and a full hand takes no further tile, so neither addCard(8)
// nor canHu(8) finds room for one. The canTing call has no expectation of its own: it only has to
// return on a full hand. A negative count loads an empty hand.
TEST(CardChecker, OverlongHandsAreClamped) {
  Bytes many(60, 7);
  CardChecker checker = makeChecker(0, many);
  EXPECT_EQ(checker.m_nCardCount, CardChecker::kMaxHand);
  checker.addCard(8);
  EXPECT_EQ(checker.m_nCardCount, CardChecker::kMaxHand);
  EXPECT_EQ(checker.canHu(8), 0);
  checker.canTing();
  checker.setCards(many.data(), -5);
  EXPECT_EQ(checker.m_nCardCount, 0);
  const Melds melds(6, EATCARD{kEatPung, 3, 3});
  checker.setEatCards(melds.data(), 6);
  EXPECT_EQ(checker.m_nEatCount, CardChecker::kMaxMelds);
}

TEST(CardChecker, AHandWithoutAPairIsNoPlainWin) {
  // Four groups of three and nothing else: the groups alone are not a win.
  CardChecker checker = makeChecker(2, {1, 2, 3, 4, 5, 6, 21, 21, 21, 22, 22});
  // With the added 22 the twelve tiles are 1 2 3, 4 5 6, three 21s and three 22s, with nothing
  // left over for a pair.
  EXPECT_EQ(checker.canHu(22), 0);
}

// Loading sorts the tiles, but addCard appends, so the added 1 ends up behind the 3. delCard
// removes one copy only, and deleting the 9, which is not held, changes nothing.
TEST(CardChecker, AddAndDeleteKeepCountsInStep) {
  CardChecker checker = makeChecker(0, {3, 1, 2, 2});
  EXPECT_EQ((Bytes{checker.m_btCards, checker.m_btCards + 4}), (Bytes{1, 2, 2, 3}));
  checker.delCard(2);
  checker.delCard(9);
  EXPECT_EQ(checker.m_nCardCount, 3);
  EXPECT_EQ(checker.getPoint(2), 1);
  checker.addCard(1);
  EXPECT_EQ((Bytes{checker.m_btCards, checker.m_btCards + 4}), (Bytes{1, 2, 3, 1}));
  EXPECT_EQ(checker.getPoint(1), 2);
}

TEST(CardChecker, ClaimsOnADiscard) {
  CardChecker checker = makeChecker(0, {1, 2, 4, 7, 8, 8, 9, 9, 9, 18, 19});
  struct Claim {
    unsigned char tile;
    int eat;
    int peng;
    int gang;
  };
  const Claim claims[] = {
      {3, 1, 0, 0},                  // 1 2 below it
      {6, 1, 0, 0},                  // 7 8 above it
      {9, 1, 1, 1},                  // 7 8 below it, three held
      {8, 1, 1, 0},                  // 7 9 around it
      {5, 0, 0, 0},                  // only 4 near it
      {1, 0, 0, 0},                  // point 1 takes only the two above
      {17, 1, 0, 0}, {20, 0, 0, 0},  // 18 19 sit below a byte that names no tile
  };
  for (const Claim& claim : claims) {
    SCOPED_TRACE(claim.tile);
    EXPECT_EQ(checker.canEat(claim.tile), claim.eat);
    EXPECT_EQ(checker.canPeng(claim.tile), claim.peng);
    EXPECT_EQ(checker.canGang(claim.tile), claim.gang);
    // For a named tile canBu must agree with canGang, so both are checked against the same column.
    EXPECT_EQ(checker.canBu(claim.tile), claim.gang);
  }
  EXPECT_EQ(checker.canGang(0), 0);
  // The hand now holds four 9s and four 4s. Asked with 0, canBu looks for a quad already in hand
  // and reports 4, the lower tile, although the 9s were completed first.
  checker.addCard(9);
  checker.addCard(4);
  checker.addCard(4);
  checker.addCard(4);
  EXPECT_EQ(checker.canBu(0), 1);
  EXPECT_EQ(checker.m_btFindCard, 4);
  EXPECT_EQ(checker.hasCards(), 0);
}

// Seven pairs allows one unpaired tile: 1 1 3 3 5 passes, while 1 1 3 4 5 has three. The all-pungs
// hint accepts a single tile or two pairs beside the triplets, but not a pair plus a single, and
// not a concealed quad. Among melds, a chow or a concealed kong rules it out and an exposed kong
// does not. The last hint holds when just one concealed tile is left.
TEST(CardChecker, ReadyHints) {
  EXPECT_TRUE(makeChecker(0, {1, 1, 3, 3, 5}).isTing7Duizi());
  EXPECT_FALSE(makeChecker(0, {1, 1, 3, 4, 5}).isTing7Duizi());
  EXPECT_TRUE(makeChecker(0, {2, 5, 8, 12, 28}).isTingJiangJiangHu());
  EXPECT_FALSE(makeChecker(0, {2, 5, 9}).isTingJiangJiangHu());
  EXPECT_TRUE(makeChecker(0, {1, 1, 1, 4}).isTingPengPengHu());
  EXPECT_TRUE(makeChecker(0, {1, 1, 1, 4, 4, 7, 7}).isTingPengPengHu());
  EXPECT_FALSE(makeChecker(0, {1, 1, 1, 4, 4, 7}).isTingPengPengHu());
  EXPECT_FALSE(makeChecker(0, {1, 1, 1, 1, 4}).isTingPengPengHu());
  EXPECT_FALSE(makeChecker(0, {4}, {{kEatChow, 1, 1}}).isTingPengPengHu());
  EXPECT_FALSE(makeChecker(0, {4}, {{kEatConcealedKong, 1, 1}}).isTingPengPengHu());
  EXPECT_TRUE(makeChecker(0, {4}, {{kEatExposedKong, 1, 1}}).isTingPengPengHu());
  EXPECT_TRUE(makeChecker(0, {4}).isTingQuanQiuRen());
  EXPECT_FALSE(makeChecker(0, {4, 5}).isTingQuanQiuRen());
}

// The counts are 1 2 5, then 11 18, then 21 22 23. Suit 3 reports 0 even though 39 was passed in,
// and so does a negative suit. The four tiles with point 2, 5 or 8 are 2, 5, 18 and 22.
TEST(CardChecker, CountsPerSuitAnd258) {
  CardChecker checker = makeChecker(0, {1, 2, 5, 11, 18, 21, 22, 23, 39});
  EXPECT_EQ(checker.getColorCount(0), 3);
  EXPECT_EQ(checker.getColorCount(1), 2);
  EXPECT_EQ(checker.getColorCount(2), 3);
  EXPECT_EQ(checker.getColorCount(3), 0);
  EXPECT_EQ(checker.getColorCount(-1), 0);
  EXPECT_EQ(checker.m_btJiangCount, 4);
}

// The first argument picks a row by its fan value and the second is a zero-based item in that row.
// getHuTimesIndex returns the position of the row, so it is the same for each valid item: 0 for
// fan 1, 7 for fan 24 and 11 for fan 88. Item 19 is still accepted, 20 is not, and a fan without a
// row, such as 3, gives -1.
TEST(CardChecker, FanTableLookUps) {
  EXPECT_STREQ(CardChecker::getHuTypeName(1, 0), "自摸");
  EXPECT_STREQ(CardChecker::getHuTypeName(1, 12), "喜相逢");
  EXPECT_STREQ(CardChecker::getHuTypeName(24, 1), "清一色");
  EXPECT_STREQ(CardChecker::getHuTypeName(88, 9), "大三元");
  EXPECT_EQ(CardChecker::getHuTimesIndex(1, 0), 0);
  EXPECT_EQ(CardChecker::getHuTimesIndex(88, 19), 11);
  EXPECT_EQ(CardChecker::getHuTimesIndex(24, 3), 7);
  struct Missing {
    int fan;
    int index;
  };
  // An item code of 0 arrives here as index -1.
  const Missing missing[] = {{1, -1}, {1, 20}, {3, 0}, {0, 0}, {-1, 5}};
  for (const Missing& m : missing) {
    SCOPED_TRACE(testing::Message() << m.fan << " " << m.index);
    EXPECT_STREQ(CardChecker::getHuTypeName(m.fan, m.index), "");
    EXPECT_EQ(CardChecker::getHuTimesIndex(m.fan, m.index), -1);
  }
  // A code past the row's last item has a row but no name.
  EXPECT_EQ(CardChecker::getHuTimesIndex(1, 13), 0);
  EXPECT_STREQ(CardChecker::getHuTypeName(1, 13), "");
}

}  // namespace
