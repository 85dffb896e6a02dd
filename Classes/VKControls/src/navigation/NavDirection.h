#pragma once

#include <array>
#include <string>

// The four directions of a navigation layout, in the order their names are
// written on an item's or a group's line.
enum class NavDirection : int { Left = 0, Right = 1, Up = 2, Down = 3 };

inline constexpr int kNavDirectionCount = 4;

// Four neighbour names, left, right, up, down; empty for none.
using NavNames = std::array<std::string, kNavDirectionCount>;
