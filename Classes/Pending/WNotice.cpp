/*
 * Makes the one notice on first use, then reuses it.
 */
#include "Pending/WNotice.h"

WNotice* WNotice::singleton() {
  static WNotice* notice = new WNotice();
  return notice;
}
