/*
 * Makes the one bag on first use and never deletes it, so its items last for the whole run.
 */
#include "Pending/WBag.h"

WBag* WBag::singleton() {
  static WBag* bag = new WBag();
  return bag;
}
