/*
 * Turns a property-list atlas into a sheet path and a list of named pixel rectangles. readAtlas()
 * loads the bytes and hands them to parseAtlas(), which checks each frame through frameRect(). A
 * fault in the list as a whole yields nothing, while a bad frame costs just that frame, so a
 * result can have no frames at all.
 */
#include "Platform/render/AtlasReader.h"

#include "Platform/core/Log.h"
#include "Platform/storage/FileUtils.h"
#include "Platform/storage/PropertyList.h"

namespace platform {
namespace {

std::optional<Rect> frameRect(const Value& frame) {
  Dictionary* fields = frame.asDictionary();
  if (fields == nullptr) {
    return std::nullopt;
  }
  std::optional<Rect> rect = parseRect(fields->string("rect"));
  // The size must not be empty and the origin must not be negative: an origin of (0, 0) passes,
  // (-1, 0) does not.
  if (!rect || rect->size.empty() || rect->origin.x < 0 || rect->origin.y < 0) {
    return std::nullopt;
  }
  return rect;
}

}  // namespace

std::optional<AtlasDescription> parseAtlas(std::string_view bytes, std::string_view nameForLog) {
  std::optional<Value> root = PropertyList::parse(bytes);
  Dictionary* atlasFields = root ? root->asDictionary() : nullptr;
  if (atlasFields == nullptr) {
    // A string view need not end in a null character, so the length is passed along.
    Log::write("atlas %.*s is not a property-list dictionary", static_cast<int>(nameForLog.size()), nameForLog.data());
    return std::nullopt;
  }
  AtlasDescription atlas;
  atlas.sheet = atlasFields->string("texture");
  Dictionary* frames = atlasFields->dictionary("frames");
  if (atlas.sheet.empty() || frames == nullptr) {
    Log::write("atlas %.*s names no sheet or no frames", static_cast<int>(nameForLog.size()), nameForLog.data());
    return std::nullopt;
  }
  for (const auto& [name, frame] : frames->values()) {
    if (std::optional<Rect> rect = frameRect(frame)) {
      atlas.frames.push_back({name, *rect});
    } else {
      Log::write("atlas %.*s: frame %s has no usable rect", static_cast<int>(nameForLog.size()), nameForLog.data(),
                 name.c_str());
    }
  }
  return atlas;
}

std::optional<AtlasDescription> readAtlas(std::string_view name) {
  std::optional<std::string> bytes = FileUtils::shared().readFile(name);
  if (!bytes) {
    return std::nullopt;
  }
  return parseAtlas(*bytes, name);
}

}  // namespace platform
