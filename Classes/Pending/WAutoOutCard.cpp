/*
 * Builds the auto-play window, either as a new one for each create() or as the one that
 * singleton() shares.
 */
#include "Pending/WAutoOutCard.h"

WAutoOutCard* WAutoOutCard::create() {
  auto* made = new WAutoOutCard();
  if (!made->init()) {
    made->release();
    return nullptr;
  }
  made->autorelease();
  return made;
}

WAutoOutCard* WAutoOutCard::singleton() {
  static WAutoOutCard* shared = [] {
    WAutoOutCard* made = create();
    // create() returns an autoreleased window; this extra reference keeps the shared one alive
    // after the pool drains.
    made->retain();
    return made;
  }();
  return shared;
}
