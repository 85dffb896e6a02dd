#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/core/Geometry.h"
#include "Platform/core/Object.h"

namespace platform {

// RGBA pixels, 8 bits a channel, rows top to bottom, not premultiplied.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// Something a quad can be textured with: a picture file, rasterised text, or
// pixels made in memory. Its size in design points is known without decoding
// (a picture's comes from its file header); the pixels are produced only when
// a renderer first needs them, at the renderer's pixel scale.
class Texture : public Object {
 public:
  // Size in design points.
  virtual Size size() const = 0;
  // The picture's resource path; empty for text and made pixels.
  virtual const std::string& name() const;
  // Changes whenever the pixels would change, so a renderer knows to reload.
  std::uint32_t version() const { return version_; }
  // Produces the pixels for a renderer drawing at pixelsPerPoint; false when
  // they cannot be made (a damaged file: logged once by the texture).
  virtual bool realise(float pixelsPerPoint, Pixels& out) = 0;
  // True when realise() gives different pixels at another pixel scale
  // (text); a renderer then realises it again when its scale changes.
  virtual bool dependsOnScale() const { return false; }

 protected:
  void bumpVersion() { ++version_; }

 private:
  std::uint32_t version_ = 0;
};

}  // namespace platform
