// Stand-ins until the login and account windows handle these messages: each logs the message it
// received and lets it go.
#include "ClientCore/protocol/LoginMessages.h"
#include "Platform/core/Log.h"

namespace Packets {

int SCMessageBoxHandle::Execute(SCMessageBox*, Player*) {
  platform::Log::write("SCMessageBox received; not handled yet");
  return EXECUTE_DONE;
}

int SCMerchantSayHandle::Execute(SCMerchantSay*, Player*) {
  platform::Log::write("SCMerchantSay received; not handled yet");
  return EXECUTE_DONE;
}

int SCMerchantDlgCloseHandle::Execute(SCMerchantDlgClose*, Player*) {
  platform::Log::write("SCMerchantDlgClose received; not handled yet");
  return EXECUTE_DONE;
}

int SCCharmChangedHandle::Execute(SCCharmChanged*, Player*) {
  platform::Log::write("SCCharmChanged received; not handled yet");
  return EXECUTE_DONE;
}

int SCOpenURLHandle::Execute(SCOpenURL*, Player*) {
  platform::Log::write("SCOpenURL received; not handled yet");
  return EXECUTE_DONE;
}

int SCMobileDataHandle::Execute(SCMobileData*, Player*) {
  platform::Log::write("SCMobileData received; not handled yet");
  return EXECUTE_DONE;
}

}  // namespace Packets
