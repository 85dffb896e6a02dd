#pragma once

#include "GAME/rules/Tiles.h"

// Playing-card bytes: the point in the high nibble, the suit in the low one.

// (point x 16 + suit) cut to a byte: a point above 15 leaves the byte.
unsigned char makeCard(unsigned char point, CARDCOLOR suit);
unsigned char getCardPoint(unsigned char card);
unsigned char getCardColor(unsigned char card);

// Groups n cards by how often their point occurs: quads first, then triplets,
// pairs and singles, each block by falling point. Cards of point 0, and of a
// point seen more than four times, stay behind them in the order the swaps leave.
void sortCardC(unsigned char* cards, int n);
