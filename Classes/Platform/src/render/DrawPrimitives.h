#pragma once

#include "Platform/core/Geometry.h"
#include "Platform/render/DrawList.h"

namespace platform {

// A colour with components 0..1, as the toolkit writes its fills.
struct Color4F {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
};

Color4B toColor4B(Color4F color);

// Solid shapes in the current node's coordinates, added to the frame as
// untextured quads.
void drawSolidRect(Point origin, Point destination, Color4B color, BlendMode blend = BlendMode::Normal);
void drawSolidRect(Point origin, Point destination, Color4F color);
// A line `width` points thick, centred on the segment.
void drawLine(Point from, Point to, Color4B color, float width = 1.0f);

}  // namespace platform
