#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Keys that VControl::readFromPlist asked of a layout dictionary that had no
// section under them: the layout checker reads them to name a window's gaps.
// Each is described once, with a few keys of the section that lacks it,
// and at most kMostMissingSections of them are kept.
inline constexpr std::size_t kMostMissingSections = 256;

// The keys noted since the last call.
std::vector<std::string> takeMissingSections();
