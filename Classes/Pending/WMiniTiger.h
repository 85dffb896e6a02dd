#pragma once

#include "Platform/core/Geometry.h"
#include "VKControls/windows/VWindow.h"

// Stands in for the table's mini slot machine until it is built: a hidden window that
// takes the calls the table makes of it.
class WMiniTiger : public VWindow {
 public:
  static WMiniTiger* create();
  void setBackPosition(platform::Point at) { backPosition = at; }
  void show() { setVisible(true); }
  void closeAction() { setVisible(false); }
  platform::Point backPosition = {};
};
