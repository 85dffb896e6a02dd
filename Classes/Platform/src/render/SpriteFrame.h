#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "Platform/render/Texture.h"

namespace platform {

// A part of a texture: a rectangle in design points from its top-left corner.
class SpriteFrame : public Object {
 public:
  static SpriteFrame* create(Texture* texture, Rect rect);
  Texture* getTexture() const { return texture_.get(); }
  Rect getRect() const { return rect_; }

 private:
  Ref<Texture> texture_;
  Rect rect_;
};

// Frames from picture atlases (docs/formats.md), found by name.
class SpriteFrameCache {
 public:
  static SpriteFrameCache& shared();

  // Loads an atlas; false (logged) when the list or its sheet cannot be read.
  bool addSpriteFramesWithFile(std::string_view plistName);
  // The same with the sheet named by the caller (as animation files name
  // their list and picture together); an empty name keeps the list's own.
  bool addSpriteFramesWithFile(std::string_view plistName, std::string_view sheetName);
  SpriteFrame* spriteFrameByName(std::string_view name) const;
  void removeAll();

 private:
  std::map<std::string, Ref<SpriteFrame>, std::less<>> frames_;
};

}  // namespace platform
