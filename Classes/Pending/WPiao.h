#pragma once

#include "VKControls/windows/VWindow.h"

// Stands in for the table's piao stake chooser until it is built: a hidden window that
// takes the calls the table makes of it.
class WPiao : public VWindow {
 public:
  static WPiao* create();
  // The choice action; without a sender it answers the smallest stake.
  void onBtnPiaoClick(VControl*, platform::Point) { setVisible(false); }
};
