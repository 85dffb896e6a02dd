#pragma once

#include <string>

#include "Platform/core/Ref.h"

class VButton;
struct PAYCHANNEL;

// One other-channel button of the quick-pay box.
struct QUICKPAYCHANNEL {
  std::string key;
  platform::Ref<VButton> button;
  PAYCHANNEL* channel = nullptr;  // looked up again each time it is placed
  int goodsId = 0;
};
