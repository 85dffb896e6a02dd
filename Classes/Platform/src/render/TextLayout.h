#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/core/Geometry.h"

namespace platform {

enum class TextAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

// What a text looks like before any pixel is drawn: its lines after
// wrapping, each line's width, and the block's size, in design points.
struct TextBlock {
  struct Line {
    std::string text;
    float width = 0;
  };
  std::vector<Line> lines;
  float lineHeight = 0;
  Size size;
};

// The font a text is set in: a layout's font name and a size in points.
struct TextStyle {
  std::string fontName = "sans";
  float fontSize = 24;
  bool operator==(const TextStyle&) const = default;
};

// Breaks the text into lines at "\n" and, when wrapWidth is above 0, where
// a line would grow wider than wrapWidth points (between any two Chinese
// characters, at a blank between Latin words). Measures with font metrics
// only; nothing is rasterised.
TextBlock layoutText(std::string_view text, const TextStyle& style, float wrapWidth);

// The width of one line of text in points, without wrapping.
float measureTextWidth(std::string_view text, const TextStyle& style);

}  // namespace platform
