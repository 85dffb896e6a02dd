#include <gtest/gtest.h>

#include <string>

#include "AppFrame/login/SceneLogin.h"
#include "ClientCore/players/PlayerManager.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/table/ScenePlay.h"
#include "Platform/http/HttpResponse.h"
#include "support/Journey.h"
#include "support/LobbyJourney.h"

namespace {

constexpr int kStepMs = 500;
constexpr int kSeatWaitMs = 30000;
constexpr int kTurnWaitMs = 120000;
constexpr int kFullHand = 14;

// A newcomer's road, by taps alone: the first start's registration, the
// lobby, the room chooser, a room's queue, and a seat at a table with bots,
// until a tile of mine lies among the discards.
class RoadJourneyTest : public journey::Journey {
 protected:
  void startOnTheRoad(const std::string& journeyName) {
    name = journeyName;
    startClient(name);
  }

  std::string scene() { return frame()["scene"].asString(); }

  // Steps until the frame reports a scene whose name begins with `wanted`
  // (each game type names its table scene "game..."); false when it never
  // comes.
  bool waitForScene(const std::string& wanted, int limitMs) {
    for (int waited = 0; waited < limitMs; waited += kStepMs) {
      if (scene().starts_with(wanted)) {
        return true;
      }
      session->step(kStepMs);
    }
    return scene().starts_with(wanted);
  }

  // The splash, then the registration filled in for a first start; its one
  // button registers and logs in, and the lobby seats the new player in a
  // room at once, with no window over it.
  void registerAndSit() {
    session->step(4000);
    shot(name + "-register.png");
    ASSERT_TRUE(run("tap btnOK"));
    ASSERT_TRUE(waitForScene("room", 5000)) << "a fresh registration quick-starts";
    EXPECT_FALSE(WNotice::shared()->isVisible()) << "the notices wait for the lobby";
  }

  // The room's return button leads back to the lobby, where the free-gift
  // tab of the notices that the login page brought opens now.
  void registerAtFirstStart() {
    registerAndSit();
    ASSERT_TRUE(run("tap btnReturn"));
    ASSERT_TRUE(waitForScene("hall", 5000));
    session->step(500);
    ASSERT_TRUE(WNotice::shared()->isVisible()) << "the free-gift tab opens in the lobby";
    shot(name + "-freegift.png");
    ASSERT_TRUE(journey::closeFreeGiftWhenShown(*session));
    shot(name + "-lobby.png");
  }

  static GamePlayer* myself() { return dynamic_cast<GamePlayer*>(PlayerManager::Singleton()->Myself()); }

  bool myTurnWithFullHand() {
    GamePlayer* me = myself();
    ScenePlay* table = ScenePlay::singleton();
    return me != nullptr && table != nullptr && table->dealDone() && table->currentPlayer() == me &&
           me->tilesInPlay() == kFullHand;
  }

  // Waits for my turn, then taps my rightmost tile twice (pick, then play)
  // and waits for the discard to land in my row.
  void discardMyFirstTile() {
    int waited = 0;
    while (!myTurnWithFullHand() && waited < kTurnWaitMs) {
      session->step(kStepMs);
      waited += kStepMs;
    }
    ASSERT_TRUE(myTurnWithFullHand()) << "my turn never came";
    shot(name + "-my-turn.png");
    std::string at = journey::myRightmostTileAt(frame());
    ASSERT_FALSE(at.empty());
    ASSERT_TRUE(run("tap " + at));
    ASSERT_TRUE(run("tap " + at));
    for (int spent = 0; spent < 5000 && myself()->discardCount() == 0; spent += kStepMs) {
      session->step(kStepMs);
    }
    EXPECT_EQ(myself()->discardCount(), 1) << "my tile is on the table";
    EXPECT_EQ(myself()->tilesInPlay(), kFullHand - 1);
    // The tile's flight to the table ends before the picture.
    session->step(1000);
    shot(name + "-first-discard.png");
  }

  std::string name;
};

TEST_F(RoadJourneyTest, FromTheFirstStartThroughTheLobbyToMyFirstDiscard) {
  startOnTheRoad("road-four");
  registerAtFirstStart();

  ASSERT_TRUE(run("tap btnOrdinary")) << "the lobby's four-seat card";
  session->step(1000);
  shot(name + "-chooser.png");
  std::string room = journey::centreOfText(frame(), "房");
  ASSERT_FALSE(room.empty()) << "the chooser lists the rooms";
  ASSERT_TRUE(run("tap " + room));
  ASSERT_TRUE(waitForScene("room", 3000));
  EXPECT_TRUE(journey::shows(frame(), "正在为您寻找合适对手")) << "queued on entering";
  shot(name + "-room.png");

  ASSERT_TRUE(waitForScene("game", kSeatWaitMs)) << "bots fill the table after a wait";
  discardMyFirstTile();
}

// The first start seats the newcomer at a table with nothing over it, so
// that their first turn is theirs to play.
TEST_F(RoadJourneyTest, TheFirstStartsTableHasNoWindowOverIt) {
  startOnTheRoad("road-first-table");
  registerAndSit();
  ASSERT_TRUE(waitForScene("game", kSeatWaitMs)) << "the quick seat fills the table";
  EXPECT_FALSE(WNotice::shared()->isVisible());
  // A notice list that arrives now does not open over the table either.
  platform::HttpResponse notices;
  notices.status = 200;
  notices.body = "<notices><notice><id>9999</id><type>0</type><title>新公告</title></notice></notices>";
  SceneLogin::singleton()->onHttpGetNoticeCompleted(notices);
  session->step(kStepMs);
  EXPECT_FALSE(WNotice::shared()->isVisible()) << "the notices wait for the lobby";
  EXPECT_TRUE(SceneLogin::singleton()->m_bNoticeChanged) << "and open there";
  discardMyFirstTile();
}

TEST_F(RoadJourneyTest, TheChoosersTwoPlayerTabLeadsToATwoPlayerTable) {
  startOnTheRoad("road-two");
  registerAtFirstStart();

  ASSERT_TRUE(run("tap btnOrdinary"));
  session->step(1000);
  ASSERT_TRUE(run("tap cbOrdinary2")) << "the chooser's two-player tab";
  session->step(3000);
  shot(name + "-chooser.png");
  ASSERT_TRUE(run("tap btnQuickstart"));
  ASSERT_TRUE(waitForScene("room", 5000));
  shot(name + "-room.png");

  ASSERT_TRUE(waitForScene("game", kSeatWaitMs));
  ScenePlay* table = ScenePlay::singleton();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->gameType(), table::kGameTwoPlayer);
  discardMyFirstTile();
}

}  // namespace
