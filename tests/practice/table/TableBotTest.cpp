/*
 * Tests the bot from its parts up to whole games. The distance to a ready hand and the count of
 * useful draws are checked on fixed hands, then the discards and claims the bot makes on stacked
 * tables. At the end, seeded games are played out by bots alone and tested for rules that hold
 * whatever the cards were: no tile is lost, the scores add up to zero and a winner really holds a
 * winning hand.
 */
#include "src/table/TableBot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>

#include "StackedTable.h"

namespace practice {
namespace {

// Adds up the wall, the hands, the discard rows and the melds. The sum stays right only while a
// claimed discard leaves its row when it enters a meld; otherwise that tile would count twice. A
// kong counts four tiles here, one more than a pung or chow.
int tilesOnTable(const MahjongTable& table) {
  int tiles = table.wallLeft();
  for (int seat = 0; seat < table.seats(); ++seat) {
    const SeatHand& hand = table.hand(seat);
    tiles += static_cast<int>(hand.tiles.size() + hand.discards.size());
    for (const EATCARD& meld : hand.melds) {
      const bool kong = meld.m_btKind == kEatExposedKong || meld.m_btKind == kEatConcealedKong;
      tiles += kong ? 4 : 3;
    }
  }
  return tiles;
}

// Builds the view of a player who has seen nothing but its own hand: the full set less those
// tiles. The hand must not hold a tile more often than the set does, or a count would drop below
// zero.
TileCounts allUnseen(GameType game, const Tiles& own) {
  TileCounts unseen{};
  for (std::uint8_t tile : fullTileSet(game)) {
    ++unseen[tile];
  }
  for (std::uint8_t tile : own) {
    --unseen[tile];
  }
  return unseen;
}

TEST(HandDistance, CountsTilesAwayFromReady) {
  struct Case {
    GameType game;
    Tiles tiles;
    int distance;
  };
  // The distance is the number of tiles to exchange before the hand waits for its last one, so 0
  // means ready. Five pairs with three single tiles give 1, since a sixth pair makes seven pairs
  // ready. In the two-player case, 21 22 23 taken as a run would leave the hand ready on the 5
  // instead of two tiles away.
  const Case cases[] = {
      {GameType::FourSeat, {2, 3, 4, 5, 6, 7, 8, 12, 13, 14, 22, 22, 22}, 0},
      // Ready in shape, but the pair would be 9 9: still a tile away.
      {GameType::FourSeat, {2, 3, 4, 6, 7, 8, 9, 12, 13, 14, 22, 22, 22}, 1},
      {GameType::FourSeat, {2, 3, 4, 6, 7, 8, 12, 13, 14, 22, 22, 5, 19}, 1},
      {GameType::FourSeat, {1, 1, 3, 3, 5, 5, 7, 7, 9, 9, 11, 11, 13}, 0},
      {GameType::FourSeat, {1, 1, 3, 3, 5, 5, 7, 7, 9, 9, 11, 12, 15}, 1},
      {GameType::FourSeat, {1, 4, 7, 11, 14, 17, 21, 24, 27, 2, 18, 25, 9}, 4},
      // Honours make no runs in the two-player game.
      {GameType::TwoPlayer, {21, 22, 23, 1, 1, 1, 2, 2, 2, 3, 3, 3, 5}, 2},
      {GameType::TwoPlayer, {1, 2, 3, 4, 5, 6, 7, 8, 9, 21, 21, 22, 22}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.tiles[0]) << "," << static_cast<int>(c.tiles[12]));
    EXPECT_EQ(handDistance(c.game, c.tiles, {}), c.distance);
  }
  // Melds count as finished groups.
  const std::vector<EATCARD> melds = {{kEatPung, 3, 3}, {kEatPung, 13, 13}, {kEatPung, 16, 16}, {kEatPung, 23, 23}};
  EXPECT_EQ(handDistance(GameType::FourSeat, {5}, melds), 0);
  // Three melds leave one group and the pair to find. With 1 2 5 9, drawing a 5 makes the pair and
  // leaves 1 2 waiting for a 3, hence one tile away.
  EXPECT_EQ(handDistance(GameType::FourSeat, {1, 2, 5, 9}, {melds.begin(), melds.begin() + 3}), 1);
}

TEST(HandDistance, UsefulDrawsOfAReadyHandAreItsUnseenWinningTiles) {
  const Tiles ready = {1, 2, 3, 4, 5, 6, 7, 8, 9, 21, 21, 22, 22};
  TileCounts unseen = allUnseen(GameType::TwoPlayer, ready);
  // The hand waits on 21 and 22 and holds two of each, so 2 + 2 copies are unseen. Clearing the
  // count of 21 below leaves the two copies of 22.
  EXPECT_EQ(usefulDraws(GameType::TwoPlayer, ready, {}, unseen), 4);
  unseen[21] = 0;
  EXPECT_EQ(usefulDraws(GameType::TwoPlayer, ready, {}, unseen), 2);
  const Tiles oneAway = {1, 2, 3, 4, 5, 6, 7, 8, 9, 21, 21, 22, 27};
  EXPECT_GT(usefulDraws(GameType::TwoPlayer, oneAway, {}, allUnseen(GameType::TwoPlayer, oneAway)), 0);
}

// Hand after hand brings suits the search has not seen; what it keeps of
// them stays within its limit. Five to nine tiles of one suit come in far
// more ways than the limit.
TEST(HandDistance, TheKeptSuitAnalysesStayBounded) {
  std::mt19937 random(7);
  Tiles characters;
  Tiles bamboos;
  for (std::uint8_t point = 1; point <= 9; ++point) {
    characters.insert(characters.end(), 4, point);
    bamboos.insert(bamboos.end(), 4, static_cast<std::uint8_t>(point + 10));
  }
  std::uniform_int_distribution<int> split(5, 9);
  for (int hand = 0; hand < 20000; ++hand) {
    std::shuffle(characters.begin(), characters.end(), random);
    std::shuffle(bamboos.begin(), bamboos.end(), random);
    const int ofCharacters = split(random);
    Tiles dealt(characters.begin(), characters.begin() + ofCharacters);
    // The bamboos fill the hand up to 13 tiles, so five to nine characters go with eight down to
    // four bamboos.
    dealt.insert(dealt.end(), bamboos.begin(), bamboos.begin() + (13 - ofCharacters));
    std::sort(dealt.begin(), dealt.end());
    // The distance itself does not matter here; the call is made for the suit analyses it leaves
    // behind.
    handDistance(GameType::FourSeat, dealt, {});
    ASSERT_LE(cachedSuitTables(), kCachedSuitTables) << "after hand " << hand;
  }
  // A search that kept nothing would pass the limit above as well, so something must have been
  // kept.
  EXPECT_GT(cachedSuitTables(), 0u);
}

TEST(TableBot, DiscardsTheTileThatKeepsTheHandReady) {
  SeatHand hand;
  hand.tiles = {2, 3, 4, 5, 6, 7, 8, 12, 13, 14, 19, 22, 22, 22};
  EXPECT_EQ(TableBot::bestDiscard(GameType::FourSeat, hand, allUnseen(GameType::FourSeat, hand.tiles)), 19);
  hand.tiles = {1, 2, 3, 4, 5, 6, 7, 8, 9, 21, 22, 22, 26, 27};
  const std::uint8_t tile =
      TableBot::bestDiscard(GameType::TwoPlayer, hand, allUnseen(GameType::TwoPlayer, hand.tiles));
  // Three runs and the pair of 22 are fixed. As honours make no runs, 26 27 is no better than a
  // lone 21, and throwing any of the three leaves the hand equally far from ready.
  EXPECT_TRUE(tile == 26 || tile == 27 || tile == 21) << static_cast<int>(tile);
}

TEST(TableBot, TakesTheWinAndPassesAClaimThatBreaksItsHand) {
  // Seat 1 waits on 2 5 8 and holds a pair of 22: a pung of 22 would break its
  // pair; a 5 is its win.
  const Tiles seat0 = {1, 1, 9, 9, 11, 13, 15, 17, 19, 21, 23, 27, 29};
  const Tiles seat1 = {3, 4, 6, 7, 8, 12, 13, 14, 16, 17, 18, 22, 22};
  const Tiles quiet = {1, 2, 6, 7, 9, 12, 14, 16, 18, 24, 26, 28, 29};
  MahjongTable pass(GameType::FourSeat, 0, stackedWall({seat0, seat1, quiet, quiet}, 22, {19}));
  ASSERT_TRUE(pass.start());
  ASSERT_TRUE(pass.discard(0, 22));
  // The pung must really be on offer, or the empty melds below would say nothing about the bot's
  // choice.
  ASSERT_TRUE(pass.claimOptions(1).pung);
  TableBot::answerClaim(pass, 1);
  EXPECT_TRUE(pass.hand(1).melds.empty());

  MahjongTable win(GameType::FourSeat, 0, stackedWall({seat0, seat1, quiet, quiet}, 5, {19}));
  ASSERT_TRUE(win.start());
  ASSERT_TRUE(win.discard(0, 5));
  TableBot::answerClaim(win, 1);
  EXPECT_EQ(win.phase(), TablePhase::Over);
  EXPECT_EQ(win.settlement().winners, std::vector<int>({1}));
}

struct GameTally {
  int wins = 0;
  int drawn = 0;
};

// Plays one game for each seed from 1 up and moves the banker with the seed, so a failing seed can
// be replayed alone. The checks use EXPECT because the ASSERT macros need a function that returns
// nothing, and this one returns the tally.
GameTally playSeededGames(GameType game, int games) {
  GameTally tally;
  const int total = static_cast<int>(fullTileSet(game).size());
  for (int seed = 1; seed <= games; ++seed) {
    std::mt19937_64 random(static_cast<std::uint64_t>(seed));
    MahjongTable table(game, seed % seatCount(game), Wall::shuffled(game, random));
    EXPECT_TRUE(table.start());
    EXPECT_TRUE(TableBot::playOut(table)) << "seed " << seed;
    const Settlement& result = table.settlement();
    // Every seat that won on a discard holds that one tile.
    const int shared = result.discarder >= 0 ? static_cast<int>(result.winners.size()) - 1 : 0;
    // With two winners on one discard, a four-seat game counts 108 + 1 tiles, because the table
    // has one such tile but both hands include it.
    EXPECT_EQ(tilesOnTable(table), total + shared) << "seed " << seed;
    int sum = 0;
    for (const SeatResult& seat : result.seats) {
      sum += seat.score;
    }
    EXPECT_EQ(sum, 0) << "seed " << seed;
    if (result.drawn) {
      ++tally.drawn;
      continue;
    }
    ++tally.wins;
    for (int winner : result.winners) {
      const SeatHand& hand = table.hand(winner);
      EXPECT_NE(winShapes(game, hand.tiles, hand.melds, 0), 0) << "seed " << seed;
      EXPECT_EQ(hand.size(), 14) << "seed " << seed;
      EXPECT_GT(result.seats[winner].score, 0) << "seed " << seed;
    }
  }
  return tally;
}

// Bots that play to win finish most hands with a win, and every hand keeps
// all its tiles and settles to zero.
TEST(TableBot, SeededFourSeatGamesEndInWins) {
  const GameTally tally = playSeededGames(GameType::FourSeat, 30);
  std::printf("four-seat bot games: %d won, %d drawn\n", tally.wins, tally.drawn);
  // Of the 30 games at least 16 must be won, since 15 against 15 would fail.
  EXPECT_GT(tally.wins, tally.drawn);
}

TEST(TableBot, SeededTwoPlayerGamesEndInWins) {
  const GameTally tally = playSeededGames(GameType::TwoPlayer, 30);
  std::printf("two-player bot games: %d won, %d drawn\n", tally.wins, tally.drawn);
  EXPECT_GT(tally.wins, tally.drawn);
}

}  // namespace
}  // namespace practice
