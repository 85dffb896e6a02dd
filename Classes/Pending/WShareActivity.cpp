/*
 * Makes the one shared object on the first singleton call.
 */
#include "Pending/WShareActivity.h"

WShareActivity* WShareActivity::singleton() {
  static WShareActivity* window = new WShareActivity();
  return window;
}
