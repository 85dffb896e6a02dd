#pragma once

#include "Platform/core/Ref.h"
#include "Platform/render/DrawList.h"
#include "Platform/render/Texture.h"

namespace platform {

// A picture seen through a mask: the pixels of a source quad, kept only where
// the mask quad's picture is more opaque than a threshold. The result covers
// the mask quad, at the mask picture's resolution. It is composed on the CPU
// at realise, so it looks the same in every renderer; a new placement of the
// source bumps the version.
class MaskedTexture : public Texture {
 public:
  static MaskedTexture* create();

  // Both quads are in design points; their textures must be set. Changes the
  // version only when something differs from the last placement.
  void place(const DrawQuad& mask, const DrawQuad& source, float alphaThreshold);
  Size size() const override { return size_; }
  bool realise(float pixelsPerPoint, Pixels& out) override;

 private:
  struct Cached {
    Ref<Texture> texture;
    std::uint32_t version = 0;
    bool ready = false;
    bool usable = false;
    Pixels pixels;
  };
  static bool refresh(Cached& cached, Texture* texture);
  void compose(Pixels& out) const;
  // Whether the mask is opaque enough at (s, t) of its quad (0..1 across, up).
  bool maskCovers(float s, float t) const;
  // The source's pixel at a point, or null where the source quad does not reach.
  const std::uint8_t* sourceAt(Point world) const;

  DrawQuad mask_;
  DrawQuad source_;
  float threshold_ = 0;
  Size size_;
  Cached maskPixels_;
  Cached sourcePixels_;
};

}  // namespace platform
