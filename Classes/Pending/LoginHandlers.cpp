// Stand-ins until the login and account windows handle these messages: each logs the message it
// received and lets it go.
#include "ClientCore/protocol/LoginMessages.h"
#include "Platform/core/Log.h"

namespace Packets {

int SCConnectHandler::Execute(SCConnect*, Player*) {
  platform::Log::write("SCConnect received; not handled yet");
  return EXECUTE_DONE;
}

int SCLoginHandle::Execute(SCLogin*, Player*) {
  platform::Log::write("SCLogin received; not handled yet");
  return EXECUTE_DONE;
}

int SCMessageBoxHandle::Execute(SCMessageBox*, Player*) {
  platform::Log::write("SCMessageBox received; not handled yet");
  return EXECUTE_DONE;
}

int SCFeatureChangedHandle::Execute(SCFeatureChanged*, Player*) {
  platform::Log::write("SCFeatureChanged received; not handled yet");
  return EXECUTE_DONE;
}

int SCGoldNameHandle::Execute(SCGoldName*, Player*) {
  platform::Log::write("SCGoldName received; not handled yet");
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

int SCLevelUpHandle::Execute(SCLevelUp*, Player*) {
  platform::Log::write("SCLevelUp received; not handled yet");
  return EXECUTE_DONE;
}

int SCGoldChangedHandle::Execute(SCGoldChanged*, Player*) {
  platform::Log::write("SCGoldChanged received; not handled yet");
  return EXECUTE_DONE;
}

int SCRankInfoHandle::Execute(SCRankInfo*, Player*) {
  platform::Log::write("SCRankInfo received; not handled yet");
  return EXECUTE_DONE;
}

int SCCharmChangedHandle::Execute(SCCharmChanged*, Player*) {
  platform::Log::write("SCCharmChanged received; not handled yet");
  return EXECUTE_DONE;
}

int SCGuildNameChangedHandle::Execute(SCGuildNameChanged*, Player*) {
  platform::Log::write("SCGuildNameChanged received; not handled yet");
  return EXECUTE_DONE;
}

int SCChrDBIDHandle::Execute(SCChrDBID*, Player*) {
  platform::Log::write("SCChrDBID received; not handled yet");
  return EXECUTE_DONE;
}

int SCLoveHandle::Execute(SCLove*, Player*) {
  platform::Log::write("SCLove received; not handled yet");
  return EXECUTE_DONE;
}

int SCWinExpHandle::Execute(SCWinExp*, Player*) {
  platform::Log::write("SCWinExp received; not handled yet");
  return EXECUTE_DONE;
}

int SCOpenURLHandle::Execute(SCOpenURL*, Player*) {
  platform::Log::write("SCOpenURL received; not handled yet");
  return EXECUTE_DONE;
}

int SCRedirectHandle::Execute(SCRedirect*, Player*) {
  platform::Log::write("SCRedirect received; not handled yet");
  return EXECUTE_DONE;
}

int SCCreditChangedHandle::Execute(SCCreditChanged*, Player*) {
  platform::Log::write("SCCreditChanged received; not handled yet");
  return EXECUTE_DONE;
}

int SCMobileDataHandle::Execute(SCMobileData*, Player*) {
  platform::Log::write("SCMobileData received; not handled yet");
  return EXECUTE_DONE;
}

}  // namespace Packets
