#pragma once

#include "GAME/rules/EatCard.h"

// The tile arithmetic of a seat: what its melds show, how a win breakdown
// becomes the laid-down hand and how a claim changes the melds. None of it
// touches sprites, so the seat player and its tests share it.
namespace seat {

constexpr int kMaxMelds = 4;
constexpr int kTilesPerMeldSlot = 4;
constexpr int kFullHand = 13;
// Concealed tiles one seat can hold at most (fourteen after a draw, one
// more after a kong's replacement).
constexpr int kMaxConcealed = 15;
// The highest real tile byte; 240 is a tile hidden from me.
constexpr unsigned char kHighestTile = 40;

// What a claim message asks of the melds.
enum MeldClaim : unsigned char {
  kClaimChow = 0,
  kClaimPung = 1,
  kClaimKong = 2,
  kClaimConcealedKong = 3,
  kClaimRevealKong = 4,
};

// True for a byte that names a tile (1 to 40).
bool isTile(unsigned char tile);

// The direction a seat is drawn in: its relative seat, except that in the
// two-player game the opponent (relative seat 1) sits opposite me.
int seatDirection(int relativeSeat, unsigned char gameType);

// The tiles a meld shows, left to right, into out (room for four); returns
// how many. A chow keeps the claimed tile in the middle.
int meldTiles(const EATCARD& meld, unsigned char out[kTilesPerMeldSlot]);

// Writes the concealed tiles of a win breakdown into out, the winning tile
// last; returns how many were written (never more than capacity).
int tilesFromGroups(const EATCARD* groups, int groupCount, unsigned char* out, int capacity);

// Applies a claim to the melds (at most four); returns false and changes
// nothing when the claim cannot apply (a fifth meld, an unknown kind).
bool applyClaim(EATCARD* melds, int& meldCount, unsigned char kind, const unsigned char tiles[3]);

// The slot of the first concealed tile: a hand still being dealt sits at the
// right end, a full one starts after the melds.
int firstHandSlot(int handCount, int meldCount);

}  // namespace seat
