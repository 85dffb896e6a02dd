/*
 * Builds sprite frames from atlas descriptions and keeps them in one shared map by name. Loading
 * reads the list, then its sheet, and only then adds frames, so a failed load leaves the map as it
 * was.
 */
#include "Platform/render/SpriteFrame.h"

#include "Platform/core/Log.h"
#include "Platform/core/MissingResources.h"
#include "Platform/render/AtlasReader.h"
#include "Platform/render/TextureCache.h"

namespace platform {

SpriteFrame* SpriteFrame::create(Texture* texture, Rect rect) {
  auto* frame = new SpriteFrame();
  frame->texture_ = texture;
  frame->rect_ = rect;
  // The caller gets no reference of its own and must take one to keep the frame, as the cache does
  // with Ref.
  frame->autorelease();
  return frame;
}

SpriteFrameCache& SpriteFrameCache::shared() {
  // Never freed, so that objects released at exit still find it.
  static auto* cache = new SpriteFrameCache();
  return *cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(std::string_view plistName) {
  return addSpriteFramesWithFile(plistName, {});
}

bool SpriteFrameCache::addSpriteFramesWithFile(std::string_view plistName, std::string_view sheetName) {
  std::optional<AtlasDescription> atlas = readAtlas(plistName);
  if (!atlas) {
    MissingResources::report(plistName);
    return false;
  }
  if (!sheetName.empty()) {
    // Has to happen before the sheet is loaded below.
    atlas->sheet = sheetName;
  }
  Texture* sheet = TextureCache::shared().addImage(atlas->sheet);
  if (sheet == nullptr) {
    Log::write("atlas %.*s: its sheet %s cannot be read", static_cast<int>(plistName.size()), plistName.data(),
               atlas->sheet.c_str());
    return false;
  }
  for (const AtlasDescription::Frame& frame : atlas->frames) {
    // Atlas rectangles are sheet pixels; frames are design points.
    Rect points{{frame.pixels.origin.x / 2, frame.pixels.origin.y / 2},
                {frame.pixels.size.width / 2, frame.pixels.size.height / 2}};
    // A name already present is replaced by the newer frame. A frame 64 pixels wide becomes 32
    // points wide.
    frames_[frame.name] = Ref<SpriteFrame>(SpriteFrame::create(sheet, points));
  }
  return true;
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(std::string_view name) const {
  // The map's transparent comparison lets a string_view be looked up without building a string.
  auto found = frames_.find(name);
  return found == frames_.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::removeAll() { frames_.clear(); }

}  // namespace platform
