#pragma once

#include <string>

#include "ShopRewards/payment/QuickPayment.h"
#include "VKControls/base/VControl.h"

// One offer waiting in the quick-pay box: its parts are put into the box
// only when its title comes up, so that each answer belongs to the offer on
// screen.
struct QuickPayOffer {
  std::string message;  // the title line as the box shows it
  std::string text;
  std::string picture;
  QuickPayment::Selection selection;
  VSenderCallback callback;
};
