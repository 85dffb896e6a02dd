#pragma once

#include <cstdint>
#include <string>

#include "Platform/core/Geometry.h"
#include "Platform/core/Object.h"
#include "Platform/http/HttpResponse.h"

class VControl;

// Stands in for the login window until it is built: the members the bridge
// and the players fill, and counts of the presses they make. The push
// binding, the share award and the SMS payment end are real (defined with
// the bridge); the login road itself is not here yet.
class WLogin : public platform::Object {
 public:
  // The login scene's login window.
  static WLogin* shared();
  WLogin();

  void setConnected(bool connected);
  void onBtnStartClicked(VControl* sender, platform::Point at);
  void onLoginClick(VControl* sender, platform::Point at);
  VControl* startButton() const { return nullptr; }
  VControl* loginButton() const { return nullptr; }
  void setAccountText(const std::string& account) { accountText = account; }
  std::string getUserID() const { return accountText; }
  void on360Login();
  void onBaiduLogin();
  void onQifanLogin();
  void onAndGameLogin();

  // Defined with the bridge.
  void sendPushBind();
  void onGetShareAward();
  void onHttpGetShareAwardCompleted(const platform::HttpResponse& response);
  void onSmsPayEnd();

  std::string m_sLoginArgA;
  std::string m_sLoginArgB;
  std::string m_sPushRegId;
  std::string m_sPushChannel;
  std::string m_sSmsPayText;
  std::uint32_t m_dwSmsPayStart = 0;
  std::string m_s360AccessToken;
  std::string m_s360UserId;
  std::string m_sPushBindUrl;
  std::string m_sShareAwardUrl;
  bool m_bConnected = false;
  bool m_bLoggedIn = false;
  std::uint32_t m_dwLoginTick = 0;
  std::string m_sToken;
  // The game id of the server the window is logged in to.
  int m_nCurGameId = 4;

  std::string accountText;
  int startPresses = 0;
  int loginClicks = 0;
  int platformLogins = 0;
};
