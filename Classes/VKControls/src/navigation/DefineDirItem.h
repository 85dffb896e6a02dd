#pragma once

#include <array>

#include "Platform/core/Ref.h"
#include "VKControls/navigation/NavDirection.h"

class VControl;

// One navigable control of a layout, known by its registered name (its key in
// the group). The controls are looked up again at every activation.
class DefineDirItem {
 public:
  platform::Weak<VControl> control;
  NavNames neighbourNames;
  std::array<platform::Weak<VControl>, kNavDirectionCount> neighbours;
};
