// Stand-ins until the reward windows handle these messages: each logs the message it
// received and lets it go.
#include "ClientCore/protocol/BagShopMessages.h"
#include "Platform/core/Log.h"

namespace Packets {

int SCBBoxHandle::Execute(SCBBox*, Player*) {
  platform::Log::write("SCBBox received; not handled yet");
  return EXECUTE_DONE;
}

int SCGiveSharePrizeHandle::Execute(SCGiveSharePrize*, Player*) {
  platform::Log::write("SCGiveSharePrize received; not handled yet");
  return EXECUTE_DONE;
}

}  // namespace Packets
