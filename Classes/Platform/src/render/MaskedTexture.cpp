#include "Platform/render/MaskedTexture.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Solves p = origin + s * across + t * up for (s, t).
bool solve(Point origin, Point across, Point up, Point p, float& s, float& t) {
  float determinant = across.x * up.y - across.y * up.x;
  if (std::fabs(determinant) < 1e-9f) {
    return false;
  }
  Point d = p - origin;
  s = (d.x * up.y - d.y * up.x) / determinant;
  t = (across.x * d.y - across.y * d.x) / determinant;
  return true;
}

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
  bool same = mask_.texture.get() == mask.texture.get() && mask_.textureVersion == mask.textureVersion &&
              source_.texture.get() == source.texture.get() && source_.textureVersion == source.textureVersion &&
              sameCorners(mask_, mask) && sameCorners(source_, source) && threshold_ == alphaThreshold;
  if (same) {
    return;
  }
  mask_ = mask;
  source_ = source;
  threshold_ = alphaThreshold;
  Point across = mask.corners[1].position - mask.corners[0].position;
  Point up = mask.corners[3].position - mask.corners[0].position;
  size_ = Size{std::sqrt(across.x * across.x + across.y * across.y), std::sqrt(up.x * up.x + up.y * up.y)};
  bumpVersion();
}

bool MaskedTexture::refresh(Cached& cached, Texture* texture) {
  if (texture == nullptr) {
    return false;
  }
  if (!cached.ready || cached.texture.get() != texture || cached.version != texture->version()) {
    cached.texture = texture;
    cached.version = texture->version();
    cached.ready = true;
    cached.usable = texture->realise(1.0f, cached.pixels) && cached.pixels.width > 0 && cached.pixels.height > 0;
  }
  return cached.usable;
}

bool MaskedTexture::realise(float, Pixels& out) {
  if (!refresh(maskPixels_, mask_.texture.get()) || !refresh(sourcePixels_, source_.texture.get())) {
    return false;
  }
  compose(out);
  return out.width > 0 && out.height > 0;
}

void MaskedTexture::compose(Pixels& out) const {
  const Pixels& mask = maskPixels_.pixels;
  const Pixels& source = sourcePixels_.pixels;
  // The part of the mask picture the mask quad shows, in its pixels.
  float maskLeft = mask_.corners[0].u * mask.width;
  float maskRight = mask_.corners[1].u * mask.width;
  float maskBottom = mask_.corners[0].v * mask.height;
  float maskTop = mask_.corners[3].v * mask.height;
  int width = std::max(1, static_cast<int>(std::lround(std::fabs(maskRight - maskLeft))));
  int height = std::max(1, static_cast<int>(std::lround(std::fabs(maskBottom - maskTop))));
  out.width = width;
  out.height = height;
  out.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
  Point origin = mask_.corners[0].position;
  Point across = mask_.corners[1].position - origin;
  Point up = mask_.corners[3].position - origin;
  Point sourceOrigin = source_.corners[0].position;
  Point sourceAcross = source_.corners[1].position - sourceOrigin;
  Point sourceUp = source_.corners[3].position - sourceOrigin;
  auto threshold = static_cast<int>(threshold_ * 255.0f);
  for (int y = 0; y < height; ++y) {
    // Row 0 is the top of the mask quad.
    float t = 1.0f - (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
    for (int x = 0; x < width; ++x) {
      float s = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
      int maskX = clampIndex(maskLeft + s * (maskRight - maskLeft), mask.width);
      int maskY = clampIndex(maskBottom + t * (maskTop - maskBottom), mask.height);
      std::uint8_t coverage = mask.rgba[(static_cast<std::size_t>(maskY) * mask.width + maskX) * 4 + 3];
      if (coverage <= threshold) {
        continue;
      }
      Point world = origin + across * s + up * t;
      float sourceS = 0;
      float sourceT = 0;
      if (!solve(sourceOrigin, sourceAcross, sourceUp, world, sourceS, sourceT) || sourceS < 0 || sourceS > 1 ||
          sourceT < 0 || sourceT > 1) {
        continue;
      }
      float u = source_.corners[0].u + sourceS * (source_.corners[1].u - source_.corners[0].u) +
                sourceT * (source_.corners[3].u - source_.corners[0].u);
      float v = source_.corners[0].v + sourceS * (source_.corners[1].v - source_.corners[0].v) +
                sourceT * (source_.corners[3].v - source_.corners[0].v);
      int sourceX = clampIndex(u * source.width, source.width);
      int sourceY = clampIndex(v * source.height, source.height);
      const std::uint8_t* from = &source.rgba[(static_cast<std::size_t>(sourceY) * source.width + sourceX) * 4];
      std::uint8_t* to = &out.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      std::copy(from, from + 4, to);
    }
  }
}

}  // namespace platform
