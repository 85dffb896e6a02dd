#pragma once

#include <cstdint>
#include <vector>

#include "GAME/rules/EatCard.h"

namespace practice {

enum class TablePhase : std::uint8_t {
  Waiting,   // not started
  Turn,      // the current seat draws, kongs, wins or discards
  Claims,    // the other seats answer the last discard, or may rob an added kong
  LastTile,  // four seats: the seat due to draw the wall's last tile takes it or passes it on
  Over,      // won or drawn; the settlement is ready
};

enum class ClaimKind : std::uint8_t { Pass, Chow, Pung, Kong, Win };

// What one seat may do with the last discard.
struct ClaimOptions {
  bool win = false;
  bool kong = false;
  bool pung = false;
  // Four-seat game: whether the kong keeps the hand ready; the client offers
  // such a kong under its own button.
  bool kongKeepsReady = false;
  // The lowest tile of each chow the discard completes.
  std::vector<std::uint8_t> chowLows;

  bool any() const { return win || kong || pung || !chowLows.empty(); }
};

// What the seat on turn may do.
struct TurnOptions {
  bool win = false;
  // Tiles of the concealed or added kongs it may make.
  std::vector<std::uint8_t> kongs;
  // Two-player game: discards with which it may declare ting.
  std::vector<std::uint8_t> tingDiscards;
  // After ting is declared a drawn tile that does not win must go.
  bool mustDiscardDrawn = false;
  std::uint8_t drawn = 0;
};

enum class EventKind : std::uint8_t { Dealt, Drew, Discarded, DeclaredTing, Melded, Won, WallEmpty };

// One step of the hand, in order, for whoever tells the players.
struct TableEvent {
  EventKind kind;
  int seat = -1;
  std::uint8_t tile = 0;
  EATCARD meld{};
  bool replacement = false;  // a draw from the wall's back after a kong
};

// Bits of a seat's win word, besides the shape flags of the hand analysis.
constexpr std::uint16_t kWinRobbedKong = 0x0200;  // won on the tile another seat added to its pung
constexpr std::uint16_t kWinOnKong = 0x0400;      // self-drawn on a kong replacement, or won on the discard after one
constexpr std::uint16_t kWinLastTile = 0x1000;    // on the wall's last tile
constexpr std::uint16_t kWinFirstTile = 0x2000;   // heavenly (banker, on the deal) or earthly (on the first discard)
constexpr std::uint16_t kWinBanker = 0x4000;
constexpr std::uint16_t kWinSelfDrawn = 0x8000;

// A two-player fan item: its value and its code in the value's row.
struct FanItem {
  std::uint8_t value;
  std::uint8_t code;
};

struct SeatResult {
  std::uint16_t winWord = 0;
  int fan = 0;
  // Fan units won (positive) or paid (negative); the room's rate turns them
  // into money.
  int score = 0;
};

struct Settlement {
  bool drawn = false;
  std::vector<int> winners;
  int discarder = -1;  // -1: self-drawn
  std::uint8_t winTile = 0;
  std::vector<SeatResult> seats;
  // Two-player game only.
  std::vector<FanItem> items;
  int baseFan = 0;
};

}  // namespace practice
