/*
 * Checks the start-hand tests on a freshly dealt hand, together with the limits on what setCards
 * accepts. Each test loads its tiles through parse and then reads either the yes/no queries or the
 * parser's public counts.
 */
#include "GAME/rules/CardParser.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

CardParser parse(const std::vector<unsigned char>& tiles) {
  CardParser parser;
  parser.setCards(tiles.data(), static_cast<int>(tiles.size()));
  return parser;
}

// The first row has four 1s, no point 2, 5 or 8 and no tile from 21 up, so three patterns hold at
// once. In the last row the four 3s do not count as a triplet, which leaves only the 14s and fails
// the two-triplet test.
TEST(CardParser, StartHands) {
  struct Case {
    std::vector<unsigned char> tiles;
    bool siXi;
    bool banban;
    bool queYiSe;
    bool liuLiuShun;
  };
  const Case cases[] = {
      {{1, 1, 1, 1, 3, 4, 6, 11, 13, 14, 16, 17, 19}, true, true, true, false},
      {{2, 3, 4, 11, 12, 13, 21, 22, 23, 5, 6, 7, 9}, false, false, false, false},
      {{3, 3, 3, 14, 14, 14, 21, 23, 5, 6, 7, 9, 29}, false, false, false, true},
      {{3, 3, 3, 3, 14, 14, 14, 21, 23, 5, 7, 9, 29}, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.tiles[0]) << " " << static_cast<int>(c.tiles[4]));
    CardParser parser = parse(c.tiles);
    EXPECT_EQ(parser.isSiXi(), c.siXi);
    EXPECT_EQ(parser.isBanbanHu(), c.banban);
    EXPECT_EQ(parser.isQueYiSe(), c.queYiSe);
    EXPECT_EQ(parser.is66Shun(), c.liuLiuShun);
    // isFirstHu returns how many patterns hold, not just whether one does: the first row gives 1 +
    // 1 + 1 + 0 = 3.
    EXPECT_EQ(parser.isFirstHu(), c.siXi + c.banban + c.queYiSe + c.liuLiuShun);
    EXPECT_EQ(parser.CanOut(), 0);
  }
}

// The triplets are recorded in tile order, not in the order dealt, so 2 and 9 are kept and 14, the
// third, is dropped.
TEST(CardParser, RemembersTheFirstTwoTriplets) {
  CardParser parser = parse({9, 9, 9, 14, 14, 14, 2, 2, 2, 5});
  EXPECT_TRUE(parser.is66Shun());
  EXPECT_EQ(parser.m_bt66Shun[0], 2);
  EXPECT_EQ(parser.m_bt66Shun[1], 9);
}

// The limit applies to the bytes read, before bad ones are skipped. The first twenty hold 240, 77
// and eighteen 5s, so 18 tiles remain although the input has more 5s.
TEST(CardParser, KeepsAtMostTwentyTilesAndSkipsBadBytes) {
  std::vector<unsigned char> tiles(30, 5);
  tiles[0] = 240;
  tiles[1] = 77;
  CardParser parser = parse(tiles);
  EXPECT_EQ(parser.m_nCardCount, 18);
  EXPECT_EQ(parser.m_btCardCount[5], 18);
  parser.setCards(tiles.data(), -1);
  EXPECT_EQ(parser.m_nCardCount, 0);
}

}  // namespace
