#pragma once

#include "VKControls/base/VControl.h"

// Whether the D-pad focus may rest on a control: it is enabled and it is
// drawn, that is, it and every window it lies in are shown. A button of a
// closed panel keeps its own visible flag, but the player cannot see it.
inline bool canTakeFocus(const VControl* control) {
  if (control == nullptr || !control->isEnabled() || !control->isVisible()) {
    return false;
  }
  for (const platform::Node* up = control->getParent(); up != nullptr; up = up->getParent()) {
    if (!up->isVisible()) {
      return false;
    }
  }
  return true;
}
