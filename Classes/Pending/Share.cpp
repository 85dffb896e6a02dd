/*
 * Makes the one Share on first use and never deletes it, so its counts last for the whole run.
 */
#include "Pending/Share.h"

Share* Share::singleton() {
  static Share* share = new Share();
  return share;
}
