/*
 * Turns filled rectangles and lines into untextured quads for the current DrawContext. Float
 * colours are first converted to bytes, so both rectangle overloads end in the same path. Shapes
 * without area add nothing.
 */
#include "Platform/render/DrawPrimitives.h"

#include <algorithm>
#include <cmath>

#include "Platform/render/DrawContext.h"
#include "Platform/render/QuadBuilder.h"

namespace platform {
namespace {

std::uint8_t channel(float value) {
  // Clamping first keeps the byte in range: 1.2 gives 255, and 0.5 gives 127.5, which rounds to
  // 128.
  float clamped = std::clamp(value, 0.0f, 1.0f);
  return static_cast<std::uint8_t>(std::lround(clamped * 255.0f));
}

}  // namespace

Color4B toColor4B(Color4F color) { return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)}; }

void drawSolidRect(Point origin, Point destination, Color4B color, BlendMode blend) {
  // The points are any two opposite corners, so (10, 20) and (4, 5) give origin (4, 5) and size 6
  // by 15.
  Rect local{{std::min(origin.x, destination.x), std::min(origin.y, destination.y)},
             {std::fabs(destination.x - origin.x), std::fabs(destination.y - origin.y)}};
  if (local.size.empty()) {
    return;
  }
  addLocalQuad(nullptr, local, TextureArea{}, QuadLook{color, blend, false});
}

void drawSolidRect(Point origin, Point destination, Color4F color) {
  drawSolidRect(origin, destination, toColor4B(color));
}

void drawLine(Point from, Point to, Color4B color, float width) {
  float dx = to.x - from.x;
  float dy = to.y - from.y;
  float length = std::sqrt(dx * dx + dy * dy);
  if (length <= 0 || width <= 0) {
    return;
  }
  // The offset across the line, half the width each side.
  float nx = -dy / length * width / 2;
  float ny = dx / length * width / 2;
  DrawContext& context = DrawContext::current();
  const Affine& transform = context.transform();
  DrawQuad quad;
  // From (0, 0) to (10, 0) at width 2 the offset is (0, 1), and the corners are (0, -1), (10, -1),
  // (10, 1) and (0, 1). The transform comes afterwards, so it scales the thickness too.
  quad.corners[0].position = transform.apply({from.x - nx, from.y - ny});
  quad.corners[1].position = transform.apply({to.x - nx, to.y - ny});
  quad.corners[2].position = transform.apply({to.x + nx, to.y + ny});
  quad.corners[3].position = transform.apply({from.x + nx, from.y + ny});
  quad.tint = color;
  context.addQuad(std::move(quad));
}

}  // namespace platform
