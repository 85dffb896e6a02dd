#include "AppFrame/config/SharedLayout.h"

#include "AppFrame/config/UIConfig.h"
#include "Platform/core/Log.h"
#include "VKControls/base/VControl.h"

void readSharedLayout(VControl* window, const char* owner, const char* section) {
  platform::Dictionary* layout = UIConfig::sharedDict();
  if (layout == nullptr || layout->dictionary(section) == nullptr) {
    platform::Log::write("%s: the layout has no \"%s\" section", owner, section);
  }
  window->readFromPlist(layout, section);
}
