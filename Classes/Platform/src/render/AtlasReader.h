#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/core/Geometry.h"

namespace platform {

// What a picture atlas list says (docs/formats.md): the sheet's resource path
// and each frame's rectangle in sheet pixels from the top-left corner.
struct AtlasDescription {
  struct Frame {
    std::string name;
    Rect pixels;
  };
  std::string sheet;
  std::vector<Frame> frames;
};

// Reads an atlas list by resource name or path; nothing (logged) when it is
// missing, damaged, or names no sheet. A frame with a bad rectangle is
// skipped and logged.
std::optional<AtlasDescription> readAtlas(std::string_view name);
std::optional<AtlasDescription> parseAtlas(std::string_view bytes, std::string_view nameForLog);

}  // namespace platform
