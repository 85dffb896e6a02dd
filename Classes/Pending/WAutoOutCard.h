#pragma once

#include "VKControls/windows/VWindow.h"

// Stands in for the table's auto-play window until it is built: a hidden window that
// takes the calls the table makes of it.
class WAutoOutCard : public VWindow {
 public:
  static WAutoOutCard* create();
  static WAutoOutCard* singleton();
  void hide() { setVisible(false); }
  bool isAutoMode() const { return false; }
};
