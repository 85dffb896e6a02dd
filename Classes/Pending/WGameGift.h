#pragma once

#include "VKControls/windows/VWindow.h"

class GamePlayer;

// Stands in for the table's gift list until it is built: a window that
// remembers whose gifts it would show.
class WGameGift : public VWindow {
 public:
  static WGameGift* singleton();
  void setPlayer(GamePlayer* player) { shownPlayer = player; }

  GamePlayer* shownPlayer = nullptr;
};
