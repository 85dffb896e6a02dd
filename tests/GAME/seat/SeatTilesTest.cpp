/*
 * Checks tile arithmetic that needs no window or scene: the direction a seat is drawn in, the
 * tiles a meld or a winning hand shows, how a claim changes the melds, and where a hand starts.
 * Inputs are literal EATCARD records and byte arrays. Two tests plant an 0xAA marker just past the
 * permitted room and read it back to catch an overrun.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GAME/messages/TableContext.h"
#include "GAME/seat/SeatTiles.h"

namespace {

// Cuts the buffer at the count meldTiles returns, so a three-tile and a four-tile answer compare
// as different vectors.
std::vector<int> shown(EATCARD meld) {
  unsigned char out[seat::kTilesPerMeldSlot] = {};
  int n = seat::meldTiles(meld, out);
  return std::vector<int>(out, out + n);
}

TEST(SeatTiles, OpponentOfTheTwoPlayerGameSitsOpposite) {
  EXPECT_EQ(seat::seatDirection(1, table::kGameTwoPlayer), 2);
  EXPECT_EQ(seat::seatDirection(1, table::kGameFourSeat), 1);
  EXPECT_EQ(seat::seatDirection(0, table::kGameTwoPlayer), 0);
  EXPECT_EQ(seat::seatDirection(3, table::kGameFourSeat), 3);
}

// In a chow m_btFirst is the lowest tile and m_btSecond the claimed one: {3, 5} is the run 3-4-5
// with 5 claimed, shown as 3, 5, 4. A concealed kong yields three tiles and a pair none.
TEST(SeatTiles, MeldsShowTheClaimedChowTileInTheMiddle) {
  struct Case {
    EATCARD meld;
    std::vector<int> tiles;
  };
  const Case cases[] = {
      {{kEatChow, 3, 3}, {4, 3, 5}}, {{kEatChow, 3, 4}, {3, 4, 5}},           {{kEatChow, 3, 5}, {3, 5, 4}},
      {{kEatPung, 7, 7}, {7, 7, 7}}, {{kEatExposedKong, 9, 9}, {9, 9, 9, 9}}, {{kEatConcealedKong, 9, 0}, {9, 9, 9}},
      {{kEatPair, 9, 9}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shown(c.meld), c.tiles) << int(c.meld.m_btKind) << " " << int(c.meld.m_btFirst);
  }
}

TEST(SeatTiles, WinBreakdownPutsTheWinningTileLast) {
  // Groups keep their given order, and in a chow the m_btSecond tile goes last: {11, 11} gives 12,
  // 13, 11.
  const EATCARD groups[] = {{kEatPung, 2, 2}, {kEatPair, 7, 7}, {kEatChow, 11, 11}};
  unsigned char out[seat::kMaxConcealed] = {};
  int n = seat::tilesFromGroups(groups, 3, out, seat::kMaxConcealed);
  EXPECT_EQ(std::vector<int>(out, out + n), (std::vector<int>{2, 2, 2, 7, 7, 12, 13, 11}));

  const EATCARD edge[] = {{kEatChow, 3, 4}, {kEatChow, 3, 5}, {kEatExposedKong, 6, 6}, {kEatSingle, 8, 8}};
  n = seat::tilesFromGroups(edge, 4, out, seat::kMaxConcealed);
  EXPECT_EQ(std::vector<int>(out, out + n), (std::vector<int>{3, 5, 4, 3, 4, 5, 6, 6, 6, 6, 8}));
}

TEST(SeatTiles, WinBreakdownNeverWritesPastItsRoom) {
  const EATCARD kongs[] = {{kEatExposedKong, 1, 1},
                           {kEatExposedKong, 2, 2},
                           {kEatExposedKong, 3, 3},
                           {kEatExposedKong, 4, 4},
                           {kEatExposedKong, 5, 5}};
  // Five kongs ask for twenty tiles; the extra byte lies just outside the limit passed in.
  unsigned char out[seat::kMaxConcealed + 1] = {};
  out[seat::kMaxConcealed] = 0xAA;
  EXPECT_EQ(seat::tilesFromGroups(kongs, 5, out, seat::kMaxConcealed), seat::kMaxConcealed);
  EXPECT_EQ(out[seat::kMaxConcealed], 0xAA);
}

TEST(SeatTiles, ClaimsBuildAndTurnMelds) {
  EATCARD melds[seat::kMaxMelds] = {};
  int count = 0;
  // The claimed tile stands in the middle of the claim, so 5, 4, 6 stores 4 as both the lowest and
  // the claimed tile.
  const unsigned char chow[3] = {5, 4, 6};
  ASSERT_TRUE(seat::applyClaim(melds, count, seat::kClaimChow, chow));
  EXPECT_EQ(melds[0].m_btFirst, 4);
  EXPECT_EQ(melds[0].m_btSecond, 4);

  const unsigned char pung[3] = {9, 9, 9};
  ASSERT_TRUE(seat::applyClaim(melds, count, seat::kClaimPung, pung));
  ASSERT_TRUE(seat::applyClaim(melds, count, seat::kClaimKong, pung));
  EXPECT_EQ(count, 2) << "a kong on a pung is added to it";
  EXPECT_EQ(melds[1].m_btKind, kEatExposedKong);

  const unsigned char hidden[3] = {21, 0, 0};
  ASSERT_TRUE(seat::applyClaim(melds, count, seat::kClaimConcealedKong, hidden));
  // The reveal carries its tile in the last byte, the concealed kong in the first. Revealing turns
  // the same entry, melds[2], into an exposed kong.
  const unsigned char reveal[3] = {0, 0, 21};
  ASSERT_TRUE(seat::applyClaim(melds, count, seat::kClaimRevealKong, reveal));
  EXPECT_EQ(melds[2].m_btKind, kEatExposedKong);
  EXPECT_EQ(melds[2].m_btFirst, 21);
  EXPECT_EQ(melds[2].m_btSecond, 21);
  EXPECT_FALSE(seat::applyClaim(melds, count, seat::kClaimRevealKong, reveal)) << "no concealed kong is left";
}

TEST(SeatTiles, AFifthMeldOrAnUnknownKindIsRefused) {
  EATCARD melds[seat::kMaxMelds + 1] = {};
  melds[seat::kMaxMelds] = {kEatPair, 0xAA, 0xAA};
  int count = 0;
  const unsigned char pung[3] = {1, 1, 1};
  for (int i = 0; i < seat::kMaxMelds; ++i) {
    ASSERT_TRUE(seat::applyClaim(melds, count, seat::kClaimPung, pung));
  }
  EXPECT_FALSE(seat::applyClaim(melds, count, seat::kClaimPung, pung));
  EXPECT_FALSE(seat::applyClaim(melds, count, 9, pung));
  EXPECT_EQ(count, seat::kMaxMelds);
  EXPECT_EQ(melds[seat::kMaxMelds].m_btFirst, 0xAA);
}

// Without melds the expected slot is 13 minus the tiles held (13 - 4 = 9). In the two cases with
// melds it equals three per meld: 2 * 3 = 6 and 4 * 3 = 12.
TEST(SeatTiles, AHandBeingDealtSitsAtTheRightEnd) {
  EXPECT_EQ(seat::firstHandSlot(4, 0), 9);
  EXPECT_EQ(seat::firstHandSlot(13, 0), 0);
  EXPECT_EQ(seat::firstHandSlot(8, 2), 6);
  EXPECT_EQ(seat::firstHandSlot(2, 4), 12);
}

}  // namespace
