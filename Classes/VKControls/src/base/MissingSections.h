#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Platform/core/Ref.h"

class VControl;

// A key that VControl::readFromPlist asked of a layout dictionary that had no
// section under it, with the control that asked: the layout checker names
// the gap once the control is shown, since a window may leave a part out of
// its layout and hide the part.
struct MissingSection {
  platform::Weak<VControl> control;
  // The key with a few keys of the section that lacks it.
  std::string description;
};

// At most this many are kept between two looks.
inline constexpr std::size_t kMostMissingSections = 1024;

// The gaps noted since the last call.
std::vector<MissingSection> takeMissingSections();
