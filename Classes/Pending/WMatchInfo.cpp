#include "Pending/WMatchInfo.h"

WMatchInfo* WMatchInfo::singleton() {
  // The reference from new is the window's own, kept for the process.
  static WMatchInfo* window = [] {
    auto* made = new WMatchInfo();
    made->init();
    made->setVisible(false);
    return made;
  }();
  return window;
}
