/*
 * Builds a bonus pool window and hands it over autoreleased, or returns null when init fails.
 */
#include "Pending/WHandselPool.h"

WHandselPool* WHandselPool::create() {
  auto* made = new WHandselPool();
  if (!made->init()) {
    made->release();
    return nullptr;
  }
  made->autorelease();
  return made;
}
