#pragma once

#include <cstdint>
#include <vector>

#include "GAME/rules/CardChecker.h"
#include "GAME/rules/EatCard.h"

namespace practice {

// The two games the practice tables deal.
enum class GameType : std::uint8_t {
  FourSeat = 0,   // 108 tiles: characters, bamboos and dots; four seats
  TwoPlayer = 2,  // 64 tiles: characters and the seven honours; two players
};

constexpr int kHandTiles = 13;
constexpr int kCopiesPerTile = 4;

int seatCount(GameType game);
// Every tile of the game's wall, four of each, ascending.
std::vector<std::uint8_t> fullTileSet(GameType game);
bool isHonour(GameType game, std::uint8_t tile);

// One seat's tiles: the concealed hand (kept ascending), its melds and the
// discards in order.
struct SeatHand {
  std::vector<std::uint8_t> tiles;
  std::vector<EATCARD> melds;
  std::vector<std::uint8_t> discards;
  bool tingDeclared = false;

  int count(std::uint8_t tile) const;
  void add(std::uint8_t tile);
  // Removes n copies; false (and nothing removed) when fewer are held.
  bool remove(std::uint8_t tile, int n = 1);
  // Concealed tiles plus three per meld: 13 between turns, 14 on a turn.
  int size() const;
  // A chow, pung or exposed kong: a meld made from another seat's tile.
  bool hasClaimedMeld() const;
};

// The hand analysis under the game's rules. Its rule set is one setting for
// the whole program, which a client running in the same process relies on
// too, so each call sets it and puts the previous one back.
//
// The win shapes of the tiles with `tile` added (0: as they are); 0 is no win.
std::uint16_t winShapes(GameType game, const std::vector<std::uint8_t>& tiles, const std::vector<EATCARD>& melds,
                        std::uint8_t tile);
// The tiles that complete a hand between turns; empty when it is not ready.
std::vector<std::uint8_t> readyWaits(GameType game, const std::vector<std::uint8_t>& tiles,
                                     const std::vector<EATCARD>& melds);

}  // namespace practice
