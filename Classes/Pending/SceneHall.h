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
  void updateForAuditing() { ++auditingUpdates; }
  // Enters a room of the room list without changing the scene.
  void enterRoom(int roomId) { enteredRoom = roomId; }
  // The game type of the lobby: 0 four seats, 1 the first other server, 2 two players.
  int m_nGameType = 0;
  int auditingUpdates = 0;
  int enteredRoom = -1;
  int roomCount() const { return static_cast<int>(roomRates.size()); }
  int roomRate(int index) const { return roomRates[static_cast<std::size_t>(index)]; }

  std::vector<int> roomRates;
  int leaves = 0;
};
