#pragma once

#include <string>
#include <vector>

#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "Platform/render/Sprite.h"

// One picture holding playing-card faces in equal cells, cut into sprites
// anchored at their lower-left corner, row by row from the top.
struct CardSheet {
  std::vector<platform::Ref<platform::Sprite>> faces;  // row * columns + column
  platform::Size cell;

  bool empty() const { return faces.empty(); }

  // An empty sheet, with a log line naming `owner`, when the picture cannot
  // be loaded or is too small to hold one cell.
  static CardSheet cut(const std::string& file, int rows, int columns, const char* owner);
};
