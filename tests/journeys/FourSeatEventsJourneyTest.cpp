#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GAME/tablewin/TableWindowHooks.h"
#include "GAME/tablewin/WPiao.h"
#include "Platform/core/Log.h"
#include "journeys/support/StackedTableJourney.h"
#include "src/table/Scoring.h"

namespace {

using practice::Tiles;

constexpr const char* kAccount = "eventsfour";
constexpr const char* kPassword = "pass-word";
// The settlement counts its amounts up for a moment.
constexpr int kSettledMs = 3000;

// Bot hands that make no start hand: every suit, a 2, 5 or 8, no three of a kind.
const Tiles kSouth = {2, 4, 6, 8, 12, 14, 16, 18, 21, 24, 26, 28, 17};
const Tiles kWest = {1, 2, 4, 8, 11, 12, 14, 18, 21, 24, 26, 27, 16};
const Tiles kNorth = {6, 7, 8, 9, 13, 16, 18, 19, 23, 26, 28, 29, 5};
// The birds turned after a win: one for the winner, one for the next seat.
const Tiles kBirds = {11, 12};

// Whole four-seat hands on stacked walls, one journey per family of events,
// my seat played by taps and drags.
class FourSeatEventsJourneyTest : public journey::StackedTableJourney {
 protected:
  void logIn(int width = 1280, int height = 720) { logInToLobby("fourevents", width, height, kAccount, kPassword); }
  practice::GameServer& server() { return session->service()->fourSeat(); }
  const practice::SeatHand* servedSeat(int seat) {
    const practice::MahjongTable* hand = servedHand(server());
    return hand != nullptr ? &hand->hand(seat) : nullptr;
  }
  bool serviceHolds(int seat, int tile) {
    const practice::SeatHand* hand = servedSeat(seat);
    return hand != nullptr && hand->count(static_cast<std::uint8_t>(tile)) > 0;
  }
  bool clientHolds(int tile) {
    GamePlayer* mine = me();
    return std::count(mine->concealed(), mine->concealed() + mine->handCount(), tile) > 0;
  }

  // A frame's standing tile of mine showing the tile, wherever it is now.
  bool frameShowsMyTile(int tile) {
    const Json::Value shown = frame();
    for (const Json::Value& each : shown["tiles"]) {
      bool mine = each["kind"].asInt() == CARDSPRITETYPE_HAND && each["seat"].asInt() == 0;
      if (mine && each["tile"].asInt() == tile) {
        return true;
      }
    }
    return false;
  }

  // The release that sends a discard puts it on the socket in its own
  // frame: the service takes it, and the next seat moves, before that frame
  // is over, while my hand still holds the tile; the tile leaves the hand
  // when the service's discard is read.
  void expectSentInTheReleaseFrame(int tile) {
    EXPECT_EQ(watchedTile, 0) << "the service took the discard of " << tile;
    EXPECT_EQ(servedAtMs, session->clock().monotonicMs()) << "in the frame of the release";
    EXPECT_TRUE(heldWhenServed) << "the hand kept " << tile << " until the discard came back";
    EXPECT_FALSE(serviceHolds(0, tile));
    EXPECT_TRUE(stepUntil([&] { return !clientHolds(tile) && !frameShowsMyTile(tile); }, 1000))
        << "the service's discard took " << tile << " out of the hand";
  }

  void discardByDrag(int tile) {
    ASSERT_TRUE(stepUntil([this] { return myTurn(); }, 30000));
    session->step(kPollMs);
    Json::Value rect = handTileRect(tile);
    ASSERT_FALSE(rect.isNull());
    float x = rect[0].asFloat() + rect[2].asFloat() / 2;
    float y = rect[1].asFloat() + rect[3].asFloat() / 2;
    float height = rect[3].asFloat();
    auto at = [x](float y) { return std::to_string(x) + " " + std::to_string(y); };
    ASSERT_TRUE(run("press " + at(y)));
    for (float lift : {0.3F, 0.8F, 1.6F, 2.4F}) {
      ASSERT_TRUE(run("move " + at(y + lift * height)));
    }
    EXPECT_TRUE(serviceHolds(0, tile)) << "a drag alone sends nothing";
    watchedTile = tile;
    ASSERT_TRUE(run("release " + at(y + 2.4F * height)));
    expectSentInTheReleaseFrame(tile);
  }

