/*
 * Checks that a wall holds the right tiles for its game, that a seed fixes their order, and that
 * drawing from either end uses up the same tiles until none is left.
 */
#include "src/table/Wall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace practice {
namespace {

// Takes the wall by value, so the caller's own wall is not emptied.
std::vector<std::uint8_t> drawAll(Wall wall) {
  std::vector<std::uint8_t> tiles;
  while (!wall.empty()) {
    tiles.push_back(wall.drawFront());
  }
  return tiles;
}

TEST(Wall, ShuffledWallHoldsTheGamesFullSet) {
  for (GameType game : {GameType::FourSeat, GameType::TwoPlayer}) {
    std::mt19937_64 random(11);
    std::vector<std::uint8_t> tiles = drawAll(Wall::shuffled(game, random));
    EXPECT_EQ(tiles.size(), game == GameType::FourSeat ? 108u : 64u);
    EXPECT_NE(tiles, fullTileSet(game)) << "the wall is shuffled";
    // The comparison below works only because fullTileSet returns its tiles in ascending order.
    std::sort(tiles.begin(), tiles.end());
    EXPECT_EQ(tiles, fullTileSet(game));
  }
  const std::vector<std::uint8_t> twoPlayer = fullTileSet(GameType::TwoPlayer);
  EXPECT_EQ(std::count(twoPlayer.begin(), twoPlayer.end(), 27), 4);
  EXPECT_EQ(std::count(twoPlayer.begin(), twoPlayer.end(), 15), 0);
}

TEST(Wall, TheSameSeedDealsTheSameWall) {
  std::mt19937_64 first(5);
  std::mt19937_64 second(5);
  std::mt19937_64 other(6);
  const auto a = drawAll(Wall::shuffled(GameType::FourSeat, first));
  EXPECT_EQ(a, drawAll(Wall::shuffled(GameType::FourSeat, second)));
  EXPECT_NE(a, drawAll(Wall::shuffled(GameType::FourSeat, other)));
}

TEST(Wall, DrawsFromBothEndsUntilEmpty) {
  Wall wall = Wall::stacked({1, 2, 3});
  EXPECT_EQ(wall.drawBack(), 3);
  EXPECT_EQ(wall.drawFront(), 1);
  EXPECT_EQ(wall.left(), 1);
  EXPECT_EQ(wall.drawBack(), 2);
  EXPECT_TRUE(wall.empty());
  // Drawing from an empty wall gives 0 from either end, so 0 can never stand for a tile.
  EXPECT_EQ(wall.drawFront(), 0);
  EXPECT_EQ(wall.drawBack(), 0);
}

}  // namespace
}  // namespace practice
