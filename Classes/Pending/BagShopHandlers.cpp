// Stand-ins until the reward windows handle these messages: each logs the message it
// received and lets it go.
#include "ClientCore/protocol/BagShopMessages.h"
#include "Platform/core/Log.h"

namespace Packets {

int SCReliefHandle::Execute(SCRelief*, Player*) {
  platform::Log::write("SCRelief received; not handled yet");
  return EXECUTE_DONE;
}

}  // namespace Packets
