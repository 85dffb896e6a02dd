/*
 * Each singleton call returns the same object, made on demand.
 */
#include "Pending/WShareNotice.h"

WShareNotice* WShareNotice::singleton() {
  static WShareNotice* window = new WShareNotice();
  return window;
}
