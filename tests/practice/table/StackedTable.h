#pragma once

#include <cstdint>
#include <vector>

#include "src/table/MahjongTable.h"

namespace practice {

using Tiles = std::vector<std::uint8_t>;

// A wall that deals the given hands (13 each, banker seat 0 first), then the
// banker's 14th tile, then the draws in order; kong replacements come from
// `back`, first replacement first.
inline Wall stackedWall(const std::vector<Tiles>& hands, std::uint8_t fourteenth, const Tiles& draws,
                        const Tiles& back = {}) {
  Tiles order;
  for (const Tiles& hand : hands) {
    order.insert(order.end(), hand.begin(), hand.end());
  }
  order.push_back(fourteenth);
  order.insert(order.end(), draws.begin(), draws.end());
  order.insert(order.end(), back.rbegin(), back.rend());
  return Wall::stacked(order);
}

inline std::vector<EventKind> kindsOf(const std::vector<TableEvent>& events) {
  std::vector<EventKind> kinds;
  for (const TableEvent& event : events) {
    kinds.push_back(event.kind);
  }
  return kinds;
}

}  // namespace practice
