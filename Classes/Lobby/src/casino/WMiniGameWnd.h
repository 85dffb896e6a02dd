#pragma once

#include "VKControls/windows/VPopupWnd.h"

// Holds the lobby's casino games. It is the pop-up the scenes' control
// layers see; the back key asks the game shown to close, so a game that
// refuses to close mid-play also refuses the back key.
class WMiniGameWnd : public VPopupWnd {
 public:
  static WMiniGameWnd* create();
  bool init() override;
  void onClose() override;
};
