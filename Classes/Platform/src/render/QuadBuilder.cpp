#include "Platform/render/QuadBuilder.h"

#include <algorithm>

#include "Platform/render/DrawContext.h"

namespace platform {

TextureArea areaOf(const Texture& texture, const Rect& pointsFromTopLeft) {
  Size size = texture.size();
  if (size.empty()) {
    return {};
  }
  return TextureArea{pointsFromTopLeft.minX() / size.width, pointsFromTopLeft.minY() / size.height,
                     pointsFromTopLeft.maxX() / size.width, pointsFromTopLeft.maxY() / size.height};
}

void addLocalQuad(Texture* texture, const Rect& local, const TextureArea& area, const QuadLook& look) {
  DrawContext& context = DrawContext::current();
  if (!context.drawing()) {
    return;
  }
  const Affine& transform = context.transform();
  DrawQuad quad;
  quad.texture = texture;
  quad.textureVersion = texture != nullptr ? texture->version() : 0;
  quad.corners[0] = {transform.apply({local.minX(), local.minY()}), area.left, area.bottom};
  quad.corners[1] = {transform.apply({local.maxX(), local.minY()}), area.right, area.bottom};
  quad.corners[2] = {transform.apply({local.maxX(), local.maxY()}), area.right, area.top};
  quad.corners[3] = {transform.apply({local.minX(), local.maxY()}), area.left, area.top};
  quad.tint = look.tint;
  quad.blend = look.blend;
  quad.gray = look.gray;
  context.addQuad(std::move(quad));
}

Rect worldBounds(const Rect& local) {
  const Affine& transform = DrawContext::current().transform();
  Point corners[4] = {transform.apply({local.minX(), local.minY()}), transform.apply({local.maxX(), local.minY()}),
                      transform.apply({local.maxX(), local.maxY()}), transform.apply({local.minX(), local.maxY()})};
  float left = corners[0].x;
  float right = corners[0].x;
  float bottom = corners[0].y;
  float top = corners[0].y;
  for (const Point& corner : corners) {
    left = std::min(left, corner.x);
    right = std::max(right, corner.x);
    bottom = std::min(bottom, corner.y);
    top = std::max(top, corner.y);
  }
  return Rect{{left, bottom}, {right - left, top - bottom}};
}

Color4B tintOf(Color3B color, std::uint8_t opacity) { return Color4B{color.r, color.g, color.b, opacity}; }

}  // namespace platform
