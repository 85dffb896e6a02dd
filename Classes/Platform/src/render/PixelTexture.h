#pragma once

#include "Platform/render/Texture.h"

namespace platform {

// Pixels made in memory (a solid swatch, a composed picture). The size in
// points is the pixel size over the given density.
class PixelTexture : public Texture {
 public:
  static PixelTexture* create(Pixels pixels, float pixelsPerPoint = 2.0f);

  Size size() const override { return size_; }
  const Pixels& pixels() const { return pixels_; }
  // Replaces the pixels; a renderer uploads them again.
  void setPixels(Pixels pixels);
  bool realise(float pixelsPerPoint, Pixels& out) override;

 private:
  PixelTexture(Pixels pixels, float density);

  Pixels pixels_;
  float density_;
  Size size_;
};

}  // namespace platform
