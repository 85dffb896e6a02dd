/*
 * Makes one object on first use and never deletes it, so its open count covers the whole run.
 */
#include "Pending/WFindPassword.h"

WFindPassword* WFindPassword::singleton() {
  static WFindPassword* window = new WFindPassword();
  return window;
}
