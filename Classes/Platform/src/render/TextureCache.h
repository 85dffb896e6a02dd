#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "Platform/core/Ref.h"
#include "Platform/render/Texture.h"

namespace platform {

// Picture textures by resource name (or full path). A texture stays loaded
// while anything holds it; its pixels are decoded only when a renderer first
// draws it.
class TextureCache {
 public:
  static TextureCache& shared();

  // The picture's texture; null (logged once and reported as missing) when
  // the file is missing or its header is not a PNG or JPEG.
  Texture* addImage(std::string_view name);
  void removeAll();
  // Called at a scene change: drops the textures nothing but the cache holds
  // any more, and has every renderer let go of the uploads that the first
  // frame built after this call does not draw, so that the scene left keeps
  // no pixels. A texture drawn again later is uploaded again.
  void removeUnusedTextures();
  // Textures held now (tests, benchmarks).
  std::size_t count() const { return textures_.size(); }

  // The last removeUnusedTextures call: how many there were so far, and the
  // director's frame it was made in. Renderers compare it with what they saw.
  struct Release {
    std::uint64_t serial = 0;
    std::uint64_t frame = 0;
  };
  Release lastRelease() const { return release_; }

 private:
  std::map<std::string, Ref<Texture>, std::less<>> textures_;
  Release release_;
};

}  // namespace platform
