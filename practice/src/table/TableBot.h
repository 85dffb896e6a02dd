#pragma once

#include <cstdint>

#include "MahjongTable.h"

namespace practice {

// A seat played by the service, to win: it takes every win, keeps its hand
// as close to ready as it can, and claims only what does not set it back.
class TableBot {
 public:
  // Acts for the seat on turn: a win, a kong, or a discard (declaring ting in
  // the two-player game when the discard leaves the hand ready).
  static void playTurn(MahjongTable& table);
  // Answers the last discard for a seat that is asked.
  static void answerClaim(MahjongTable& table, int seat);
  // The discard that leaves the hand closest to ready, with the most useful
  // draws; ties go to the tile that is worth least to the hand.
  static std::uint8_t bestDiscard(GameType game, const SeatHand& hand, const TileCounts& unseen);
  // Plays every seat until the hand is over; at most `steps` actions.
  static bool playOut(MahjongTable& table, int steps = 2000);

 private:
  struct Choice {
    std::uint8_t tile = 0;
    int distance = 0;
    int useful = 0;
  };
  static Choice evaluateDiscards(GameType game, const SeatHand& hand, const TileCounts& unseen);
};

}  // namespace practice
