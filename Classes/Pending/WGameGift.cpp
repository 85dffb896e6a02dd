/*
 * Shares one gift window, held by a static reference that keeps it alive after the autorelease
 * pool drains.
 */
#include "Pending/WGameGift.h"

WGameGift* WGameGift::singleton() {
  static platform::Ref<WGameGift> gift = platform::Ref<WGameGift>(platform::createAutoreleased<WGameGift>());
  return gift.get();
}
