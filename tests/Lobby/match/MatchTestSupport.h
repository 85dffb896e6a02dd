#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "AppFrame/support/AppTestEnvironment.h"
#include "AppFrame/support/ShownBoxes.h"
#include "AppFrame/support/WindowTestSupport.h"
#include "ClientCore/net/LoopbackServer.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/protocol/TITLEMATCHINFO.h"
#include "Platform/scene/Director.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"

namespace matchtest {

inline TITLEMATCHINFO match(int id, std::uint8_t state, const char* name = "快赛") {
  TITLEMATCHINFO info{};
  info.m_nMatchId = id;
  info.m_btState = state;
  std::snprintf(info.m_sTitle, sizeof info.m_sTitle, "%s", name);
  info.m_nNeeded = 4;
  return info;
}

inline void addFee(TITLEMATCHINFO& info, const char* name, int amount) {
  int j = info.m_btFeeCount++;
  info.m_anFeeAmount[j] = amount;
  std::snprintf(info.m_asFeeName[j], sizeof info.m_asFeeName[j], "%s", name);
}

// Whether any of the boxes shown reads the text.
inline bool anyShows(const std::vector<apptest::ShownBox>& shown, const std::string& text) {
  for (const apptest::ShownBox& box : shown) {
    if (box.text == text) {
      return true;
    }
  }
  return false;
}

// A finger put down and lifted on the control's centre, routed by a control
// layer that holds the window as the scene's layer would (a shown pop-up
// takes the touch first).
inline void tapThrough(VControl* window, VControl* control) {
  VControl* modal = VControl::getModalWindow();
  ASSERT_TRUE(modal == nullptr || modal == window) << "another window is modal";
  platform::Ref<VUIManager> layer = VUIManager::create();
  layer->addControl(window);
  platform::Point corner = control->getWorldPosition();
  platform::Size size = control->getContentSize();
  platform::Point at{corner.x + size.width / 2, corner.y + size.height / 2};
  EXPECT_TRUE(layer->ccTouchBegan(at)) << "nothing took the touch at " << at.x << "," << at.y;
  layer->ccTouchEnded(at);
  layer->delControl(window);
}

// A finger dragged up the list by the distance, so that later rows come
// into view; the rows are laid out again as the next frame would.
inline void dragUp(VControl* window, VListView* list, float distance) {
  platform::Ref<VUIManager> layer = VUIManager::create();
  layer->addControl(window);
  platform::Point corner = list->getWorldPosition();
  platform::Size size = list->getContentSize();
  platform::Point from{corner.x + size.width / 2, corner.y + 4};
  layer->ccTouchBegan(from);
  for (float moved = 8; moved <= distance; moved += 8) {
    layer->ccTouchMoved(platform::Point{from.x, from.y + moved});
  }
  layer->ccTouchEnded(platform::Point{from.x, from.y + distance});
  layer->delControl(window);
  list->resize();
}

// The row of a list view, in row order.
inline VListItem* rowOf(VListView* list, int row) {
  const auto& rows = list->getChildren();
  if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) {
    return nullptr;
  }
  return dynamic_cast<VListItem*>(rows[static_cast<std::size_t>(row)].get());
}

// The first child of the kind, or null.
template <class T>
T* childOf(platform::Node* parent) {
  for (const auto& child : parent->getChildren()) {
    if (auto* found = dynamic_cast<T*>(child.get())) {
      return found;
    }
  }
  return nullptr;
}

// The client's world at 960 x 540 with a game server on loopback that
// records what the client sends, and myself as a player.
class MatchTest : public apptest::AppTestEnvironment {
 protected:
  void SetUp() override {
    AppTestEnvironment::SetUp();
    platform::Director::shared().setDesignResolution(platform::Size{960, 540});
  }
  void TearDown() override {
    NetManager::Singleton()->Close();
    apptest::clearPlayers();
    AppTestEnvironment::TearDown();
  }
  Player* me(int gold = 0, const char* nickname = "青竹") {
    PlayerManager* players = PlayerManager::Singleton();
    if (players->Myself() == nullptr) {
      CLIENTUSER user = {};
      user.m_nChrId = 7;
      std::snprintf(user.m_sNickName, sizeof user.m_sNickName, "%s", nickname);
      players->m_pMyself = players->newPlayer(&user);
    }
    players->Myself()->m_User.m_nGold = gold;
    return players->Myself();
  }
  bool connect() { return apptest::connectTo(server); }
  // The bodies of the requests with the id among the next frames sent.
  std::vector<LoopbackServer::Bytes> sent(std::uint16_t id, std::size_t frames = 1) {
    return apptest::sentTo(server, id, frames);
  }
  LoopbackServer server;
};

}  // namespace matchtest
