/*
 * Hands marquee texts to a single banner that a static Ref keeps alive for the rest of the run.
 */
#include "Pending/CommonLayoutBanner.h"

#include "Lobby/hall/WMsgBanner.h"
#include "Platform/core/Ref.h"

namespace pending {

WMsgBanner* commonBanner() {
  // A null from create is kept too, so later calls do not try again.
  static platform::Ref<WMsgBanner> banner = platform::Ref<WMsgBanner>(WMsgBanner::create());
  return banner.get();
}

void addBannerMsg(const char* text) {
  WMsgBanner* banner = commonBanner();
  if (banner != nullptr && text != nullptr) {
    banner->addMsg(text);
  }
}

}  // namespace pending
