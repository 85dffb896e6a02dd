#pragma once

// The currency kind that bits 6 and 7 of a word name (read as a two-bit
// number, bit 7 high): 0 -> 0, 1 -> 5, 2 -> 1, 3 -> 3.
unsigned char getGoldType(unsigned short word);
