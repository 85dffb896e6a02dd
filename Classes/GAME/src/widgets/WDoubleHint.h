#pragma once

#include "VKControls/base/VControl.h"
#include "VKControls/windows/VPopupWnd.h"

// The two-player doubling hint. While it asks me, the server waits for my
// answer, so the back key does not simply hide it: it hands the close to
// the table, which answers for me.
class WDoubleHint : public VPopupWnd {
 public:
  static WDoubleHint* create();

  // Called in place of hiding when the hint is closed by the back key.
  void setOnBack(VSenderCallback onBack) { m_onBack = onBack; }
  void onClose() override;

 private:
  VSenderCallback m_onBack;
};
