#pragma once

#include "VKControls/windows/VWindow.h"

// Stands in for the help window of the settings pop-up until the lobby's
// windows are built: an empty window that shows and hides.
class WHelp : public VWindow {
 public:
  static WHelp* create() { return platform::createAutoreleased<WHelp>(); }
};
