#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "Platform/render/Texture.h"

namespace platform {

// A bitmap font (docs/formats.md): a picture and, per character, where its
// glyph lies and how it is placed. Numbers are picture pixels.
class BitmapFont : public Object {
 public:
  struct Glyph {
    Rect pixels;  // in the picture, from its top left
    float xOffset = 0;
    float yOffset = 0;
    float advance = 0;
  };

  // The font of a file, read once and kept; null (reported missing) when the
  // file or its picture cannot be read.
  static BitmapFont* named(std::string_view file);
  // Parses the description; nothing when it is not a usable font.
  static std::optional<BitmapFont*> parse(std::string_view json, std::string_view nameForLog);

  Texture* texture() const { return texture_.get(); }
  float lineHeight() const { return lineHeight_; }
  // Null for a character the font lacks (logged once per character).
  const Glyph* glyph(std::string_view character);

 private:
  std::string name_;
  std::string image_;
  Ref<Texture> texture_;
  float lineHeight_ = 0;
  std::map<std::string, Glyph, std::less<>> glyphs_;
  std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace platform
