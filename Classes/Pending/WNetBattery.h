#pragma once

#include "VKControls/windows/VWindow.h"

// Stands in for the table's network and battery window until it is built: a hidden window that
// takes the calls the table makes of it.
class WNetBattery : public VWindow {
 public:
  static WNetBattery* create();
};
