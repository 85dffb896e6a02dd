#pragma once

#include "VKControls/windows/VWindow.h"

// Stands in for the match-information window until it is built: the one
// shared window, shown and hidden, the marks the room scene reads and
// clears, and what it was asked to show.
class WMatchInfo : public VWindow {
 public:
  static WMatchInfo* singleton();
  void showMatchInfo(int matchId, int, int) { shownMatch = matchId; }
  void showInSceneRoom(bool shown) { inSceneRoom = shown; }
  void registeControls(int) {}

  bool m_bShareOffer = false;  // a fee sign-up offers sharing on entry
  bool m_bPendingSignUp = false;
  int shownMatch = -1;
  bool inSceneRoom = false;
};
