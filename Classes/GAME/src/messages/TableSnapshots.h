#pragma once

#include <cstdint>

#include "GAME/rules/EatCard.h"

class SocketInputStream;

// The records of the table snapshots that spectators and reconnecting players
// receive. The four-seat forms carry their counts before variable runs; the
// two-player forms are fixed-size raw records with the counts inside.

// A seat's melds, hand and discards in the four-seat forms: each a count byte
// and that many entries.
struct SeatTiles {
  static constexpr unsigned kMelds = 4;
  static constexpr unsigned kHand = 14;
  static constexpr unsigned kMostDiscards = 25;

  std::uint8_t meldCount;
  EATCARD melds[kMelds];
  std::uint8_t handCount;
  std::uint8_t hand[kHand];
  std::uint8_t discardCount;
  std::uint8_t discards[kMostDiscards];

  // Fails the stream when a count exceeds its array (discards: `discardCapacity`).
  bool read(SocketInputStream& in, unsigned discardCapacity, std::uint16_t messageId);
};

// One seat of the four-seat spectator snapshot.
struct LookonSeat {
  static constexpr unsigned kDiscards = 24;

  std::int32_t chrId;
  std::uint8_t piao;
  std::uint8_t startHuFlags;  // shown on the seat
  std::uint8_t faceUp;        // non-zero: the hand is shown face up
  SeatTiles tiles;

  bool read(SocketInputStream& in);
};

// One seat of the four-seat reconnection snapshot.
struct ReconnectSeat {
  static constexpr unsigned kDiscards = 25;

  std::int32_t chrId;
  std::uint8_t piao;
  std::uint8_t faceUp;  // non-zero: the hand is known
  std::uint8_t startHuFlags;
  SeatTiles tiles;

  bool read(SocketInputStream& in);
};

// The 20-byte head of the two-player snapshots.
struct TwoPlayerTableHead {
  static constexpr unsigned kBytes = 20;

  std::uint8_t tableState;
  std::int32_t curChrId;
  std::int32_t lastOutChrId;  // the second user id: whose discard is last
  std::uint8_t lastOutCard;   // kept in table state 6
  std::int32_t bankerChrId;
  std::uint8_t remainCards;  // tiles left in the wall

  bool read(SocketInputStream& in);
};

// One 66-byte seat record of the two-player snapshots.
struct TwoPlayerSeat {
  static constexpr unsigned kBytes = 66;
  static constexpr unsigned kHand = 14;
  static constexpr unsigned kMelds = 4;
  static constexpr unsigned kDiscards = 25;

  std::int32_t chrId;
  std::uint8_t faceUp;
  std::uint8_t doubleCount;  // times the player has doubled
  std::uint8_t handCount;
  std::uint8_t hand[kHand];
  std::uint8_t meldCount;
  EATCARD melds[kMelds];
  std::uint8_t discardCount;
  std::uint8_t discards[kDiscards];

  // Fails the stream when a count inside the record exceeds its array.
  bool read(SocketInputStream& in, std::uint16_t messageId);
};
