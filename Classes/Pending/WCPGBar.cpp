/*
 * Builds a claim bar, dropping the reference from new at once if init fails and returning null.
 */
#include "Pending/WCPGBar.h"

WCPGBar* WCPGBar::create() {
  auto* made = new WCPGBar();
  if (!made->init()) {
    made->release();
    return nullptr;
  }
  made->autorelease();
  return made;
}
