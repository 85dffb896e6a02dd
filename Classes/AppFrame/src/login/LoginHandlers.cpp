// The login messages: the greeting, the login result and the redirect all
// reach the login window through the login scene.
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/protocol/LoginMessages.h"
#include "GAME/table/SceneGame.h"

namespace Packets {

int SCConnectHandler::Execute(SCConnect* message, Player*) {
  SceneLogin::singleton()->m_pLogin->SCConnect(message->m_sHost, message->m_wPort, message->m_dwReserve);
  return EXECUTE_DONE;
}

int SCLoginHandle::Execute(SCLogin* message, Player*) {
  SceneLogin::singleton()->m_pLogin->processLoginResult(message->m_nResult, &message->m_User);
  SceneGame::m_nShowCardsNumDevice = 0;
  return EXECUTE_DONE;
}

int SCRedirectHandle::Execute(SCRedirect* message, Player*) {
  NetManager::Singleton()->UnblockProcess(SCRedirect::kId);
  SceneLogin::singleton()->m_pLogin->redirect(message->m_sHost, message->m_wPort, message->m_wValueA,
                                              message->m_nValueB, message->m_btValueC);
  return EXECUTE_DONE;
}

}  // namespace Packets
