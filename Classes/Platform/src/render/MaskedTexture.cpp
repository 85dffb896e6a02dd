/*
 * Composes a picture on the CPU from the pixels of one quad, cut out by the alpha of another.
 * place stores the two quads and bumps the version when something changed. realise then refreshes
 * the cached pixels of both textures and calls compose, which walks the output pixel by pixel,
 * asks maskCovers whether to keep it and sourceAt for its colour. Those three read the caches
 * without checking them, so they depend on refresh having succeeded for both textures first.
 */
#include "Platform/render/MaskedTexture.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Solves p = origin + s * across + t * up for (s, t).
bool solve(Point origin, Point across, Point up, Point p, float& s, float& t) {
  // Cramer's rule. With across (10, 0), up (0, 5) and p at (5, 1) from the origin, the determinant
  // is 50, s = 25 / 50 = 0.5 and t = 10 / 50 = 0.2. When the two edges are parallel or one has no
  // length, the determinant is near zero and there is no single answer.
  float determinant = across.x * up.y - across.y * up.x;
  if (std::fabs(determinant) < 1e-9f) {
    return false;
  }
  Point d = p - origin;
  s = (d.x * up.y - d.y * up.x) / determinant;
  t = (across.x * d.y - across.y * d.x) / determinant;
  return true;
}

// A value right at the far edge floors to count, one past the end: 64 of 64 becomes 63. The count
// must be at least 1.
int clampIndex(float value, int count) { return std::clamp(static_cast<int>(std::floor(value)), 0, count - 1); }

