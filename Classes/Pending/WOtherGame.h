#pragma once

#include "VKControls/windows/VWindow.h"

// Stands in for the more-games window until it is built: a window laid out
// from its section that is shown and hidden.
class WOtherGame : public VWindow {
 public:
  static WOtherGame* create();
};
