/*
 * Closing runs the onBack callback if one is set, else the popup's own close.
 */
#include "GAME/widgets/WDoubleHint.h"

WDoubleHint* WDoubleHint::create() { return platform::createAutoreleased<WDoubleHint>(); }

void WDoubleHint::onClose() {
  if (m_onBack) {
    m_onBack(this);
    return;
  }
  VPopupWnd::onClose();
}
