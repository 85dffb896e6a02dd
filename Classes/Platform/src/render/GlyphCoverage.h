#pragma once

#include <string_view>
#include <vector>

#include "Platform/render/TextLayout.h"

namespace platform {

// The characters of the text, in order and each once, that the style's face
// has no glyph for (line breaks and tabs aside); a character the face lacks
// is drawn as an empty box. Bytes that are not UTF-8 come back as U+FFFD.
std::vector<char32_t> missingGlyphs(std::string_view text, const TextStyle& style);

}  // namespace platform
