#pragma once

#include <functional>
#include <string>
#include <vector>

class VControl;

namespace screens {

// The places the tour stops at, in the order it reaches them.
enum class Stage { Splash, Login, Lobby, Room, FourSeatTable, TwoPlayerTable, MatchRoom };

const char* stageName(Stage stage);

// One window of the client: the stage it is opened at, its name in reports
// and picture files, how to open it (returns the window, now shown, or null
// when it cannot be opened there) and how to close it again (null: hide it).
// Windows in a scene's control tree that no row names are opened by the tour on its own, so a row is needed only
// for a window that has to be made, filled or opened in its own way.
struct WindowRow {
  Stage stage;
  const char* name;
  VControl* (*open)();
  void (*close)(VControl* window) = nullptr;
};

const std::vector<WindowRow>& windowRows();

// True for a window that lies hidden in the scene's tree at this stage but
// that the game never shows there, or shows only with content the tour does
// not bring: the tour leaves it, and what it holds, closed.
bool leftOut(const VControl& window, Stage stage);

// Plays the hand at the table to its end with the service playing for the
// player, as auto-play does; false when no settlement came.
bool playHandToSettlement();

// How an opener lets the client run for a while, for a window that opens
// only once a reply has come; the tour sets it to its driver's steps.
using FrameRunner = std::function<void(int milliseconds)>;
void setFrameRunner(FrameRunner runner);

}  // namespace screens
