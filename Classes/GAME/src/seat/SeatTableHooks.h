#pragma once

#include <string>

#include "Platform/core/Geometry.h"

namespace platform {
class Node;
}
class VTimer;
class WCPGBar;
class WMJPlayerFace;

// What the seat player needs from the table scene. The table scene defines
// these; every pointer may be null while the table is not open.
namespace table {

// The table's states that change how a seat acts.
enum TableState : int {
  kTableIdle = 0,
  kTableDice = 2,
  kTablePlaying = 6,
};

// The window the table's tile sprites are children of.
platform::Node* backWindow();
// The table's state (above).
int tableState();
// The turn timer in the middle of the table.
VTimer* turnTimer();
// The claim bar of the table.
WCPGBar* claimBar();
// The seat face drawn in a direction (0 me, 1 to 3 the others).
WMJPlayerFace* seatFace(int direction);
// Hides the face of every seat, seated or not.
void hideSeatFaces();
// A point of a seat face's layout ("aniPos"), in table coordinates.
platform::Point seatFacePoint(int direction, const char* key);

// The hint that tells a new player to discard by dragging.
void showOutcardHint(bool show);
// Shows (or hides) the tiles a ting discard of hand tile `index` waits for.
void showTingCardSprits(bool show, int kind, int index);
// The dice board and the piao chooser of my seat.
void hideDiceBoard();
void hidePiaoChooser();
// Throws the dice at once (the dice board's answer).
void showCallBoard();
void setReadyButtonVisible(bool visible);
// The box showing the wall's last tile.
void hideLastTileBox();
// The wall's remaining tiles.
int remainCards();
void showRemainCards(int count);
// Marks the banker's seat (its face icon, the timer's banker direction).
void setBanker(int direction);
// The control panel's button beside my seat.
void setControlPanelEnabled(bool enabled);
// Plays one of the table's full-screen animations at a point.
void startAnimotion(int kind, platform::Point at, int flag);
// The piao label and picture of a seat: an empty text hides both.
void showSeatPiao(int direction, const std::string& text);
// The room's rate: the amount of one unit of stake.
int roomRate();

}  // namespace table
