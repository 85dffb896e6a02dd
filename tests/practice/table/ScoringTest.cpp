/*
 * Checks what a won hand is worth and who pays for it, from the single fan count up to a finished
 * table. The first two tests feed hand-built words and facts straight to the scoring functions.
 * The last one plays a stacked hand through MahjongTable, so that the claims, the settlement and
 * the payments are checked together.
 */
#include "src/table/Scoring.h"

#include <gtest/gtest.h>

#include "StackedTable.h"

namespace practice {
namespace {

// The special shapes and the win on a kong count as units of six fan each, seven for the banker.
// Three units for the banker give 3 * 7 = 21, while a plain win is worth 1, or 2 for the banker.
// Drawing the winning tile oneself adds no unit.
TEST(Scoring, FourSeatFanCountsShapesByTheUnit) {
  struct Case {
    std::uint16_t word;
    bool banker;
    int fan;
  };
  const Case cases[] = {
      {kWinSelfDrawn | kHuAllPungs, false, 6},
      {kWinSelfDrawn | kHuAllPungs, true, 7},
      {kHuPlain, false, 1},
      {kHuPlain, true, 2},
      // A plain win keeps its value whatever else it carries.
      {kWinSelfDrawn | kWinLastTile | kHuPlain, false, 1},
      {kHuSevenPairsQuad, false, 12},
      {kHuSevenPairsQuad, true, 14},
      {kHuSevenPairs | kHuOneSuit | kHuAll258, true, 21},
      {kHuSevenPairsQuads, false, 18},
      {kHuAllPungs | kHuSevenPairs | kWinOnKong, false, 18},
      {kHuOneSuit | kWinFirstTile, false, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(fourSeatFan(c.word, c.banker), c.fan);
  }
}

TEST(Scoring, TwoPlayerItemsFollowTheHand) {
  SeatHand open;
  open.tiles = {5, 5};
  open.melds = {{kEatPung, 1, 1}, {kEatExposedKong, 2, 2}, {kEatChow, 3, 4}, {kEatPung, 9, 9}};
  WinFacts facts;
  facts.winner = 1;
  facts.discarder = 0;
  facts.shapes = kHuOnlyPairLeft | kHuOneSuit;
  facts.lastTile = true;
  facts.hand = &open;
  const std::vector<FanItem> items = twoPlayerItems(facts);
  // Exposed kong 1, last discard 8, all from others 6, one suit 24, ascending.
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].value, 1);
  EXPECT_EQ(items[0].code, 6);
  EXPECT_EQ(items[1].value, 6);
  EXPECT_EQ(items[1].code, 3);
  EXPECT_EQ(items[2].value, 8);
  EXPECT_EQ(items[2].code, 2);
  EXPECT_EQ(items[3].value, 24);
  EXPECT_EQ(items[3].code, 2);
  EXPECT_EQ(sumOfItems(items), 39);

  SeatHand honours;
  honours.tiles = {21, 21, 21, 22, 22, 22, 23, 23, 23, 24, 24, 24, 25, 25};
  // The same facts object serves again, so each field the first hand set differently has to be
  // reset here. A discarder of -1 means the winner drew the tile.
  facts.discarder = -1;
  facts.shapes = kHuAllPungs;
  facts.lastTile = false;
  facts.onKong = true;
  facts.hand = &honours;
  const std::vector<FanItem> own = twoPlayerItems(facts);
  ASSERT_EQ(own.size(), 4u);
  EXPECT_EQ(sumOfItems(own), 4 + 6 + 8 + 64);  // all own tiles, all pungs, kong draw, all honours
  EXPECT_EQ(sumOfItems({}), 1) << "a win with no item is still worth one";
}

TEST(Scoring, EverySeatThatWinsOnADiscardIsPaidByTheDiscarder) {
  const Tiles banker = {1, 1, 9, 9, 11, 13, 15, 17, 19, 21, 23, 27, 29};
  const Tiles readyOnFive = {2, 3, 4, 5, 6, 7, 8, 12, 13, 14, 22, 22, 22};
  const Tiles quiet = {1, 2, 6, 7, 9, 12, 14, 16, 18, 22, 24, 26, 28};
  MahjongTable table(GameType::FourSeat, 0, stackedWall({banker, readyOnFive, quiet, readyOnFive}, 5, {19}));
  ASSERT_TRUE(table.start());
  ASSERT_TRUE(table.discard(0, 5));
  // Seat 3 answers before seat 1, yet the winners come out in seat order. The hand has to wait for
  // both answers, because each winner collects 2 and the discarder pays 2 + 2 = 4.
  ASSERT_TRUE(table.claim(3, ClaimKind::Win));
  ASSERT_TRUE(table.claim(1, ClaimKind::Win));
  ASSERT_EQ(table.phase(), TablePhase::Over);
  const Settlement& result = table.settlement();
  EXPECT_EQ(result.winners, std::vector<int>({1, 3}));
  EXPECT_EQ(result.seats[1].score, 2);
  EXPECT_EQ(result.seats[3].score, 2);
  EXPECT_EQ(result.seats[0].score, -4);
  EXPECT_EQ(result.seats[2].score, 0);
  // The winning tile leaves the discarder's row and counts as part of the winners' hands.
  EXPECT_TRUE(table.hand(0).discards.empty());
}

}  // namespace
}  // namespace practice
