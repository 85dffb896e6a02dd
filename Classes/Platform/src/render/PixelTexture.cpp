#include "Platform/render/PixelTexture.h"

namespace platform {

PixelTexture* PixelTexture::create(Pixels pixels, float pixelsPerPoint) {
  auto* texture = new PixelTexture(std::move(pixels), pixelsPerPoint > 0 ? pixelsPerPoint : 1.0f);
  texture->autorelease();
  return texture;
}

PixelTexture::PixelTexture(Pixels pixels, float density) : density_(density) { setPixels(std::move(pixels)); }

void PixelTexture::setPixels(Pixels pixels) {
  // A pixel buffer that does not match its stated size is treated as empty.
  std::size_t expected =
      static_cast<std::size_t>(std::max(pixels.width, 0)) * static_cast<std::size_t>(std::max(pixels.height, 0)) * 4;
  if (pixels.rgba.size() != expected) {
    pixels = Pixels{};
  }
  pixels_ = std::move(pixels);
  size_ = Size{pixels_.width / density_, pixels_.height / density_};
  bumpVersion();
}

bool PixelTexture::realise(float, Pixels& out) {
  if (pixels_.width <= 0 || pixels_.height <= 0) {
    return false;
  }
  out = pixels_;
  return true;
}

}  // namespace platform
