#pragma once

#include <cstdint>
#include <string>

#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "AppFrame/login/WRegister.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "Lobby/hall/SceneHall.h"
#include "ShopRewards/notice/WNotice.h"
#include "ShopRewards/share/WShareNotice.h"
#include "VKControls/widgets/VButton.h"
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

// New notices open the free-gift tab over the lobby when it first opens
// after the login; a player who wants the lobby taps its close button, and
// then the close button of the share notice that the first close of a day
// brings up. True when the window was up and both are closed now.
inline bool closeFreeGiftWhenShown(drive::DriveSession& session) {
  WNotice* notice = WNotice::shared();
  if (notice == nullptr || !notice->isVisible()) {
    return false;
  }
  VButton* close = notice->closeButton();
  platform::Point at = close->getWorldPosition();
  platform::Size size = close->getContentSize();
  session.execute("tap " + std::to_string(at.x + size.width / 2) + " " + std::to_string(at.y + size.height / 2));
  session.step(500);
  WShareNotice* share = WShareNotice::shared();
  if (share != nullptr && share->isVisible()) {
    session.tapControl("btnClose");
    session.step(500);
  }
  return !notice->isVisible() && (share == nullptr || !share->isVisible());
}

// The login window lives for the process and read its servers when the
// binary's first journey started; each journey's practice service has ports
// of its own, and these become the window's servers.
inline void pointLoginAt(WLogin* window, practice::PracticeService& service) {
  for (LOGINCONFIG& entry : window->m_vecLoginConfig) {
    bool two = entry.type == 2;
    entry.port = static_cast<std::int16_t>(two ? service.twoPlayer().port() : service.fourSeat().port());
  }
  window->m_wPort = service.fourSeat().port();
}

// An earlier journey's form may have logged in by itself: starts over on
// the login scene, unconnected, with the first start's registration closed.
inline void startOverAtLogin(drive::DriveSession& session, WLogin* window) {
  NetManager::Singleton()->Close();
  session.step(100);
  window->m_bConnected = false;
  window->m_bLoggedIn = false;
  if (SceneManager::singleton()->scene() != SceneLogin::singleton()) {
    SceneManager::singleton()->changeScene(SceneLogin::singleton());
    session.step(100);
  }
  closeFirstStartRegistration();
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
    ASSERT_TRUE(submitLogin(account, password));
    session->step(3000);
    ASSERT_EQ(SceneManager::singleton()->scene(), SceneHall::singleton());
    if (WNotice::shared()->isVisible()) {
      ASSERT_TRUE(closeFreeGiftWhenShown(*session)) << "the free-gift tab closes by its button";
    }
  }

  // Closes the first start's registration and logs in through the login
  // form at this journey's service; false when the start button was not there.
  bool submitLogin(const std::string& account, const std::string& password) {
    closeFirstStartRegistration();
    WLogin* window = SceneLogin::singleton()->m_pLogin.get();
    pointAtThisService(window);
    window->setAccountText(account);
    window->setPasswordText(password);
    return session->tapControl("btnStart");
  }

  // The login window's servers are this journey's practice servers.
  void pointAtThisService(WLogin* window) { pointLoginAt(window, *session->service()); }
};

}  // namespace journey
