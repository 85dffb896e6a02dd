/*
 * Pins the byte layout of the table messages and the grouping of winning hands, with no server or
 * connection involved. Builders in tableWire get small values, and their bytes or sizes are
 * compared with literals, so a changed field width or order fails here. Both games go through the
 * same snapshot and win builders, which give each game its own layout. The winGroups cases then
 * check how a hand is split, using the same group type that callHu takes.
 */
#include <gtest/gtest.h>

#include "src/tablenet/TableMessages.h"
#include "src/tablenet/WinGroups.h"

namespace practice {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(TableMessages, FixedBodiesMatchBytesWrittenByHand) {
  EXPECT_EQ(tableWire::getCard(0x01020304, 17, true).data(), (Bytes{0x04, 0x03, 0x02, 0x01, 17, 1}));
  // The last two values share one byte: 3 in the high half and 5 in the low half give 0x35.
  EXPECT_EQ(tableWire::callPoint(7, 3, 5).data(), (Bytes{7, 0, 0, 0, 0x35}));
  EXPECT_EQ(tableWire::eat(-1, 2, {9, 9, 9, 9}).data(), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 2, 9, 9, 9, 9}));
  EXPECT_EQ(tableWire::leaveTable(3, 1, 258).data(), (Bytes{3, 0, 1, 0, 2, 1, 0, 0}));
  EXPECT_EQ(tableWire::birdCard(25, 1, true).data(), (Bytes{25, 1, 0, 0, 0, 1}));
  EXPECT_EQ(tableWire::sltSolve(1, -2, 5).data(), (Bytes{1, 0xFE, 0xFF, 5, 0, 0, 0}));
  EXPECT_EQ(tableWire::canPiaoSwitch(true).data(), (Bytes{0, 1}));
  EXPECT_EQ(tableWire::canPiaoStakes({1, 0, 5, 2}).size(), 17u);
  // Each list follows its own count: 2 before tiles 1 and 2, then 1 before the three bytes of the
  // group.
  EXPECT_EQ(tableWire::showCards(9, true, {1, 2}, {{1, 5, 5}}).data(), (Bytes{9, 0, 0, 0, 0, 2, 1, 2, 1, 1, 5, 5}));
  EXPECT_EQ(tableWire::userOffline("ab").data(), (Bytes{2, 'a', 'b', 0}));
}

TEST(TableMessages, RecordsKeepTheirFixedSizes) {
  EXPECT_EQ(tableWire::gameOver(FourSeatResult{}).data(), (Bytes{0, 0, 0, 0})) << "a drawn hand";
  FourSeatResult won;
  won.rate = 10;
  won.rows[2].name = "名字";
  won.rows[2].score = -40;
  // A 16-byte head and four rows of 83 make 348. Row 2 therefore starts at 182, with its name
  // length at offset 4 and its score at offset 70; -40 is 0xFFFFFFD8, low byte first.
  const Bytes body = tableWire::gameOver(won).data();
  ASSERT_EQ(body.size(), 348u);
  EXPECT_EQ(body[16 + 83 * 2 + 4], 4) << "two GBK characters";
  EXPECT_EQ(Bytes(body.begin() + 16 + 83 * 2 + 70, body.begin() + 16 + 83 * 2 + 74), (Bytes{0xD8, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(tableWire::gameOver(TwoPlayerResult{}).size(), 77u);

  TableSnapshot empty;
  empty.seats.resize(4);
  EXPECT_EQ(tableWire::reconnect(GameType::FourSeat, empty).size(), 22u + 4 * 10);
  // The tiles left sit where the two-player head keeps them: after the
  // banker and one unused byte.
  empty.wallLeft = 47;
  EXPECT_EQ(tableWire::reconnect(GameType::FourSeat, empty).data()[16], 47);
  empty.seats.resize(2);
  EXPECT_EQ(tableWire::reconnect(GameType::TwoPlayer, empty).size(), 20u + 2 * 66);
  EXPECT_EQ(tableWire::lookonData(GameType::TwoPlayer, empty).size(), 152u);

  const std::vector<EATCARD> groups = {{kEatPung, 2, 2}, {kEatPair, 7, 7}};
  // The four-seat body grows with its lists: 9 bytes, two counts and two groups of 3 give 17.
  EXPECT_EQ(tableWire::callHu(GameType::TwoPlayer, 1, 0, 2, {}, groups).size(), 65u);
  EXPECT_EQ(tableWire::callHu(GameType::FourSeat, 1, 0, 2, {}, groups).size(), 9u + 1 + 1 + 6);
}

TEST(WinGroups, SplitsTheHandAndPutsTheWinningGroupLast) {
  struct Case {
    GameType game;
    std::vector<std::uint8_t> tiles;
    std::uint8_t winTile;
    std::vector<EATCARD> groups;
  };
  // In the first hand the 9 completes 7-8-9, so that run goes behind the pair and its second byte
  // holds the winning tile 9 instead of repeating the first.
  const Case cases[] = {
      {GameType::FourSeat,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 22, 22},
       9,
       {{0, 1, 1}, {0, 4, 4}, {0, 11, 11}, {5, 22, 22}, {0, 7, 9}}},
      {GameType::FourSeat,
       {1, 1, 3, 3, 5, 5, 7, 7, 9, 9, 12, 12, 15, 15},
       15,
       {{5, 1, 1}, {5, 3, 3}, {5, 5, 5}, {5, 7, 7}, {5, 9, 9}, {5, 12, 12}, {5, 15, 15}}},
      // Honours make no runs in the two-player game.
      {GameType::TwoPlayer,
       {21, 22, 23, 21, 22, 23, 21, 22, 23, 24, 24, 24, 25, 25},
       25,
       {{1, 21, 21}, {1, 22, 22}, {1, 23, 23}, {1, 24, 24}, {5, 25, 25}}},
  };
  for (const Case& c : cases) {
    const std::vector<EATCARD> groups = winGroups(c.game, c.tiles, c.winTile);
    ASSERT_EQ(groups.size(), c.groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
      EXPECT_EQ(groups[i].m_btKind, c.groups[i].m_btKind) << i;
      EXPECT_EQ(groups[i].m_btFirst, c.groups[i].m_btFirst) << i;
      EXPECT_EQ(groups[i].m_btSecond, c.groups[i].m_btSecond) << i;
    }
  }
  EXPECT_EQ(winGroups(GameType::FourSeat, {1, 5, 9}, 9).back().m_btKind, kEatSingle) << "no split: single tiles";
}

}  // namespace
}  // namespace practice
