#pragma once

#include <string>

// Stands in for the leaderboard's decorations until the leaderboard is
// built: nobody is on a board, so nobody wears a decoration.
namespace pending {

inline std::string leaderboardDecoration(const char*) { return ""; }

}  // namespace pending
