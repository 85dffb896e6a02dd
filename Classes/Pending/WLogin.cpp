/*
 * Takes the login window's two web addresses from the layout settings when it is constructed, then
 * records connection changes and counts presses. No login is carried out by these handlers.
 */
#include "Pending/WLogin.h"

#include "AppFrame/config/UIConfig.h"
#include "ClientCore/time/TimeManager.h"
#include "Pending/SceneLogin.h"
#include "Platform/core/Log.h"

// The pointer is borrowed from the login scene, which holds the reference; nothing is created here
// apart from what the scene's singleton() does.
WLogin* WLogin::shared() { return SceneLogin::singleton()->m_pLogin.get(); }

WLogin::WLogin() {
  platform::Dictionary* layout = UIConfig::sharedDict();
  platform::Dictionary* login = layout != nullptr ? layout->dictionary("Login") : nullptr;
  // Each level is checked before the next is read, so a missing "Login" or "Home" section leaves
  // both addresses empty.
  platform::Dictionary* home = login != nullptr ? login->dictionary("Home") : nullptr;
  if (home != nullptr) {
    m_sPushBindUrl = home->string("pushBindUrl");
    m_sShareAwardUrl = home->string("shareAwardUrl");
  }
}

void WLogin::setConnected(bool connected) {
  m_bConnected = connected;
  // The tick is taken on a disconnect as well, so it marks the last change reported, not the last
  // successful connection.
  m_dwLoginTick = TimeManager::singleton()->RunTick();
}

void WLogin::onBtnStartClicked(VControl*, platform::Point) {
  ++startPresses;
  platform::Log::write("start pressed; the login window is not built yet");
}

void WLogin::onLoginClick(VControl*, platform::Point) { ++loginClicks; }

// The four platform logins share one counter, so one 360 and one Baidu login give 2, with no
// record of which was which.
void WLogin::on360Login() { ++platformLogins; }

void WLogin::onBaiduLogin() { ++platformLogins; }

void WLogin::onQifanLogin() { ++platformLogins; }

void WLogin::onAndGameLogin() { ++platformLogins; }
