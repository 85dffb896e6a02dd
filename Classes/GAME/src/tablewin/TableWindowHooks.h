#pragma once

#include <cstdint>
#include <string>
#include <vector>

class VControl;
class WTableControlPanel;

// What the settlement and the table windows need from the table scene, the
// room, the lobby and the shared windows. Those define these functions.
namespace table {

// --- the table scene ---------------------------------------------------------
bool isMatch();
// Asks the server for the next hand (the table's ready operation).
void pressReady();
// Hides the centre table picture.
void hideTablePicture();
// The piao stake the table recorded for a table seat; 0 outside 0..3.
int piaoStake(int seat);
// The table's control panel; null before the table is built.
WTableControlPanel* controlPanel();
// The table's auto-play button; may be null.
VControl* autoOutCardButton();
// Tells the table whether auto-play is armed (1) or running (0).
void autoOutCardState(int state);
// Lets a table button take touches again after an animation.
void giveTouchesBack(VControl* button);
// Closes the table's mini slot machine when it exists; false when it stays open.
bool closeMiniTiger();
void shareToQQ(const char* title, const char* text, const char* picKind, const char* picUrl, const char* link);

// --- the room and the lobby --------------------------------------------------
int roomRate();
int roomId();
// The room's match id is table::roomMatchId() of GAME/seat/SeatFaceHooks.h.
// Leaves the match table or the room.
void askLeavePlay();

struct LobbyRoom {
  int id = 0;
  std::int64_t minGold = 0;
};
// The lobby's room list, created on first use.
std::vector<LobbyRoom> lobbyRooms();
std::int64_t myGold();

// --- the shared windows ------------------------------------------------------
void openSetup();
void openShop();
void openBag();
void openEmotion();
void doQuickStart();
// Hides the message box and the emotion panel when they are shown.
void hideMessageBoxAndEmotion();

}  // namespace table
