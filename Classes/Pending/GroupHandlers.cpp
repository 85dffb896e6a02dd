// Stand-ins until the player records handle these messages: each logs the message it
// received and lets it go.
#include "ClientCore/protocol/SocialMessages.h"
#include "Platform/core/Log.h"

namespace Packets {

int SCAddGroupMemberHandle::Execute(SCAddGroupMember*, Player*) {
  platform::Log::write("SCAddGroupMember received; not handled yet");
  return EXECUTE_DONE;
}

}  // namespace Packets