bool sameCorners(const DrawQuad& left, const DrawQuad& right) {
  for (int i = 0; i < 4; ++i) {
    if (!(left.corners[i] == right.corners[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace

MaskedTexture* MaskedTexture::create() {
  auto* texture = new MaskedTexture();
  texture->autorelease();
  return texture;
}

void MaskedTexture::place(const DrawQuad& mask, const DrawQuad& source, float alphaThreshold) {
  // The texture versions are compared as well as the textures, so new pixels in the same texture
  // count as a change even when neither quad moved.
  bool same = mask_.texture.get() == mask.texture.get() && mask_.textureVersion == mask.textureVersion &&
              source_.texture.get() == source.texture.get() && source_.textureVersion == source.textureVersion &&
              sameCorners(mask_, mask) && sameCorners(source_, source) && threshold_ == alphaThreshold;
  if (same) {
    return;
  }
  mask_ = mask;
  source_ = source;
  threshold_ = alphaThreshold;
  // Corner 0 is the start of both edges: corner 1 lies across from it and corner 3 up from it.
  // Taking the edges' lengths keeps the size right for a rotated mask quad.
  Point across = mask.corners[1].position - mask.corners[0].position;
  Point up = mask.corners[3].position - mask.corners[0].position;
  size_ = Size{std::sqrt(across.x * across.x + across.y * across.y), std::sqrt(up.x * up.x + up.y * up.y)};
  bumpVersion();
}

bool MaskedTexture::refresh(Cached& cached, Texture* texture) {
  if (texture == nullptr) {
    return false;
  }
  // A failed read is remembered too, and is tried again only when the texture or its version
  // changes. Moving the source alone therefore reuses the pixels of both pictures.
  if (!cached.ready || cached.texture.get() != texture || cached.version != texture->version()) {
    cached.texture = texture;
    cached.version = texture->version();
    cached.ready = true;
    cached.usable = texture->realise(1.0f, cached.pixels) && cached.pixels.width > 0 && cached.pixels.height > 0;
  }
  return cached.usable;
}

// The requested scale is ignored, since the output's resolution follows from the mask picture.
bool MaskedTexture::realise(float, Pixels& out) {
  if (!refresh(maskPixels_, mask_.texture.get()) || !refresh(sourcePixels_, source_.texture.get())) {
    return false;
  }
  compose(out);
  return out.width > 0 && out.height > 0;
}

bool MaskedTexture::maskCovers(float s, float t) const {
  const Pixels& mask = maskPixels_.pixels;
  // The part of the mask picture the mask quad shows, in its pixels.
  float left = mask_.corners[0].u * static_cast<float>(mask.width);
  // The range may run backwards for a flipped quad; the interpolation below works in either
  // direction.
  float right = mask_.corners[1].u * static_cast<float>(mask.width);
  float bottom = mask_.corners[0].v * static_cast<float>(mask.height);
  float top = mask_.corners[3].v * static_cast<float>(mask.height);
  int x = clampIndex(left + s * (right - left), mask.width);
  int y = clampIndex(bottom + t * (top - bottom), mask.height);
  std::uint8_t coverage = mask.rgba[(static_cast<std::size_t>(y) * mask.width + x) * 4 + 3];
  // The comparison is strict. A threshold of 0.5 becomes 127, so alpha 128 is kept and 127 is not;
  // at 0 only fully transparent pixels are dropped, and at 1 nothing passes.
  return coverage > static_cast<int>(threshold_ * 255.0f);
}

// The returned pointer leads into the cached source pixels, so it holds only until that cache is
// refreshed.
const std::uint8_t* MaskedTexture::sourceAt(Point world) const {
  Point origin = source_.corners[0].position;
  float s = 0;
  float t = 0;
  if (!solve(origin, source_.corners[1].position - origin, source_.corners[3].position - origin, world, s, t) ||
      s < 0 || s > 1 || t < 0 || t > 1) {
    return nullptr;
  }
  const DrawVertex* c = source_.corners;
  // Texture coordinates are carried along the same two edges, so a rotated or flipped source quad
  // is sampled correctly; corner 2 is not consulted.
  float u = c[0].u + s * (c[1].u - c[0].u) + t * (c[3].u - c[0].u);
  float v = c[0].v + s * (c[1].v - c[0].v) + t * (c[3].v - c[0].v);
  const Pixels& source = sourcePixels_.pixels;
  int x = clampIndex(u * static_cast<float>(source.width), source.width);
  int y = clampIndex(v * static_cast<float>(source.height), source.height);
  return &source.rgba[(static_cast<std::size_t>(y) * source.width + x) * 4];
}

void MaskedTexture::compose(Pixels& out) const {
  const Pixels& mask = maskPixels_.pixels;
  // The shown part is measured without its sign because u and v may run either way. At least one
  // pixel is kept on each side, which also avoids dividing by zero below.
  float shownWidth = std::fabs(mask_.corners[1].u - mask_.corners[0].u) * static_cast<float>(mask.width);
  float shownHeight = std::fabs(mask_.corners[0].v - mask_.corners[3].v) * static_cast<float>(mask.height);
  int width = std::max(1, static_cast<int>(std::lround(shownWidth)));
  int height = std::max(1, static_cast<int>(std::lround(shownHeight)));
  out.width = width;
  out.height = height;
  // Starts fully transparent, so pixels that the mask rejects or the source does not reach can
  // simply be skipped.
  out.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
  Point origin = mask_.corners[0].position;
  Point across = mask_.corners[1].position - origin;
  Point up = mask_.corners[3].position - origin;
  for (int y = 0; y < height; ++y) {
    // Row 0 is the top of the mask quad; s and t run 0..1 across and up it.
    float t = 1.0f - (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
    for (int x = 0; x < width; ++x) {
      // The half picks the pixel's centre: with a width of 4, x = 0 samples s = 0.125 and x = 3
      // samples 0.875.
      float s = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
      if (!maskCovers(s, t)) {
        continue;
      }
      if (const std::uint8_t* from = sourceAt(origin + across * s + up * t)) {
        // All four channels are copied unchanged. The mask keeps or drops a pixel but does not
        // fade it.
        std::copy(from, from + 4, &out.rgba[(static_cast<std::size_t>(y) * width + x) * 4]);
      }
    }
  }
}

}  // namespace platform
