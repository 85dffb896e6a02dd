/*
 * Splits and joins tile bytes by their decimal digits: 25 is suit 2 and point 5, and MakeMJ()
 * turns these back into 25.
 */
#include "GAME/rules/Tiles.h"

namespace {
constexpr unsigned char kPointsPerSuit = 10;
}

unsigned char getMJPoint(unsigned char tile) { return tile % kPointsPerSuit; }

unsigned char getMJColor(unsigned char tile) { return tile / kPointsPerSuit; }

unsigned char MakeMJ(unsigned char point, CARDCOLOR suit) {
  if (suit < kColorCharacters || suit > kColorFourth) {
    return kNoTile;
  }
  return static_cast<unsigned char>(point + kPointsPerSuit * suit);
}
