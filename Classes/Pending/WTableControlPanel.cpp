/*
 * Creates the panel and autoreleases it once init has succeeded.
 */
#include "Pending/WTableControlPanel.h"

WTableControlPanel* WTableControlPanel::create() {
  auto* made = new WTableControlPanel();
  if (!made->init()) {
    made->release();
    return nullptr;
  }
  made->autorelease();
  return made;
}
