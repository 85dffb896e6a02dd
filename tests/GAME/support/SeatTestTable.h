#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClientCore/net/LoopbackServer.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/PlayerManager.h"
#include "GAME/messages/TableContext.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/seat/SeatTableHooks.h"
#include "GAME/seat/TableMarks.h"
#include "GAME/support/RecordingTableSurface.h"
#include "GAME/table/MJCardLayout.h"
#include "GAME/table/MJCardSprite.h"
#include "GAME/table/ScenePlay.h"
#include "GAME/table/TableGameType.h"
#include "GAME/tablewin/WTableControlPanel.h"
#include "Platform/core/Clock.h"
#include "Platform/scene/Node.h"
#include "VKControls/base/VSpriteEngine.h"
#include "VKControls/support/ToolkitHarness.h"

namespace seattest {

// Tiles of 40 x 60 points, 50 apart along each row; a raised tile stands a
// quarter of its height higher; a drag must lift it 24 points to count.
constexpr float kTileWidth = 40;
constexpr float kTileHeight = 60;
constexpr float kTilePitch = 50;
constexpr int kMoveCardHeight = 24;

inline std::string slot(int x, int y) { return "{" + std::to_string(x) + "," + std::to_string(y) + "}"; }

inline platform::Ref<platform::Dictionary> frame(const std::string& file, int count) {
  platform::Ref<platform::Dictionary> dict = platform::Dictionary::make();
  dict->set("file", file);
  dict->set("faceRect", "{{4,4},{28,40}}");
  for (int i = 0; i < count; ++i) {
    dict->set(std::to_string(i), slot(i * static_cast<int>(kTilePitch), 0));
  }
  return dict;
}

inline platform::Ref<platform::Dictionary> tileSection() {
  platform::Ref<platform::Dictionary> dict = platform::Dictionary::make();
  dict->set("path", "tile_");
  dict->set("face", "face.png");
  dict->set("moveCardHeight", kMoveCardHeight);
  for (int s = 0; s < MJCardLayout::kSeats; ++s) {
    platform::Ref<platform::Dictionary> seat = platform::Dictionary::make();
    seat->set("handCard", frame("hand.png", 16).get());
    seat->set("handBack", "back.png");
    seat->set("downCard", frame("down.png", 16).get());
    seat->set("CPG", frame("meld.png", 16).get());
    seat->set("cpgBack", "back.png");
    seat->set("outCard", frame("out.png", 25).get());
    platform::Ref<platform::Dictionary> hit = frame("hit.png", 0);
    hit->set("showPos", slot(500, 500));
    seat->set("hitCard", hit.get());
    dict->set("seatCard" + std::to_string(s), seat.get());
  }
  return dict;
}

// The frames the client wrote to the game server's end.
struct Sent {
  std::uint16_t id;
  std::vector<unsigned char> body;
  bool operator==(const Sent&) const = default;
};

// The one connection, to a loopback game server, and the frames it wrote.
struct GameServerLink {
  ~GameServerLink() { NetManager::Singleton()->Close(); }

  // Connects the one connection to the loopback server, ticking (bounded)
  // until both ends see it.
  bool connect() {
    NetManager* net = NetManager::Singleton();
    // An earlier test's connection may still report its end: start again
    // until this one holds.
    for (int attempt = 0; attempt < 3; ++attempt) {
      net->Close();
      net->ConnectToServer("127.0.0.1", server.port());
      for (int round = 0; round < 100 && net->connState() != NetManager::kConnected; ++round) {
        net->Tick();
        net->waitSocketEvent(20);
      }
      if (net->connState() == NetManager::kConnected && server.accept()) {
        for (int settle = 0; settle < 5; ++settle) {
          net->Tick();
          net->waitSocketEvent(5);
        }
        if (net->connState() == NetManager::kConnected) {
          return true;
        }
      }
    }
    return false;
  }

  // The start of a frame: the connection's tick.
  static void startFrame() { NetManager::Singleton()->Tick(); }
  // The end of a frame: what was sent goes out.
  std::vector<Sent> flushAndReceive(std::size_t expected) {
    NetManager::Singleton()->ProcessOutput();
    std::vector<Sent> sent;
    for (const LoopbackServer::Frame& f : server.receiveFrames(expected)) {
      sent.push_back({f.id, f.body});
    }
    return sent;
  }
  bool nothingSent() {
    NetManager::Singleton()->ProcessOutput();
    return !server.anythingArrives();
  }

  LoopbackServer server;
};

// A table of tile pictures and layout, a back window, a recording table
// surface, myself at seat 0 and the connection to a loopback game server.
class SeatTable : public vktest::ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    MJCardLayout::shared().reset();
    table::setGameType(table::kGameFourSeat);
    for (const char* name : {"tile_face.png", "tile_hand.png", "tile_back.png", "tile_down.png", "tile_meld.png",
                             "tile_out.png", "tile_hit.png"}) {
      picture(name, static_cast<int>(kTileWidth), static_cast<int>(kTileHeight));
    }
    platform::Ref<platform::Dictionary> root = platform::Dictionary::make();
    root->set("MJCard", tileSection().get());
    ASSERT_EQ(MJCardSprite::loadResource(root.get(), "MJCard"), 1);
    window = platform::Ref<platform::Node>(platform::Node::create());
    table::setBackWindow(window.get());
    world = std::make_unique<RecordingTableSurface>();
    setTableState(table::kTablePlaying);
    table::marks() = TableMarks();
    me = platform::Ref<GamePlayer>::adopt(GamePlayer::create(nullptr));
    me->m_nSeatIndex = 0;
    PlayerManager::Singleton()->m_pMyself = me.get();
    me->gameStart();
  }

  void TearDown() override {
    PlayerManager::Singleton()->m_pMyself = nullptr;
    me = nullptr;
    world = nullptr;
    table::setBackWindow(nullptr);
    VSpriteEngine::singleton()->deadAll();
    MJCardLayout::shared().reset();
    ToolkitTest::TearDown();
  }

  // The table's state, also in the table scene when an earlier test made one.
  void setTableState(int state) {
    world->state = state;
    if (ScenePlay* scene = ScenePlay::singleton()) {
      scene->setTableState(static_cast<TABLESTATE>(state));
    }
  }
  bool connect() { return link.connect(); }
  static void startFrame() { GameServerLink::startFrame(); }
  std::vector<Sent> flushAndReceive(std::size_t expected) { return link.flushAndReceive(expected); }
  bool nothingSent() { return link.nothingSent(); }

  // My concealed tiles as given, face up, each with its sprite.
  void dealMine(const std::vector<unsigned char>& tiles) {
    me->m_bCardsKnown = true;
    for (unsigned char t : tiles) {
      ASSERT_TRUE(me->getCard(t, 0));
    }
    me->makeCardSprites();
  }

  GameServerLink link;
  // The table the seats see: what they are given and what they asked for.
  std::unique_ptr<RecordingTableSurface> world;
  platform::Ref<platform::Node> window;
  platform::Ref<GamePlayer> me;
};

}  // namespace seattest