  void discardByTapsInOneFrame(int tile) {
    ASSERT_TRUE(stepUntil([this] { return myTurn(); }, 30000));
    session->step(kPollMs);
    Json::Value rect = handTileRect(tile);
    ASSERT_FALSE(rect.isNull());
    ASSERT_TRUE(run("tap " + centreOf(rect)));
    EXPECT_TRUE(serviceHolds(0, tile)) << "the first tap only raises the tile";
    watchedTile = tile;
    ASSERT_TRUE(run("tap " + centreOf(rect)));
    expectSentInTheReleaseFrame(tile);
  }
};

// Piao before the dice, a discard by a drag and one by two taps, the last
// tile of the wall offered and taken, and the drawn hand that follows it.
class FourSeatLastTileJourneyTest : public FourSeatEventsJourneyTest {
 protected:
  // How many of the frame's text runs hold a text.
  int timesDrawn(const std::string& text) {
    int times = 0;
    const Json::Value shown = frame();
    for (const Json::Value& each : shown["texts"]) {
      times += each["text"].asString().find(text) != std::string::npos ? 1 : 0;
    }
    return times;
  }

  void playPiaoAndTheLastTile(int width, int height);
};

void FourSeatLastTileJourneyTest::playPiaoAndTheLastTile(int width, int height) {
  logIn(width, height);
  const Tiles mine = {1, 3, 5, 7, 9, 11, 13, 15, 19, 21, 25, 27, 29};
  // The deal, then one draw each for the bots and the wall's last tile.
  stackHands(practice::stackedWall({mine, kSouth, kWest, kNorth}, 23, {2, 4, 17, 6}));
  tables()->settings().piao = true;
  sitDownAt(server());
  ASSERT_TRUE(stepUntil([] { return table() != nullptr && table()->piaoChooser()->isVisible(); }, 30000));
  session->step(static_cast<int>(WPiao::kPopMs) + kPollMs);
  ASSERT_TRUE(session->tapControl("btnPiao2"));
  ASSERT_TRUE(dealt());
  EXPECT_EQ(table::piaoStake(0), 2) << "the stake I tapped";

  discardByDrag(23);
  int drawn = 0;
  auto offered = [this, &drawn] {
    drawn = timesDrawn("是否要海底？");
    return drawn > 0 && controlShown("btnOK");
  };
  ASSERT_TRUE(stepUntil(offered, 30000)) << "the last tile is offered to me";
  EXPECT_EQ(drawn, 1) << "the question is drawn once";
  // Answered once it has popped up, as a player would.
  session->step(500);
  shot("four-lasttile-" + sizeName() + ".png");
  ASSERT_TRUE(session->tapControl("btnOK"));
  ASSERT_TRUE(stepUntil([this] { return myTurn(); }, 10000)) << "I took the last tile";
  EXPECT_TRUE(clientHolds(6));
  discardByTaps(6);

  ASSERT_TRUE(settlementShown());
  EXPECT_EQ(table()->balance()->fourSeatResult().m_nRate, 0) << "a drawn hand";
  Json::Value shown = frame();
  for (int seat = 0; seat < 4; ++seat) {
    EXPECT_EQ(tilesOf(shown, CARDSPRITETYPE_DOWN, seat).size() + tilesOf(shown, CARDSPRITETYPE_HAND, seat).size(), 13u)
        << "every hand is shown at seat " << seat;
  }
  session->step(kSettledMs);
  shot("four-drawn-" + sizeName() + ".png");
  continueToTheNextHand();
}

TEST_F(FourSeatLastTileJourneyTest, At1280x720) { playPiaoAndTheLastTile(1280, 720); }
TEST_F(FourSeatLastTileJourneyTest, At1280x800) { playPiaoAndTheLastTile(1280, 800); }
TEST_F(FourSeatLastTileJourneyTest, At960x640) { playPiaoAndTheLastTile(960, 640); }
TEST_F(FourSeatLastTileJourneyTest, At1024x768) { playPiaoAndTheLastTile(1024, 768); }

// A start hand of four of a kind, made a concealed kong by tap; the
// replacement wins by itself, two birds fly and Continue deals again.
TEST_F(FourSeatEventsJourneyTest, AStartHandAConcealedKongASelfDrawnWinAndBirds) {
  logIn();
  const Tiles mine = {3, 3, 3, 3, 5, 5, 12, 13, 14, 17, 22, 23, 24};
  stackHands(practice::stackedWall({mine, kSouth, kWest, kNorth}, 18, kBirds, {16}));
  sitDownAt(server());
  ASSERT_TRUE(stepUntil([] { return table() != nullptr && me() != nullptr; }, 30000));
  ASSERT_TRUE(stepUntil(
      [this] {
        return tilesOf(frame(), CARDSPRITETYPE_DOWN, 0) == std::vector<int>{3, 3, 3, 3};
      },
      40000))
      << "my start hand is laid out";
  EXPECT_NE(me()->m_btStartHu & GamePlayer::kStartFourOfAKind, 0);
  ASSERT_TRUE(dealt());

  // Both kong buttons: the kong keeps my hand ready.
  claimByTap("btnGang", {"btnGang", "btnBu"});
  ASSERT_TRUE(showsMelds(0, {3, 3, 3, 3})) << "the concealed kong lies on the table";
  claimByTap("btnHu", {"btnHu"});
  ASSERT_TRUE(settlementShown());
  const GAMERESULT& result = table()->balance()->fourSeatResult();
  EXPECT_NE(result.m_nRate, 0);
  // Bird 1 lands on the winner, bird 2 on the next seat.
  EXPECT_EQ(me()->m_nBirdCount, 1) << "a bird at my seat";
  auto* south = dynamic_cast<GamePlayer*>(PlayerManager::Singleton()->seat(1));
  ASSERT_NE(south, nullptr);
  EXPECT_EQ(south->m_nBirdCount, 1) << "a bird at the next seat";
  session->step(kSettledMs);
  int birdMarks = 0;
  const Json::Value settled = frame();
  for (const Json::Value& picture : settled["pictures"]) {
    birdMarks += picture["file"].asString().find("bird") != std::string::npos ? 1 : 0;
  }
  EXPECT_GE(birdMarks, 2) << "the settlement marks both rows the birds hit";
  shot("four-selfdrawn-" + sizeName() + ".png");
  continueToTheNextHand();
}

// Pung, an exposed kong and an added kong, a chow chosen from three, the
// ting panel against the service's own count, and a win on a discard.
class FourSeatClaimsJourneyTest : public FourSeatEventsJourneyTest {
 protected:
  void playTheClaims(int width, int height) {
    logIn(width, height);
    const Tiles mine = {2, 2, 4, 5, 7, 8, 11, 15, 15, 22, 22, 22, 29};
    Tiles draws = {15, 22, 13, 14, 6, 3};
    draws.insert(draws.end(), kBirds.begin(), kBirds.end());
    stackHands(practice::stackedWall({mine, kSouth, kWest, kNorth}, 19, draws, {15, 1}));
    sitDownAt(server());
    ASSERT_TRUE(dealt());
    discardByTapsInOneFrame(19);

    claimByTap("btnPeng", {"btnPeng"});
    ASSERT_TRUE(showsMelds(0, {15, 15, 15}));
    discardByTaps(11);
    // Three of the tile and its fourth on the table: a kong that leaves the
    // hand not ready goes under the replacement button.
    ASSERT_TRUE(claimOffered());
    shot("four-claimbar-" + sizeName() + ".png");
    claimByTap("btnBu", {"btnPeng", "btnBu"});
    ASSERT_TRUE(showsMelds(0, {15, 15, 15, 22, 22, 22, 22}));
    // The replacement is the pung's fourth tile.
    claimByTap("btnBu", {"btnBu"});
    ASSERT_TRUE(showsMelds(0, {15, 15, 15, 15, 22, 22, 22, 22}));
    discardByTaps(29);

    chooseTheChow();
    discardByTaps(1);
    checkTheTingPanel();

    claimByTap("btnHu", {"btnHu"});
    ASSERT_TRUE(settlementShown());
    EXPECT_NE(table()->balance()->fourSeatResult().m_nRate, 0);
    session->step(kSettledMs);
    shot("four-settlement-" + sizeName() + ".png");
    continueToTheNextHand();
  }

