#pragma once

#include <cstdint>

#include "VKControls/windows/VWindow.h"

struct TITLEMATCHINFO;
class VImage;

// Stands in for the match list until it is built: a window laid out from its
// section that is shown and hidden; it holds no matches and no prize lines.
class WMatchList : public VWindow {
 public:
  static WMatchList* create();
  static bool getMatchPrize(int matchId) { return false; }
  TITLEMATCHINFO* getTitleMatchInfo(std::uint16_t matchId) { return nullptr; }
  void setMatchItem(VImage* row, TITLEMATCHINFO* info) {}
  void updateMatchInfo(TITLEMATCHINFO* info) { ++updates; }

  int updates = 0;
};
