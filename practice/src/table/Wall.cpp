/*
 * Deals one vector of tiles from both ends: front_ and back_ bound the tiles still undrawn, and
 * drawing ends when they meet.
 */
#include "Wall.h"

#include <algorithm>
#include <utility>

namespace practice {

Wall::Wall(std::vector<std::uint8_t> tiles) : tiles_(std::move(tiles)), back_(tiles_.size()) {}

Wall Wall::shuffled(GameType game, std::mt19937_64& random) {
  std::vector<std::uint8_t> tiles = fullTileSet(game);
  std::shuffle(tiles.begin(), tiles.end(), random);
  return Wall(std::move(tiles));
}

Wall Wall::stacked(std::vector<std::uint8_t> tiles) { return Wall(std::move(tiles)); }

std::uint8_t Wall::drawFront() {
  if (empty()) {
    return 0;
  }
  return tiles_[front_++];
}

std::uint8_t Wall::drawBack() {
  if (empty()) {
    return 0;
  }
  // back_ is one past the last undrawn tile, so it steps down before the read.
  return tiles_[--back_];
}

}  // namespace practice
