#pragma once

#include <string>
#include <vector>

// Text helpers for web parameters, configuration and reply texts, and the
// toolkit's text controls.

// True when the first n characters of both texts are equal ignoring ASCII
// case; false when n <= 0 or either text is shorter.
bool compareLStr(const char* a, const char* b, int n);
// Appends the percent-encoding of in to out: A-Z, a-z, 0-9, "-", "_", "."
// and "/" stay; every other byte becomes "%" and two upper-case hex digits.
void URLEncode(const std::string& in, std::string& out);
// Replaces "%" and the two characters after it by their byte (a missing or
// non-hex character counts as -1); "+" stays.
std::string URLDecode(const std::string& in);
// Appends the parts between separators to out, empty ones included; there
// is always at least one part.
void split(const std::string& text, const char* separator, std::vector<std::string>& out);
// Splits the inside of the first "{...}" on ","; false for a null or empty
// text, a missing or misplaced brace, or an empty or nested inside.
bool splitWithForm(const char* text, std::vector<std::string>& out);
// One text per character. A byte that cannot start a character is logged
// (by its offset) and taken alone; 0x7F becomes a space.
std::vector<std::string> parseUTF8(const char* text);
// Replaces occurrences of what by with, scanning forward past each
// replacement: all of them when count is -1 or 0, else at most count.
void CSReplace(std::string& text, const std::string& what, const std::string& with, int count);
