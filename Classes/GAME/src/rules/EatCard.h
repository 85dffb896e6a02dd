#pragma once

// A meld, or a group of a win breakdown: three bytes, in wire order.
//
//   chow        first = its lowest tile, second = the claimed tile
//   pung, pair, single
//               first = second = the tile
//   kong        first = the tile, second = the fourth tile as shown (0: only
//               three are shown)
//
// In a win breakdown the second byte of the winning group is the winning tile,
// and the winning group comes last.
struct EATCARD {
  unsigned char m_btKind;
  unsigned char m_btFirst;
  unsigned char m_btSecond;
};

static_assert(sizeof(EATCARD) == 3, "melds travel as three raw bytes");

enum EATKIND : unsigned char {
  kEatChow = 0,
  kEatPung = 1,
  kEatExposedKong = 2,
  kEatConcealedKong = 3,
  // Only in the groups of a win breakdown.
  kEatPair = 5,
  kEatSingle = 6,
};