  // 6 from the seat before me, with 4 5 7 8 in hand: three chows to choose
  // from, each box drawing its tiles; the box of 6 7 8 is tapped.
  void chooseTheChow() {
    claimByTap("btnEat", {"btnEat"});
    WCPGBar* bar = table()->cpgBar();
    ASSERT_TRUE(stepUntil([bar] { return bar->isVisible() && bar->getChoiceCount() == 3; }, 10000));
    session->step(kPollMs);
    shot("four-chowchoice-" + sizeName() + ".png");
    Json::Value shown = frame();
    std::vector<Json::Value> boxes;
    for (const Json::Value& control : shown["controls"]) {
      if (control["key"].asString() == "eatBox") {
        boxes.push_back(control);
      }
    }
    ASSERT_EQ(boxes.size(), 3u) << "one box for each chow";
    std::string sixSevenEight;
    for (const Json::Value& box : boxes) {
      std::vector<int> drawn;
      for (const Json::Value& tile : shown["tiles"]) {
        if (tile["kind"].asInt() == CARDSPRITETYPE_DOWN && inside(tile["rect"], box["rect"])) {
          drawn.push_back(tile["tile"].asInt());
        }
      }
      std::sort(drawn.begin(), drawn.end());
      EXPECT_EQ(drawn.size(), 3u) << "a box draws the three tiles of its chow";
      if (drawn == std::vector<int>{6, 7, 8}) {
        sixSevenEight = centreOf(box["rect"]);
      }
    }
    ASSERT_FALSE(sixSevenEight.empty()) << "a box shows 6 7 8";
    ASSERT_TRUE(run("tap " + sixSevenEight));
    ASSERT_TRUE(showsMelds(0, {6, 7, 8, 15, 15, 15, 15, 22, 22, 22, 22}));
  }

