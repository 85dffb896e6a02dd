#pragma once

#include "VKControls/windows/VWindow.h"

// Stands in for the match-information window until it is built: the one
// shared window, shown and hidden, and whether it shows in the room scene.
class WMatchInfo : public VWindow {
 public:
  static WMatchInfo* singleton();
  void showInSceneRoom(bool inRoom) { m_bInSceneRoom = inRoom; }

  bool m_bInSceneRoom = false;
};
