#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "AppFrame/support/AppTestEnvironment.h"
#include "Platform/actions/ActionManager.h"
#include "Platform/core/Log.h"
#include "Platform/scene/Director.h"

namespace halltest {

// The client's world for a lobby test: built resources, a manual clock and
// the log kept for reading.
class HallTest : public apptest::AppTestEnvironment {
 protected:
  void SetUp() override {
    AppTestEnvironment::SetUp();
    platform::Director::shared().setDesignResolution(platform::Size{960, 540});
    platform::Log::setSink([this](std::string_view line) { logLines.emplace_back(line); });
  }
  void TearDown() override {
    if (pretending) {
      WLogin* login = SceneLogin::singleton()->m_pLogin.get();
      login->m_bConnected = false;
      login->m_bLoggedIn = false;
      login->m_nGameId = WLogin::kNoGameId;
    }
    platform::Log::resetSink();
    AppTestEnvironment::TearDown();
  }
  // The login window takes itself for logged in on the four-seat server, so
  // that opening the chooser's tabs moves no connection.
  void pretendLoggedIn() {
    WLogin* login = SceneLogin::singleton()->m_pLogin.get();
    for (const LOGINCONFIG& entry : login->m_vecLoginConfig) {
      if (entry.type == 0) {
        login->m_nGameId = entry.gameId;
      }
    }
    login->m_bConnected = true;
    login->m_bLoggedIn = true;
    pretending = true;
  }
  // Lets the clock and the running actions go on by ms, in frames of 25 ms.
  void runFor(int ms) {
    constexpr int kFrameMs = 25;
    for (int done = 0; done < ms; done += kFrameMs) {
      clock.advance(kFrameMs);
      platform::ActionManager::shared().update(kFrameMs / 1000.0f);
    }
  }
  bool logged(std::string_view text) const {
    for (const std::string& line : logLines) {
      if (line.find(text) != std::string::npos) {
        return true;
      }
    }
    return false;
  }
  std::vector<std::string> logLines;
  bool pretending = false;
};

}  // namespace halltest
