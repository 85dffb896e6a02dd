/*
 * Feeds win words to describeHu and checks the row numbers and the fan it returns, then checks
 * which rows have a spoken name. One parameterised body runs the whole table of cases, so a new
 * shape needs a new entry and no new test. Bits of a word combine: 32 alone gives 6 fan, 128 alone
 * gives 18, and both together give 24.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GAME/settlement/HuNames.h"

namespace {

using settlement::describeHu;

struct ShapeCase {
  const char* what;
  std::uint16_t word;
  // Ignored when the word has 0x800 without 0x400: even 0xFFFF leaves that case at 6 fan. With
  // both bits set, 0x2000 | 2 | 4 raises 12 fan to 30.
  std::uint16_t secondKong;
  // Adds a single fan: word 1 goes from 1 to 2, whether or not 0x4000 is set as well.
  bool banker;
  std::vector<int> rows;
  int fan;
};

class WinShapesTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(WinShapesTest, NamesTheShapesAndCountsTheFan) {
  const ShapeCase& c = GetParam();
  settlement::HuDescription made = describeHu(c.word, c.secondKong, c.banker);
  // Vectors compare in order, so the rows must come out ascending. Word 0 must give no row at all,
  // not even row 1, which the other words without 0x8000 get.
  EXPECT_EQ(made.rows, c.rows) << c.what;
  EXPECT_EQ(made.fan, c.fan) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Words, WinShapesTest,
    ::testing::Values(
        ShapeCase{"self-drawn all pungs", 0x8000 | 2, 0, false, {0, 3}, 6},
        ShapeCase{"pungs, seven pairs on a double kong's discard", 2 | 32 | 0x400 | 0x800, 4, false, {1, 3, 7, 13}, 30},
        ShapeCase{"a plain win keeps its own fan", 0x8000 | 0x1000 | 1, 0, false, {0, 2, 14}, 1},
        ShapeCase{"banker's plain win", 0x4000 | 1, 0, true, {1, 2}, 2},
        ShapeCase{"plain win with the banker involved", 1, 0, true, {1, 2}, 2},
        ShapeCase{"plain win", 1, 0, false, {1, 2}, 1}, ShapeCase{"seven pairs", 0x8000 | 32, 0, false, {0, 7}, 6},
        ShapeCase{"seven pairs with a quad", 0x8000 | 64, 0, false, {0, 8}, 12},
        ShapeCase{"seven pairs with quads", 0x8000 | 128, 0, false, {0, 9}, 18},
        ShapeCase{"both seven-pair flags", 0x8000 | 32 | 128, 0, false, {0, 7, 9}, 24},
        ShapeCase{"double kong without a second word", 0x400 | 0x800, 0, false, {1, 13}, 12},
        ShapeCase{"double kong counting the second word", 0x400 | 0x800, 0x2000 | 2 | 4, false, {1, 13}, 30},
        ShapeCase{"self-drawn on a kong", 0x8000 | 0x800, 0xFFFF, false, {0, 10}, 6},
        ShapeCase{"earthly win", 0x2000, 0, false, {1, 18}, 6},
        ShapeCase{"heavenly win of the banker", 0x2000 | 0x4000, 0, true, {1, 17}, 7},
        ShapeCase{"robbing a kong, last tile won on a discard", 0x200 | 0x1000, 0, false, {1, 15, 16}, 12},
        ShapeCase{"no win", 0, 0, false, {}, 0}));

TEST(WinShapeSounds, OnlyNamedShapesAreSpoken) {
  EXPECT_STREQ(settlement::huNameSound(settlement::kRowPengPeng), "hu/pengpenghu");
  EXPECT_STREQ(settlement::huNameSound(settlement::kRowDiHu), "hu/dihu");
  // EXPECT_STREQ fails on a null pointer here, so the lookup must return a string even for -1, 19
  // and 255, which lie outside the rows 0 to 18 used above.
  for (int row : {0, 1, 2, -1, 19, 255}) {
    EXPECT_STREQ(settlement::huNameSound(row), "") << row;
  }
}

}  // namespace
