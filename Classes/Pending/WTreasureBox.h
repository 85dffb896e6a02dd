#pragma once

#include <cstdint>

// Stands in for the treasure box window until it is built: the box state
// the game server last sent (1: a box can be opened) and how often it was
// asked to show.
class WTreasureBox {
 public:
  enum State : std::uint8_t { kNoBox = 0, kReady = 1, kAllTaken = 2 };

  static WTreasureBox* shared() {
    static WTreasureBox box;
    return &box;
  }
  std::uint8_t state() const { return m_btState; }
  void setState(std::uint8_t state) { m_btState = state; }
  void setVisible(bool visible) { shows += visible ? 1 : 0; }

  std::uint8_t m_btState = kNoBox;
  int shows = 0;
};
