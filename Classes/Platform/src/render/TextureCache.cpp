#include "Platform/render/TextureCache.h"

#include "Platform/render/PictureTexture.h"
#include "Platform/scene/Director.h"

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

void TextureCache::removeUnusedTextures() {
  // A texture made in this frame also counts its autorelease reference and
  // so stays: whoever asked for it may not have retained it yet.
  for (auto entry = textures_.begin(); entry != textures_.end();) {
    if (entry->second->referenceCount() == 1) {
      entry = textures_.erase(entry);
    } else {
      ++entry;
    }
  }
  ++release_.serial;
  release_.frame = Director::shared().frameCount();
}

}  // namespace platform
