#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/render/Texture.h"

namespace platform {

// Shipped pictures have two pixels a design point.
inline constexpr float kPicturePixelsPerPoint = 2.0f;

// A PNG or JPEG file. Its size is read from the file header when the texture
// is made; the pixels are decoded on the first realise and not kept (the
// renderer keeps its own upload).
class PictureTexture : public Texture {
 public:
  // Null (and reported missing) when the file cannot be read or its header
  // is not a PNG or JPEG one.
  static PictureTexture* create(std::string_view name);

  Size size() const override { return size_; }
  const std::string& name() const override { return name_; }
  bool realise(float pixelsPerPoint, Pixels& out) override;

  // Pixel size from a PNG or JPEG header; nothing for anything else.
  struct PixelSize {
    int width = 0;
    int height = 0;
  };
  static std::optional<PixelSize> readHeaderSize(std::string_view bytes);

 private:
  PictureTexture(std::string name, PixelSize pixels);

  std::string name_;
  int pixelWidth_ = 0;
  int pixelHeight_ = 0;
  Size size_;
  bool failed_ = false;
};

// Decodes PNG or JPEG bytes into RGBA pixels with SDL_image; false when the
// bytes are damaged.
bool decodePicture(std::string_view bytes, Pixels& out);
// Writes pixels as a PNG file through a temporary file renamed over the
// path; false (logged) when it cannot.
bool savePixelsToPng(const Pixels& pixels, const std::string& path);

}  // namespace platform
