#pragma once

#include <cstdint>

#include "AppFrame/scene/GameScene.h"

// Stands in for the room scene until it is built: the room and match values
// the players read.
class SceneRoom : public GameScene {
 public:
  static constexpr std::uint8_t kMatchRunning = 2;

  static SceneRoom* singleton();
  bool init() override;
  bool isMatchRunning() const { return m_wMatchID != 0 && m_btMatchState == kMatchRunning; }

  int m_nRoomIndex = -1;
  int m_nRate = 0;
  std::uint16_t m_wMatchID = 0;
  std::uint8_t m_btMatchState = 0;
};
