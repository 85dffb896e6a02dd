#pragma once

#include <cstdint>
#include <string>

namespace practice {

// The emblem drawn in the middle of a card.
enum class CardEmblem { kCoin, kDiamond, kTiles, kCup, kStar };

struct CardLook {
  std::uint32_t top = 0x3fb583;     // 0xRRGGBB at the top edge
  std::uint32_t bottom = 0x176a47;  // and at the bottom edge
  CardEmblem emblem = CardEmblem::kCoin;
};

// A card picture for the casino list: a rounded card in a vertical gradient
// with a gold rim, a dark band at the top where the client writes the
// entry's name, and an emblem below it. A palette PNG of width x height
// pixels (the client shows two pixels a point), stored without compression.
std::string cardPicture(int width, int height, const CardLook& look);

}  // namespace practice
