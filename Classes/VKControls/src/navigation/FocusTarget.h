#pragma once

#include "VKControls/base/VControl.h"
#include "VKControls/windows/VPopupWnd.h"

// Whether the D-pad focus may rest on a control: it is enabled and it is
// drawn, that is, it and every window it lies in are shown. A button of a
// closed panel keeps its own visible flag, but the player cannot see it. A
// shown pop-up is drawn by the control layer itself, on top, whatever window
// holds it, so the search ends there.
inline bool canTakeFocus(const VControl* control) {
  if (control == nullptr || !control->isEnabled() || !control->isVisible()) {
    return false;
  }
  for (const platform::Node* up = control; up != nullptr; up = up->getParent()) {
    if (!up->isVisible()) {
      return false;
    }
    if (dynamic_cast<const VPopupWnd*>(up) != nullptr) {
      return true;
    }
  }
  return true;
}
