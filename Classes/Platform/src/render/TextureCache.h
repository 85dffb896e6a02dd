#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Platform/core/Ref.h"
#include "Platform/render/Texture.h"

namespace platform {

// Picture textures by resource name (or full path). A texture stays loaded
// once asked for; its pixels are decoded only when a renderer first draws it.
class TextureCache {
 public:
  static TextureCache& shared();

  // The picture's texture; null (logged once and reported as missing) when
  // the file is missing or its header is not a PNG or JPEG.
  Texture* addImage(std::string_view name);
  void removeAll();

 private:
  std::map<std::string, Ref<Texture>, std::less<>> textures_;
};

}  // namespace platform
