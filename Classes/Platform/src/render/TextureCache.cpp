#include "Platform/render/TextureCache.h"

#include "Platform/render/PictureTexture.h"

namespace platform {

TextureCache& TextureCache::shared() {
  // Never freed, so that objects released at exit still find it.
  static auto* cache = new TextureCache();
  return *cache;
}

Texture* TextureCache::addImage(std::string_view name) {
  if (name.empty()) {
    return nullptr;
  }
  if (auto found = textures_.find(name); found != textures_.end()) {
    return found->second.get();
  }
  // A missing picture is looked for again next time (it may have been
  // downloaded since); the registry logs it only once.
  PictureTexture* texture = PictureTexture::create(name);
  if (texture == nullptr) {
    return nullptr;
  }
  textures_.emplace(std::string(name), Ref<Texture>(texture));
  return texture;
}

void TextureCache::removeAll() { textures_.clear(); }

}  // namespace platform
