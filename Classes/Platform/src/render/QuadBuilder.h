#pragma once

#include "Platform/core/Geometry.h"
#include "Platform/render/DrawList.h"

namespace platform {

// A part of a texture in texture coordinates (0..1, origin top left).
struct TextureArea {
  float left = 0;
  float top = 0;
  float right = 1;
  float bottom = 1;
};

// Looks shared by every quad a node adds.
struct QuadLook {
  Color4B tint;
  BlendMode blend = BlendMode::Normal;
  bool gray = false;
};

// The area of the texture that a rectangle in design points from the
// texture's top left covers.
TextureArea areaOf(const Texture& texture, const Rect& pointsFromTopLeft);

// Adds a quad covering `local` (the current node's coordinates) under the
// current transform; a null texture gives a solid quad in the tint.
void addLocalQuad(Texture* texture, const Rect& local, const TextureArea& area, const QuadLook& look);

// The world rectangle that encloses a local one under the current transform.
Rect worldBounds(const Rect& local);

// The tint of a node's colour and opacity.
Color4B tintOf(Color3B color, std::uint8_t opacity);

}  // namespace platform
