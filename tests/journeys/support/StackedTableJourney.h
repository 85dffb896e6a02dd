#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ClientCore/players/PlayerManager.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/settlement/WBalance.h"
#include "GAME/table/MJCardSprite.h"
#include "GAME/table/ScenePlay.h"
#include "GAME/tablewin/WPiao.h"
#include "GAME/widgets/WCPGBar.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/room/SceneRoom.h"
#include "journeys/support/LobbyJourney.h"
#include "practice/table/StackedTable.h"
#include "src/tablenet/TableService.h"

namespace journey {

// A hand laid out in advance: the service deals a stacked wall and its bots
// throw away each tile they draw and let every discard go, so that the hand
// takes the road the journey planned. The journey plays my seat by taps and
// drags, and looks at what the screen shows.
class StackedTableJourney : public LobbyJourney {
 protected:
  static constexpr int kPollMs = 100;

  void stackHands(practice::Wall wall) {
    auto* tables = session->service()->module<practice::TableService>();
    tables->setWallSource([wall](practice::GameType) { return wall; });
    tables->setBotScript([this](practice::MahjongTable& hand, int seat) {
      if (watchedTile != 0) {
        noteFirstBotMove();
      }
      if (hand.phase() == practice::TablePhase::Turn && hand.current() == seat) {
        return hand.discard(seat, hand.turnOptions().drawn);
      }
      return hand.claim(seat, practice::ClaimKind::Pass);
    });
  }

  // The first bot move after my discard of the watched tile runs while the
  // service takes that discard, before my client has read the answer.
  void noteFirstBotMove() {
    GamePlayer* mine = me();
    heldWhenServed = mine != nullptr && std::count(mine->concealed(), mine->concealed() + mine->handCount(),
                                                   static_cast<unsigned char>(watchedTile)) > 0;
    servedAtMs = session->clock().monotonicMs();
    watchedTile = 0;
  }
  int watchedTile = 0;
  bool heldWhenServed = false;
  std::uint64_t servedAtMs = 0;

  // Seats my session at a new table of the server, from the lobby's first room.
  void sitDownAt(practice::GameServer& server) {
    practice::GameSession* mine = nullptr;
    server.forEachSession([&mine](practice::GameSession& each) { mine = &each; });
    ASSERT_NE(mine, nullptr);
    ASSERT_GT(SceneHall::singleton()->roomCount(), 0);
    SceneRoom::singleton()->m_nRoomIndex = 0;
    ASSERT_GE(tables()->seatPlayer(server, *mine), 0);
  }

  practice::TableService* tables() { return session->service()->module<practice::TableService>(); }
  // The service's view of the hand at my table; null between hands.
  const practice::MahjongTable* servedHand(practice::GameServer& server) {
    practice::PracticeTable* table = tables()->table(server, 0);
    return table != nullptr ? table->hand() : nullptr;
  }

  template <class Done>
  bool stepUntil(Done done, int limitMs) {
    for (int waited = 0; waited < limitMs; waited += kPollMs) {
      if (done()) {
        return true;
      }
      session->step(kPollMs);
    }
    return done();
  }

  static GamePlayer* me() { return dynamic_cast<GamePlayer*>(PlayerManager::Singleton()->Myself()); }
  static ScenePlay* table() { return ScenePlay::singleton(); }

  bool dealt() {
    return stepUntil([] { return table() != nullptr && table()->dealDone() && me() != nullptr; }, 40000);
  }

  // My turn with a full hand, and nothing still moving in the message queue.
  bool myTurn() {
    ScenePlay* scene = table();
    return scene != nullptr && me() != nullptr && scene->currentPlayer() == me() && me()->tilesInPlay() == 14;
  }

  // My standing hand tiles as the frame drew them, left to right.
  std::vector<Json::Value> handTiles(const Json::Value& shown) {
    std::vector<Json::Value> tiles;
    for (const Json::Value& tile : shown["tiles"]) {
      bool standing = tile["kind"].asInt() == CARDSPRITETYPE_HAND && tile["seat"].asInt() == 0;
      if (standing && tile["rect"][1].asFloat() < kHandTop) {
        tiles.push_back(tile);
      }
    }
    std::sort(tiles.begin(), tiles.end(), [](const Json::Value& a, const Json::Value& b) {
      return a["rect"][0].asFloat() < b["rect"][0].asFloat();
    });
    return tiles;
  }
  // Tiles of a kind at a seat's direction, sorted by value.
  static std::vector<int> tilesOf(const Json::Value& shown, int kind, int seat) {
    std::vector<int> values;
    for (const Json::Value& tile : shown["tiles"]) {
      if (tile["kind"].asInt() == kind && tile["seat"].asInt() == seat) {
        values.push_back(tile["tile"].asInt());
      }
    }
    std::sort(values.begin(), values.end());
    return values;
  }

  static std::string centreOf(const Json::Value& rect) {
    float x = rect[0].asFloat() + rect[2].asFloat() / 2;
    float y = rect[1].asFloat() + rect[3].asFloat() / 2;
    return std::to_string(x) + " " + std::to_string(y);
  }

  // The rightmost of my hand tiles that shows the tile; an empty rect when
  // none does.
  Json::Value handTileRect(int tile) {
    Json::Value found;
    for (const Json::Value& each : handTiles(frame())) {
      if (each["tile"].asInt() == tile) {
        found = each["rect"];
      }
    }
    return found;
  }

