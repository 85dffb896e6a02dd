#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "AppFrame/config/UIConfig.h"
#include "ClientCore/net/LoopbackServer.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/PlayerManager.h"
#include "Platform/render/DrawContext.h"
#include "Platform/render/DrawList.h"
#include "Platform/render/OffscreenTarget.h"
#include "Platform/scene/Director.h"
#include "VKControls/base/VControl.h"

// What the window tests of the client share: the players, the screen, a
// game server on loopback and pictures of what a window drew.
namespace apptest {

// Removes every player, myself and the seats included.
inline void clearPlayers() {
  PlayerManager* players = PlayerManager::Singleton();
  while (!players->players().empty()) {
    players->delPlayer(players->players().back().get());
  }
  players->m_pMyself = nullptr;
  players->m_apSeat = {};
}

// A frame of that size with the design resolution the client gives it.
inline void useScreen(platform::Size frame) {
  const float ratio = frame.width / frame.height;
  const float designHeight = ratio < 1.4f ? 720.0f : (ratio < 1.6375f ? 640.0f : 540.0f);
  platform::Director::shared().setFrameSize(frame);
  platform::Director::shared().setDesignResolution(platform::Size{960, designHeight});
  UIConfig::discardLoadedLists();
}

// Connects the shared connection to the loopback server. Events of an
// earlier connection may still be queued; they are drained first.
inline bool connectTo(LoopbackServer& server) {
  NetManager* net = NetManager::Singleton();
  for (int attempt = 0; attempt < 3; ++attempt) {
    net->ConnectToServer("127.0.0.1", server.port());
    for (int round = 0; round < 100 && net->connState() != NetManager::kConnected; ++round) {
      net->Tick();
      net->waitSocketEvent(20);
    }
    for (int round = 0; round < 5; ++round) {
      net->Tick();
    }
    if (net->connState() == NetManager::kConnected) {
      return server.accept();
    }
  }
  return false;
}

// The bodies of the requests with the id among the next frames sent.
inline std::vector<LoopbackServer::Bytes> sentTo(LoopbackServer& server, std::uint16_t id, std::size_t frames) {
  NetManager::Singleton()->ProcessOutput();
  std::vector<LoopbackServer::Bytes> bodies;
  for (const LoopbackServer::Frame& frame : server.receiveFrames(frames)) {
    if (frame.id == id) {
      bodies.push_back(frame.body);
    }
  }
  return bodies;
}

// Draws the control as one frame and, when MAHJONG_SHOTS names a folder,
// saves the picture there under the name, at the frame size.
inline platform::DrawList drawAndShoot(VControl* control, platform::Size frame, const std::string& name) {
  platform::DrawList list;
  platform::DrawContext::current().begin(&list);
  control->visit();
  platform::DrawContext::current().end();
  if (const char* folder = std::getenv("MAHJONG_SHOTS")) {
    platform::Size design = platform::Director::shared().designSize();
    platform::captureFrame(list, design, static_cast<int>(frame.width), static_cast<int>(frame.height),
                           std::string(folder) + "/" + name + ".png", platform::OffscreenTarget::Format::Png);
  }
  return list;
}

}  // namespace apptest