  // Ready after the discard: the ting button slides in, and while it is
  // pressed the panel shows each wait with the tiles still unseen and its fan.
  void checkTheTingPanel() {
    ASSERT_TRUE(stepUntil([] { return table()->tingButton()->isVisible(); }, 5000));
    session->step(1000);
    const practice::SeatHand* served = servedSeat(0);
    ASSERT_NE(served, nullptr);
    const practice::MahjongTable* hand = servedHand(server());
    std::vector<std::uint8_t> waits = practice::readyWaits(practice::GameType::FourSeat, served->tiles, served->melds);
    practice::TileCounts unseen = hand->unseenBy(0);
    const std::string button = centreOf(controlRect("btnting"));
    ASSERT_TRUE(run("press " + button));
    Json::Value shown = frame();
    Json::Value panel = controlRect("wting");
    ASSERT_FALSE(panel.isNull()) << "the panel opens while the button is held";
    std::vector<Json::Value> tiles;
    for (const Json::Value& tile : shown["tiles"]) {
      if (tile["kind"].asInt() == CARDSPRITETYPE_HAND && inside(tile["rect"], panel)) {
        tiles.push_back(tile);
      }
    }
    std::sort(tiles.begin(), tiles.end(),
              [](const Json::Value& a, const Json::Value& b) { return centreX(a["rect"]) < centreX(b["rect"]); });
    ASSERT_EQ(tiles.size(), waits.size());
    const bool banker = hand->banker() == 0;
    for (std::size_t i = 0; i < waits.size(); ++i) {
      const std::uint8_t wait = waits[i];
      const Json::Value& rect = tiles[i]["rect"];
      EXPECT_EQ(tiles[i]["tile"].asInt(), wait);
      std::string left;
      std::string fan;
      for (const Json::Value& text : shown["texts"]) {
        const Json::Value& at = text["rect"];
        // The fans hang under the panel's lower edge.
        const bool inPanelColumn = centreY(at) >= panel[1].asFloat() - at[3].asFloat() &&
                                   centreY(at) <= panel[1].asFloat() + panel[3].asFloat();
        if (!inPanelColumn || centreX(at) < rect[0].asFloat() || centreX(at) > rect[0].asFloat() + rect[2].asFloat()) {
          continue;
        }
        const bool over = centreY(at) > centreY(rect);
        (over ? left : fan) = text["text"].asString();
        // Centred on its tile, and clear of it: the tile stays readable.
        EXPECT_NEAR(centreX(at), centreX(rect), 1.0F) << text["text"].asString();
        if (over) {
          EXPECT_GE(at[1].asFloat(), rect[1].asFloat() + rect[3].asFloat()) << "the count clears the tile";
        } else {
          EXPECT_LE(at[1].asFloat() + at[3].asFloat(), rect[1].asFloat()) << "the fan clears the tile";
        }
      }
      std::uint16_t shapes = practice::winShapes(practice::GameType::FourSeat, served->tiles, served->melds, wait);
      EXPECT_EQ(left, std::to_string(unseen[wait])) << "tiles of " << int{wait} << " still unseen";
      EXPECT_EQ(fan, std::to_string(practice::fourSeatFan(shapes, banker))) << "the fan of a win on " << int{wait};
    }
    shot("four-tingpanel-" + sizeName() + ".png");
    ASSERT_TRUE(run("release " + button));
    EXPECT_FALSE(table()->tingPanel()->isVisible()) << "the panel closes with the release";
  }
};

TEST_F(FourSeatClaimsJourneyTest, At1280x720) { playTheClaims(1280, 720); }
TEST_F(FourSeatClaimsJourneyTest, At1280x800) { playTheClaims(1280, 800); }
TEST_F(FourSeatClaimsJourneyTest, At960x640) { playTheClaims(960, 640); }
TEST_F(FourSeatClaimsJourneyTest, At1024x768) { playTheClaims(1024, 768); }

}  // namespace
