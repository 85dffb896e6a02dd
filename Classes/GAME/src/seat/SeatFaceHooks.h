#pragma once

#include <string>

namespace platform {
class Node;
}

// What the seat faces need from the table scene and the lobby's windows.
// The table scene, the room scene and the leaderboard define these.
namespace table {

// The node above the table's controls that holds chat bubbles; may be null.
platform::Node* overlayNode();
// The folder the table's small pictures (seat icons) come from.
std::string pictureFolder();
// The badge picture of a match rank (1, 2, 3 or any other).
std::string rankBadgePicture(int rank);
// True when the room hides players' nicknames.
bool nicknamesHidden();
// The room's match id (100 or more: a match room).
int roomMatchId();
// Whether leaderboards are shown, and a nickname's place on the loaded one:
// 1 to 3 for the top three, 4 for the rest of the first 50, 0 when absent.
bool leaderboardsEnabled();
int leaderboardPlace(const std::string& nickname);

}  // namespace table
