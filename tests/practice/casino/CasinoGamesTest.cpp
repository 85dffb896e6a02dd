/*
 * Checks how CasinoGames values single cards and whole hands. A card is one byte with the point in
 * the high four bits and the colour in the low four, so the king of colour 2 is 0xB2.
 */
#include "src/casino/CasinoGames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using practice::CasinoGames;

// Point 1 is the three through 11 the king, 12 the ace and 13 the two.
std::uint8_t card(int point, int colour = 0) { return static_cast<std::uint8_t>(point << 4 | colour); }

// Colour 2 is set on each card to show that the low bits stay out of the value.
TEST(CasinoGamesTest, CardsCountAsBlackjackCountsThem) {
  struct Case {
    int point;
    int value;
  };
  for (const Case& c : {Case{13, 2}, Case{1, 3}, Case{7, 9}, Case{8, 10}, Case{11, 10}, Case{12, 11}}) {
    EXPECT_EQ(CasinoGames::cardValue(card(c.point, 2)), c.value) << c.point;
  }
}

// Two aces make 22, so one drops to 1 and the total is 12; with a ten added, 32 needs both to drop
// and is 12 again. Without an ace 10 + 10 + 2 stays at 22.
TEST(CasinoGamesTest, AcesCountOneWhereElevenWouldBust) {
  struct Case {
    std::vector<std::uint8_t> hand;
    int total;
  };
  for (const Case& c : {Case{{card(12), card(11)}, 21}, Case{{card(12), card(12)}, 12},
                        Case{{card(12), card(12), card(8)}, 12}, Case{{card(12), card(4), card(8)}, 17},
                        Case{{card(8), card(9), card(13)}, 22}, Case{{card(13), card(13), card(13)}, 6}}) {
    EXPECT_EQ(CasinoGames::handTotal(c.hand), c.total);
  }
}

}  // namespace
