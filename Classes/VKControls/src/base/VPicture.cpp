/*
 * Builds sprites from a file name or a texture and places, grays or tints them, with null standing
 * for an empty slot throughout. Loading by name goes through the shared texture cache and then the
 * texture overload, whose null check also covers a failed load.
 */
#include "VKControls/base/VPicture.h"

#include "Platform/render/TextureCache.h"

namespace vpicture {

platform::Sprite* load(std::string_view file, platform::Point anchor) {
  if (file.empty()) {
    return nullptr;
  }
  return load(platform::TextureCache::shared().addImage(file), anchor);
}

platform::Sprite* load(platform::Texture* texture, platform::Point anchor) {
  if (texture == nullptr) {
    return nullptr;
  }
  platform::Sprite* sprite = platform::Sprite::createWithTexture(texture);
  sprite->setAnchorPoint(anchor);
  return sprite;
}

platform::Sprite* load(platform::Texture* texture, platform::Rect rect, platform::Point anchor) {
  if (texture == nullptr) {
    return nullptr;
  }
  platform::Sprite* sprite = platform::Sprite::createWithTexture(texture, rect);
  sprite->setAnchorPoint(anchor);
  return sprite;
}

void drawAt(platform::Sprite* sprite, platform::Point at) {
  if (sprite == nullptr) {
    return;
  }
  // The place overwrites the sprite's own position and stays set after the draw.
  sprite->setPosition(at);
  sprite->visit();
}

void setGray(platform::Sprite* sprite, bool gray) {
  if (sprite != nullptr) {
    sprite->setGrayScale(gray);
  }
}

void setTint(platform::Sprite* sprite, platform::Color3B color) {
  if (sprite != nullptr) {
    sprite->setColor(color);
  }
}

}  // namespace vpicture
