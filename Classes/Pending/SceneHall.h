#pragma once

#include <vector>

#include "AppFrame/scene/GameScene.h"

// Stands in for the lobby scene until it is built: its room list's rates
// and the leaving the kit's account switch asks for.
class SceneHall : public GameScene {
 public:
  static SceneHall* singleton();
  bool init() override;
  void leaveHall() { ++leaves; }
  int roomCount() const { return static_cast<int>(roomRates.size()); }
  int roomRate(int index) const { return roomRates[static_cast<std::size_t>(index)]; }

  std::vector<int> roomRates;
  int leaves = 0;
};
