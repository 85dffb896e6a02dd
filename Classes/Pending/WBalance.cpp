/*
 * Builds a settlement window; a failed init gives null, and a caller that keeps the window must
 * retain it.
 */
#include "Pending/WBalance.h"

WBalance* WBalance::create() {
  auto* made = new WBalance();
  if (!made->init()) {
    made->release();
    return nullptr;
  }
  made->autorelease();
  return made;
}
