#pragma once

#include <string>
#include "VKControls/windows/VWindow.h"

// Stands in for the table's bonus pool until it is built: a hidden window that
// takes the calls the table makes of it.
class WHandselPool : public VWindow {
 public:
  static WHandselPool* create();
  void setPoolMonyNum(const char* text) { amountText = text != nullptr ? text : ""; }
  void setHandselPoolState(bool on) { state = on; }
  void ActionForRadioForHandselPool(int amount) { lastRadio = amount; }
  // The pool's own detail window; none in this stand-in.
  VWindow* detailWindow() const { return nullptr; }
  std::string amountText;
  bool state = false;
  int lastRadio = 0;
};
