#pragma once

#include <cstdint>
#include <string>

#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "AppFrame/login/WRegister.h"
#include "ClientCore/app/SceneManager.h"
#include "Lobby/hall/SceneHall.h"
#include "journeys/support/Journey.h"
#include "src/PracticeService.h"
#include "src/login/Accounts.h"
#include "src/web/Signature.h"

namespace journey {

// An empty data directory opens the registration at the first start; a
// journey that logs in with an account of its own closes it.
inline void closeFirstStartRegistration() {
  if (WRegister* registration = WRegister::existing()) {
    registration->onBtnReturnClicked(nullptr, {});
  }
}

// A journey that starts with an account of its own logged in to the lobby.
class LobbyJourney : public Journey {
 protected:
  // Starts the client, makes the account at the practice service, logs in
  // through the login form and checks that the lobby opened.
  void logInToLobby(const std::string& name, int width, int height, const std::string& account,
                    const std::string& password) {
    startClient(name, width, height);
    practice::Accounts(session->service()->store())
        .create(practice::NewAccount{account, practice::md5Hex(password), "青竹", 1, 0});
    session->step(3000);
    closeFirstStartRegistration();
    WLogin* window = SceneLogin::singleton()->m_pLogin.get();
    pointAtThisService(window);
    window->setAccountText(account);
    window->setPasswordText(password);
    ASSERT_TRUE(session->tapControl("btnStart"));
    session->step(3000);
    ASSERT_EQ(SceneManager::singleton()->scene(), SceneHall::singleton());
  }

  // The login window's servers are this journey's practice servers.
  void pointAtThisService(WLogin* window) {
    for (LOGINCONFIG& entry : window->m_vecLoginConfig) {
      bool two = entry.type == 2;
      entry.port = static_cast<std::int16_t>(two ? session->service()->twoPlayer().port()
                                                 : session->service()->fourSeat().port());
    }
    window->m_wPort = session->service()->fourSeat().port();
  }
};

}  // namespace journey
