#include "VKControls/base/CardSheet.h"

#include "Platform/core/Log.h"
#include "Platform/render/TextureCache.h"

CardSheet CardSheet::cut(const std::string& file, int rows, int columns, const char* owner) {
  CardSheet sheet;
  if (rows <= 0 || columns <= 0) {
    return sheet;
  }
  platform::Texture* texture = platform::TextureCache::shared().addImage(file);
  if (texture == nullptr) {
    platform::Log::write("%s: the card sheet %s cannot be loaded", owner, file.c_str());
    return sheet;
  }
  platform::Size size = texture->size();
  float width = static_cast<float>(static_cast<int>(size.width) / columns);
  float height = static_cast<float>(static_cast<int>(size.height) / rows);
  if (width <= 0 || height <= 0) {
    platform::Log::write("%s: the card sheet %s is too small to cut", owner, file.c_str());
    return sheet;
  }
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      platform::Rect piece{{column * width, row * height}, {width, height}};
      platform::Ref<platform::Sprite> face(platform::Sprite::createWithTexture(texture, piece));
      if (face) {
        face->setAnchorPoint(platform::Point{0, 0});
      }
      sheet.faces.push_back(face);
    }
  }
  sheet.cell = platform::Size{width, height};
  return sheet;
}
