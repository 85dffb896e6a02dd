#pragma once

#include "VKControls/windows/VWindow.h"

// Stands in for the casino list until it is built: a window laid out from its
// section that is shown and hidden; it offers no mini-game yet.
class WEntertainment : public VWindow {
 public:
  static WEntertainment* create();
  void loadCasinosInfo() { m_bLoaded = true; }
  bool isLoaded() const { return m_bLoaded; }
  // Whether a mini-game of that kind (-1 any) can be played.
  bool haveMiniGame(int kind) const { return miniGames > 0; }
  void playMiniGame(int kind) { ++miniGamesStarted; }

  bool m_bLoaded = false;
  int miniGames = 0;
  int miniGamesStarted = 0;
};
