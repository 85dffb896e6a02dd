/*
 * Hands out an autoreleased window, or null when init fails.
 */
#include "Pending/WNetBattery.h"

WNetBattery* WNetBattery::create() {
  auto* made = new WNetBattery();
  if (!made->init()) {
    made->release();
    return nullptr;
  }
  made->autorelease();
  return made;
}
