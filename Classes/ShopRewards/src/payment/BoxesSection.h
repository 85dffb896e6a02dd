#pragma once

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "Platform/storage/Value.h"

// The shared boxes' dictionary of the device layout list, where the goods
// windows find their sections; null while the list cannot be read.
inline platform::Dictionary* boxesSection() {
  platform::Dictionary* layout = UIConfig::sharedDict();
  return layout != nullptr ? layout->dictionary(CommonLayout::kBoxesSection) : nullptr;
}
