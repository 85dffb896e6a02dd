#pragma once

#include "AppFrame/config/UIConfig.h"

// Stands in for what the shared windows ask of the money shop and the share
// chooser until those are built: whether the shop has a pay channel (the
// version reply's list only), and how often each was asked for.
namespace pending {

inline int& shopOpens() {
  static int opens = 0;
  return opens;
}

inline int& shareChooserOpens() {
  static int opens = 0;
  return opens;
}

inline bool shopHasChannel() { return !UIConfig::payList.empty(); }
inline void showShop() { ++shopOpens(); }
inline void showShareChooser() { ++shareChooserOpens(); }

}  // namespace pending
