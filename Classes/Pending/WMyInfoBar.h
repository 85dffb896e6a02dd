#pragma once

#include "VKControls/windows/VWindow.h"

// Stands in for the personal centre until it is built: a window that is shown
// and hidden.
class WMyInfoBar : public VWindow {
 public:
  static WMyInfoBar* create();
  void hide() { setVisible(false); }
};
