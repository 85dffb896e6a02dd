#pragma once

// Mahjong tile bytes: suit x 10 + point, point 1 to 9. 0 is an empty slot and
// 240 a tile shown face down; 10 and 20 never name a tile.
//
// Game type 0 uses 1-9, 11-19 and 21-29 (108 tiles); game type 2 uses 1-9 and
// the seven honours 21-27 (64 tiles).

// The suit argument of the tile and card byte builders. Tiles use suits 0 to 2
// (3 builds the unused values 31-39); playing cards use all four.
enum CARDCOLOR : int {
  kColorCharacters = 0,
  kColorBamboos = 1,
  kColorDotsOrHonours = 2,
  kColorFourth = 3,
};

constexpr unsigned char kNoTile = 0;
constexpr unsigned char kFaceDownTile = 240;

// The point, tile mod 10. A face-down tile gives 0; callers test for 240 first.
unsigned char getMJPoint(unsigned char tile);
// The suit, tile / 10.
unsigned char getMJColor(unsigned char tile);
// point + 10 x suit for suits 0 to 3, cut to a byte; 0 for any other suit.
unsigned char MakeMJ(unsigned char point, CARDCOLOR suit);
