#pragma once

#include "VKControls/windows/VPopupWnd.h"

// Stands in for the account part's phone-binding window until it is built: a
// pop-up that is shown and hidden.
class WBindMobile : public VPopupWnd {
 public:
  static WBindMobile* create();
};
