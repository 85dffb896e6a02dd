#pragma once

// The two-player fan table: the fan values an item can be worth, and for each
// value the names of its items. An item is named by its value and its code,
// the 1-based column in that value's row.

constexpr int kHuTimesRows = 12;
constexpr int kHuTypesColumns = 20;

// The twelve fan values, ascending.
extern const int HuTimes[kHuTimesRows];

// HuTypes[row][code - 1] names the item worth HuTimes[row] with that code;
// columns past a row's last item are null.
extern const char* const HuTypes[kHuTimesRows][kHuTypesColumns];
