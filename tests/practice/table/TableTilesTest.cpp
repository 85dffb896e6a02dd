#include "src/table/TableTiles.h"

#include <gtest/gtest.h>

#include <vector>

namespace practice {
namespace {

// A client in the same process keeps its own rule set for its analysis.
TEST(TableRules, TheAnalysisRuleSetIsPutBack) {
  CardChecker::setGameType(2);
  EXPECT_EQ(winShapes(GameType::FourSeat, {2, 3, 4, 6, 7, 8, 12, 13, 14, 22, 22, 22, 9}, {}, 9), 0);
  EXPECT_EQ(CardChecker::m_btGameType, 2);
  EXPECT_EQ(readyWaits(GameType::TwoPlayer, {1, 2, 3, 4, 5, 6, 7, 8, 9, 21, 21, 22, 22}, {}),
            std::vector<std::uint8_t>({21, 22}));
  CardChecker::setGameType(0);
  EXPECT_EQ(readyWaits(GameType::TwoPlayer, {1, 2, 3, 4, 5, 6, 7, 8, 9, 21, 21, 22, 22}, {}).size(), 2u);
  EXPECT_EQ(CardChecker::m_btGameType, 0);
}

}  // namespace
}  // namespace practice
