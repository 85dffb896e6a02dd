#pragma once

#include <string>

// Number and countdown texts of the displays, and the lenient integer parser
// of layout and script values.

// Inserts "," after every group digits counted from the right (never right
// after a leading "-") when group > 0 and the text is longer than 3.
std::string formatNum(const char* digits, int group);
std::string formatNum(int value, int group);
// With bigUnit set, values above 99999999 become "%.2f亿"; else grouped by 3.
std::string formatMoney(int value, bool bigUnit);
// At or above threshold: the value in units of ten thousand, followed by "W".
std::string formatNumW(int value, int threshold, bool commas);
// The same on a digit text: its last four digits are dropped.
std::string formatNumW(const char* digits, int threshold, bool commas);

// Decimal, or hexadecimal after "$" or "0x", up to the first character that
// does not belong; an optional sign first. Never fails: 0 for a null text,
// overflow wraps.
int strToInt(const char* text);
// 0-9 and 10-15 for a hex digit, -1 for anything else.
int HexChar2Dec(char c);
// A countdown: "%d天" or "%d小时" when there is a whole day or hour, then
// "%.2d分%.2d秒"; "00分00秒" below zero.
void longToDateTimeName(int seconds, std::string& out);
