#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "TableTiles.h"

namespace practice {

// The wall: ordinary draws come from its front, kong replacements from its
// back.
class Wall {
 public:
  // The game's full set shuffled with the service's random source.
  static Wall shuffled(GameType game, std::mt19937_64& random);
  // Tiles in the order they are drawn from the front (a stacked wall for tests).
  static Wall stacked(std::vector<std::uint8_t> tiles);

  bool empty() const { return front_ >= back_; }
  int left() const { return static_cast<int>(back_ - front_); }
  // 0 when the wall is empty.
  std::uint8_t drawFront();
  std::uint8_t drawBack();

 private:
  explicit Wall(std::vector<std::uint8_t> tiles);

  std::vector<std::uint8_t> tiles_;
  size_t front_ = 0;
  size_t back_ = 0;
};

}  // namespace practice
