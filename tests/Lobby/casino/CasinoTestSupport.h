#pragma once

#include <string>
#include <vector>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/support/AppTestEnvironment.h"
#include "AppFrame/support/ShownBoxes.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "Platform/core/Log.h"
#include "Platform/scene/Director.h"

namespace casinotest {

// The client's world for a casino window: built resources and layout, a
// manual clock, the shared layer, myself with some gold, and the log kept.
class CasinoTest : public apptest::AppTestEnvironment {
 protected:
  void SetUp() override {
    AppTestEnvironment::SetUp();
    platform::Director::shared().setDesignResolution(platform::Size{960, 540});
    platform::Log::setSink([this](std::string_view line) { logLines.emplace_back(line); });
    ASSERT_NE(CommonLayout::singleton(), nullptr);
    CLIENTUSER user{};
    user.m_nChrId = 5151;
    myself = PlayerManager::Singleton()->newPlayer(&user);
  }

  void TearDown() override {
    apptest::takeShownBoxes();
    PlayerManager::Singleton()->delPlayer(myself);
    platform::Log::resetSink();
    AppTestEnvironment::TearDown();
  }

  void advance(std::uint64_t ms) { clock.advance(ms); }
  void haveGold(int gold) { myself->m_User.m_nGold = gold; }
  int gold() const { return myself->m_User.m_nGold; }

  // The texts of the message boxes shown since the last call, answered.
  std::vector<std::string> boxTexts() {
    std::vector<std::string> texts;
    for (const apptest::ShownBox& box : apptest::takeShownBoxes()) {
      texts.push_back(box.text);
    }
    return texts;
  }

  bool logged(const std::string& part) const {
    for (const std::string& line : logLines) {
      if (line.find(part) != std::string::npos) {
        return true;
      }
    }
    return false;
  }

  Player* myself = nullptr;
  std::vector<std::string> logLines;
};

}  // namespace casinotest
