#pragma once

#include "VKControls/windows/VWindow.h"

// Stands in for the table's control panel until it is built: a hidden window that
// takes the calls the table makes of it.
class WTableControlPanel : public VWindow {
 public:
  static WTableControlPanel* create();
  void onGameStateChanged(int state) { lastState = state; }
  void onBtnReturnRoomClick(VControl*, platform::Point) { ++returns; }
  int lastState = 0;
  int returns = 0;
};
