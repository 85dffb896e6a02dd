#pragma once

#include <gtest/gtest.h>
#include <poll.h>

#include <string>
#include <vector>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/support/AppTestEnvironment.h"
#include "AppFrame/support/WindowTestSupport.h"
#include "ClientCore/net/LoopbackServer.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/PlayerManager.h"
#include "GAME/messages/TableContext.h"
#include "GAME/table/ScenePlay.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/room/SceneRoom.h"
#include "Platform/actions/ActionManager.h"
#include "Platform/render/DrawContext.h"
#include "Platform/render/DrawList.h"
#include "Platform/render/OffscreenTarget.h"
#include "Platform/scene/Director.h"
#include "VKControls/base/VControl.h"

namespace tablewintest {

// A host whose network and battery the test sets.
class DeviceHost : public apptest::RecordingHost {
 public:
  using RecordingHost::RecordingHost;
  int getBatteryLevel() override { return battery; }
  int getNetType() override { return net; }
  int battery = 100;
  int net = 0;
};

// The client's world with the built layouts, an empty table and a game
// server on loopback that records what the client sends.
class TableWindowTest : public apptest::AppTestEnvironment {
 protected:
  void SetUp() override {
    AppTestEnvironment::SetUp();
    SceneRoom::singleton()->m_wMatchID = 0;
    useScreen(1280, 720);
    useGameType(table::kGameFourSeat);
    effects().clear();
    VControl::setEffectPlayer(&recordEffect);
  }

  void TearDown() override {
    VControl::setEffectPlayer(nullptr);
    NetManager::Singleton()->Close();
    clearPlayers();
    scene->m_bMatch = false;
    useGameType(table::kGameFourSeat);
    AppTestEnvironment::TearDown();
  }

  static std::vector<std::string>& effects() {
    static std::vector<std::string> played;
    return played;
  }
  static void recordEffect(const std::string& file) { effects().push_back(file); }

  static void clearPlayers() { apptest::clearPlayers(); }

  // A player at the table; the first one made is myself.
  static Player* addPlayer(int id, const char* nickname) {
    CLIENTUSER user = {};
    user.m_nChrId = id;
    std::snprintf(user.m_sNickName, sizeof user.m_sNickName, "%s", nickname);
    return PlayerManager::Singleton()->newPlayer(&user);
  }

  // The table scene of the game type; the windows ask it what they need.
  void useGameType(int type) {
    SceneHall::singleton()->m_nGameType = type;
    scene = static_cast<ScenePlay*>(SceneGame::singleton());
  }

  // A frame of that size with the design resolution the client gives it.
  void useScreen(float width, float height) {
    frameSize = platform::Size{width, height};
    apptest::useScreen(frameSize);
  }

  static platform::Dictionary* layoutSection(const char* name) {
    platform::Dictionary* layout = UIConfig::sharedDict();
    return layout != nullptr ? layout->dictionary(name) : nullptr;
  }

  // Connects the shared connection to the loopback server. Events of an
  // earlier connection may still be queued; they are drained first.
  bool connect() { return apptest::connectTo(server); }

  // The bodies of the requests with the id among the next frames sent.
  std::vector<LoopbackServer::Bytes> sent(std::uint16_t id, std::size_t frames = 1) {
    return apptest::sentTo(server, id, frames);
  }

  // The ids of the next frames sent.
  std::vector<std::uint16_t> sentIds(std::size_t frames) {
    NetManager::Singleton()->ProcessOutput();
    std::vector<std::uint16_t> ids;
    for (const LoopbackServer::Frame& frame : server.receiveFrames(frames)) {
      ids.push_back(frame.id);
    }
    return ids;
  }

  // The requests that leave the room and ask for a quick seat elsewhere.
  static constexpr std::uint16_t kEnterRoomRequest = 7;
  static constexpr std::uint16_t kQuickStartRequest = 312;

  // Lets running animations settle before a picture is taken.
  static constexpr float kSettleSeconds = 4.0f;
  static constexpr float kSettleStep = 0.1f;

  // Draws the control as one frame and, when MAHJONG_SHOTS names a folder,
  // saves the picture there under the name.
  platform::DrawList drawAndShoot(VControl* control, const std::string& name) {
    for (float t = 0; t < kSettleSeconds; t += kSettleStep) {
      platform::ActionManager::shared().update(kSettleStep);
    }
    return apptest::drawAndShoot(control, frameSize, name);
  }

  static bool drew(const platform::DrawList& list, std::string_view key) {
    for (const platform::DrawNote& note : list.notes()) {
      if (note.kind == platform::DrawNote::Kind::Control && note.name == key) {
        return true;
      }
    }
    return false;
  }

  static bool drewPicture(const platform::DrawList& list, std::string_view file) {
    for (const platform::DrawNote& note : list.notes()) {
      if (note.kind == platform::DrawNote::Kind::Picture && note.name.find(file) != std::string::npos) {
        return true;
      }
    }
    return false;
  }

  static bool drewText(const platform::DrawList& list, std::string_view text) {
    for (const platform::DrawNote& note : list.notes()) {
      if (note.kind == platform::DrawNote::Kind::Text && note.name == text) {
        return true;
      }
    }
    return false;
  }

  LoopbackServer server;
  ScenePlay* scene = nullptr;
  platform::Size frameSize{1280, 720};
};

}  // namespace tablewintest
