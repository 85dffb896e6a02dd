#pragma once

#include <cstdint>

#include "TableTiles.h"
#include "TableTypes.h"

namespace practice {

// What the scorer needs to know of one win.
struct WinFacts {
  int winner = 0;
  int discarder = -1;  // -1: self-drawn
  int banker = 0;
  std::uint16_t shapes = 0;  // the hand analysis' flags
  bool onKong = false;
  bool robbedKong = false;
  bool lastTile = false;
  bool firstTile = false;
  const SeatHand* hand = nullptr;  // the winner's tiles, the winning tile included
};

// The four-seat win word and fan of a win, counted the way the client's
// settlement shows them.
std::uint16_t fourSeatWinWord(const WinFacts& facts);
int fourSeatFan(std::uint16_t winWord, bool bankerInvolved);

// The two-player fan items of a win, and their sum (at least 1).
std::vector<FanItem> twoPlayerItems(const WinFacts& facts);
int sumOfItems(const std::vector<FanItem>& items);

}  // namespace practice
