#pragma once

#include <cstdint>

// The black veil a box lays over the whole design area under itself.
namespace DimScreen {

void draw(std::uint8_t opacity);

}  // namespace DimScreen
