#pragma once

// In-place sorts of tile and card bytes, compared as unsigned values. Neither
// is stable.

// Ascending: the sort of every mahjong hand.
void sortCardB(unsigned char* bytes, int n);
// Descending.
void sortCard(unsigned char* bytes, int n);

// The quicksorts behind them, over bytes[left..right] of an array of n bytes.
// A range that does not lie inside the array is left alone.
void QuickSortB(unsigned char* bytes, int n, int left, int right);
void QuickSortA(unsigned char* bytes, int n, int left, int right);
