#pragma once

#include <string_view>

#include "VKControls/navigation/DefineLayout.h"

// Reads the layouts of a navigation file's text into `layouts` (a layout of
// an existing name replaces the old one) and links each group to its
// neighbouring groups. Returns the number of layouts read.
int readNavigationLayouts(std::string_view content, LayoutMap& layouts);
