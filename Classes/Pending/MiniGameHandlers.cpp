// Stand-ins until the slot game and blackjack windows handle these messages: each logs the message it
// received and lets it go.
#include "ClientCore/protocol/MiniGameMessages.h"
#include "Platform/core/Log.h"

namespace Packets {

int SCTigerCallHandle::Execute(SCTigerCall*, Player*) {
  platform::Log::write("SCTigerCall received; not handled yet");
  return EXECUTE_DONE;
}

int SCTigerInitCallHandle::Execute(SCTigerInitCall*, Player*) {
  platform::Log::write("SCTigerInitCall received; not handled yet");
  return EXECUTE_DONE;
}

int SCBlackJackFirstCardHandle::Execute(SCBlackJackFirstCard*, Player*) {
  platform::Log::write("SCBlackJackFirstCard received; not handled yet");
  return EXECUTE_DONE;
}

int SCBlackJackNaPaiHandle::Execute(SCBlackJackNaPai*, Player*) {
  platform::Log::write("SCBlackJackNaPai received; not handled yet");
  return EXECUTE_DONE;
}

int SCBlackJackJQNaPaiHandle::Execute(SCBlackJackJQNaPai*, Player*) {
  platform::Log::write("SCBlackJackJQNaPai received; not handled yet");
  return EXECUTE_DONE;
}

int SCBlackJackGameOverHandle::Execute(SCBlackJackGameOver*, Player*) {
  platform::Log::write("SCBlackJackGameOver received; not handled yet");
  return EXECUTE_DONE;
}

}  // namespace Packets
