/*
 * Makes the window, giving null if its init fails.
 */
#include "Pending/WMiniTiger.h"

WMiniTiger* WMiniTiger::create() {
  auto* made = new WMiniTiger();
  if (!made->init()) {
    made->release();
    return nullptr;
  }
  made->autorelease();
  return made;
}