  // Waits for my turn and discards the tile with two taps: the first raises
  // it, the second sends it.
  void discardByTaps(int tile) {
    ASSERT_TRUE(stepUntil([this] { return myTurn(); }, 30000)) << "my turn to discard " << tile;
    session->step(kPollMs);
    Json::Value rect = handTileRect(tile);
    ASSERT_FALSE(rect.isNull()) << "my hand shows " << tile;
    ASSERT_TRUE(run("tap " + centreOf(rect)));
    ASSERT_TRUE(run("tap " + centreOf(rect)));
    EXPECT_TRUE(stepUntil([this] { return me()->tilesInPlay() == 13; }, 5000)) << "the discard of " << tile;
  }

  // Presses the topmost visible control with the key once it shows.
  bool tapWhenShown(const std::string& key, int limitMs = 30000) {
    return stepUntil([&] { return controlShown(key); }, limitMs) && session->tapControl(key);
  }
  // The rect of the topmost control with the key; null when none shows.
  Json::Value controlRect(const std::string& key) {
    Json::Value found;
    const Json::Value shown = frame();
    for (const Json::Value& control : shown["controls"]) {
      if (control["key"].asString() == key) {
        found = control["rect"];
      }
    }
    return found;
  }
  // Whether the centre of a rect lies in an area.
  static bool inside(const Json::Value& rect, const Json::Value& area) {
    float x = rect[0].asFloat() + rect[2].asFloat() / 2;
    float y = rect[1].asFloat() + rect[3].asFloat() / 2;
    return x >= area[0].asFloat() && x <= area[0].asFloat() + area[2].asFloat() && y >= area[1].asFloat() &&
           y <= area[1].asFloat() + area[3].asFloat();
  }
  static float centreX(const Json::Value& rect) { return rect[0].asFloat() + rect[2].asFloat() / 2; }
  static float centreY(const Json::Value& rect) { return rect[1].asFloat() + rect[3].asFloat() / 2; }
  bool controlShown(const std::string& key) {
    const Json::Value shown = frame();
    for (const Json::Value& control : shown["controls"]) {
      if (control["key"].asString() == key) {
        return true;
      }
    }
    return false;
  }
  std::vector<std::string> claimButtons() {
    std::vector<std::string> keys;
    WCPGBar* bar = table()->cpgBar();
    if (bar != nullptr && bar->isVisible()) {
      for (VButton* button : bar->getShownButtons()) {
        keys.push_back(button->layoutKey());
      }
    }
    return keys;
  }
  bool claimOffered() {
    return stepUntil([this] { return !claimButtons().empty(); }, 30000);
  }

  // Taps the claim button once the bar offers it; the bar shows exactly the
  // offered buttons (its cancel button apart).
  void claimByTap(const std::string& key, std::vector<std::string> offered) {
    ASSERT_TRUE(claimOffered()) << "an offer for " << key;
    std::vector<std::string> buttons = claimButtons();
    std::sort(buttons.begin(), buttons.end());
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(buttons, offered);
    ASSERT_TRUE(session->tapControl(key)) << key;
  }

  // The meld tiles a seat shows, face up and face down, sorted.
  std::vector<int> meldTiles(int seat) {
    Json::Value shown = frame();
    std::vector<int> tiles = tilesOf(shown, CARDSPRITETYPE_MELD, seat);
    std::vector<int> backs = tilesOf(shown, CARDSPRITETYPE_MELDBACK, seat);
    tiles.insert(tiles.end(), backs.begin(), backs.end());
    std::sort(tiles.begin(), tiles.end());
    return tiles;
  }
  bool showsMelds(int seat, std::vector<int> wanted) {
    std::sort(wanted.begin(), wanted.end());
    return stepUntil([&] { return meldTiles(seat) == wanted; }, 10000);
  }

  bool settlementShown() {
    bool open = stepUntil([] { return table()->balance() != nullptr && table()->balance()->isVisible(); }, 120000);
    session->step(static_cast<int>(WBalance::kAppearMs) + kPollMs);
    return open;
  }

  // Continue on the settlement: it closes and the next hand is dealt.
  void continueToTheNextHand() {
    // A drawn hand has a Continue of its own.
    const char* key = controlShown("btnLiujuContinue") ? "btnLiujuContinue" : "btnContinue";
    ASSERT_TRUE(session->tapControl(key));
    EXPECT_FALSE(table()->balance()->isVisible());
    EXPECT_TRUE(stepUntil([] { return table()->tableState() != TABLE_IDLE; }, 30000)) << "the next hand started";
    // A table that plays piao asks for the stake again.
    if (tables()->settings().piao) {
      ASSERT_TRUE(stepUntil([] { return table()->piaoChooser()->isVisible(); }, 10000));
      session->step(kPollMs * 3);
      ASSERT_TRUE(session->tapControl("btnPiao1"));
    }
    EXPECT_TRUE(dealt()) << "the next hand was dealt";
  }

  std::string sizeName() const { return std::to_string(options.width) + "x" + std::to_string(options.height); }

  // My standing tiles sit along the bottom edge; a raised one a little higher.
  static constexpr float kHandTop = 100;
};

}  // namespace journey
