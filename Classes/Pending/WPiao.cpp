/*
 * A failed init releases the new object and returns null.
 */
#include "Pending/WPiao.h"

WPiao* WPiao::create() {
  auto* made = new WPiao();
  if (!made->init()) {
    made->release();
    return nullptr;
  }
  made->autorelease();
  return made;
}
