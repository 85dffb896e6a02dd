// Stand-ins until the login and account windows handle these messages: each logs the message it
// received and lets it go.
#include "ClientCore/protocol/LoginMessages.h"
#include "Platform/core/Log.h"

namespace Packets {

int SCOpenURLHandle::Execute(SCOpenURL*, Player*) {
  platform::Log::write("SCOpenURL received; not handled yet");
  return EXECUTE_DONE;
}

}  // namespace Packets
