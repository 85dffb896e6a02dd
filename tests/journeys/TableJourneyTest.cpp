#include <gtest/gtest.h>

#include <string>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "AppFrame/login/WRegister.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/PlayerManager.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/settlement/WBalance.h"
#include "GAME/table/MJCardSprite.h"
#include "GAME/table/ScenePlay.h"
#include "GAME/tablewin/TableWindowHooks.h"
#include "GAME/tablewin/WPiao.h"
#include "GAME/tablewin/WTableControlPanel.h"
#include "GAME/widgets/SocialTableHooks.h"
#include "GAME/widgets/WCPGBar.h"
#include "GAME/widgets/WEmotion.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/profile/WOPInstruction.h"
#include "Lobby/room/SceneRoom.h"
#include "Platform/actions/KeyframeAnimation.h"
#include "Platform/core/Log.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/windows/VWindow.h"
#include "src/login/Accounts.h"
#include "src/login/GameLogin.h"
#include "src/table/MahjongTable.h"
#include "src/tablenet/TableService.h"
#include "src/web/Signature.h"
#include "support/DPadJourney.h"
#include "support/LobbyJourney.h"

namespace {

constexpr const char* kAccount = "tableplayer";
constexpr const char* kPassword = "pass-word";
constexpr int kStepMs = 1000;
constexpr int kHandMs = 600000;
constexpr int kFrameMs = 34;

// Whole hands at a table of the practice service, its bots at the other
// seats; the service plays my seat once my turn runs out.
// An empty data directory opens the registration at the first start; these
// journeys log in with an account of their own.
using journey::closeFirstStartRegistration;

class TableJourneyTest : public journey::LobbyJourney {
 protected:
  void logIn(int width, int height) { logInToLobby("table", width, height, kAccount, kPassword); }

  // Seats my session at a new table of the server of the game type.
  void sitDownAt(practice::GameServer& server) {
    practice::GameSession* mine = nullptr;
    server.forEachSession([&mine](practice::GameSession& each) { mine = &each; });
    ASSERT_NE(mine, nullptr);
    // Seated straight from the lobby, as if its first room had been chosen.
    ASSERT_GT(SceneHall::singleton()->roomCount(), 0);
    SceneRoom::singleton()->m_nRoomIndex = 0;
    auto* tables = session->service()->module<practice::TableService>();
    ASSERT_GE(tables->seatPlayer(server, *mine), 0);
  }

  // Seats me at a table that plays piao and steps until its stake chooser
  // has popped up, as a player would see it before choosing; the table, or
  // null when the chooser did not open.
  ScenePlay* sitDownAtAPiaoTable() {
    session->service()->module<practice::TableService>()->settings().piao = true;
    sitDownAt(session->service()->fourSeat());
    for (int waited = 0; waited < 30000; waited += 100) {
      session->step(100);
      ScenePlay* table = ScenePlay::singleton();
      if (table != nullptr && table->piaoChooser() != nullptr && table->piaoChooser()->isVisible()) {
        session->step(static_cast<int>(WPiao::kPopMs) + kFrameMs);
        return table;
      }
    }
    return nullptr;
  }

  // My turn with a full hand: the rightmost tile of my hand, tapped twice.
  void discardByTaps() {
    GamePlayer* me = dynamic_cast<GamePlayer*>(PlayerManager::Singleton()->Myself());
    ScenePlay* table = ScenePlay::singleton();
    if (me == nullptr || table->currentPlayer() != me || me->tilesInPlay() != 14) {
      return;
    }
    std::string at = journey::myRightmostTileAt(frame());
    if (at.empty()) {
      return;
    }
    run("tap " + at);
    run("tap " + at);
    ++discards;
  }

  // An offer to me: the first button the claim bar shows.
  void answerClaimByTap() {
    WCPGBar* bar = ScenePlay::singleton()->cpgBar();
    if (bar == nullptr || !bar->isVisible() || bar->getShownButtons().empty()) {
      return;
    }
    if (session->tapControl(bar->getShownButtons().front()->layoutKey())) {
      ++claims;
    }
  }

  // Steps until a hand is over and the settlement is drawn, playing my seat
  // by taps. The settlement is open a moment before it draws anything.
  bool playUntilSettlement() {
    for (int waited = 0; waited < kHandMs; waited += kStepMs) {
      session->step(kStepMs);
      ScenePlay* table = ScenePlay::singleton();
      if (table != nullptr && table->balance() != nullptr && table->balance()->isVisible()) {
        session->step(static_cast<int>(WBalance::kAppearMs) + kFrameMs);
        return table->balance()->isVisible();
      }
      answerClaimByTap();
      discardByTaps();
      noteAnnouncements();
    }
    return false;
  }

  // Continue on the settlement closes it and the next hand is dealt.
  void continueByTap() {
    ScenePlay* table = ScenePlay::singleton();
    ASSERT_TRUE(session->tapControl("btnContinue"));
    EXPECT_FALSE(table->balance()->isVisible());
    for (int waited = 0; waited < 30000 && table->tableState() == TABLE_IDLE; waited += kStepMs) {
      session->step(kStepMs);
    }
    EXPECT_NE(table->tableState(), TABLE_IDLE) << "the next hand started";
    EXPECT_TRUE(waitForDealtTable()) << "the next hand was dealt";
  }

  // Counts the frames in which a claim or win announcement plays at a seat.
  void noteAnnouncements() {
    ScenePlay* table = ScenePlay::singleton();
    platform::Node* act = table != nullptr ? table->m_pAniAct : nullptr;
    if (act == nullptr || !act->isVisible()) {
      return;
    }
    ++announcements;
    if (announcements == 1) {
      shot("table-announcement.png");
    }
  }

  // Switches the login to the server of a game type and waits for the lobby.
  void switchGame(unsigned char type) {
    WLogin::shared()->changeGameByType(type, "");
    for (int waited = 0; waited < 20000; waited += kStepMs) {
      session->step(kStepMs);
      if (SceneManager::singleton()->scene() == SceneHall::singleton() && SceneHall::singleton()->m_nGameType == type &&
          WLogin::shared()->m_bLoggedIn) {
        break;
      }
    }
    ASSERT_EQ(SceneManager::singleton()->scene(), SceneHall::singleton());
    ASSERT_EQ(SceneHall::singleton()->m_nGameType, type);
  }

  // Steps until the table scene is the current one and its deal is over.
  bool waitForDealtTable() {
    for (int waited = 0; waited < 30000; waited += kStepMs) {
      session->step(kStepMs);
      ScenePlay* table = ScenePlay::singleton();
      if (SceneManager::singleton()->scene() == table && table->dealDone()) {
        // Seated straight after the login, the player finds the free-gift
        // tab that the lobby opened on the way, and closes it.
        journey::closeFreeGiftWhenShown(*session);
        return true;
      }
    }
    return false;
  }

  // The last discard rests in its row or in the show slot, not on its way.
  static bool lastDiscardSettled() {
    auto* tile = dynamic_cast<MJCardSprite*>(ScenePlay::singleton()->lastDiscard());
    int state = tile != nullptr ? tile->getAnimState() : MJCardSprite::kAtRest;
    return state == MJCardSprite::kAtRest || state == MJCardSprite::kInShow;
  }

  // Plays until few tiles are left in the wall, then keeps a picture: at four
  // seats the last few, when the discards have reached their last rows.
  void shotLateInAHand(bool twoPlayer, int width, int height) {
    logIn(width, height);
    if (twoPlayer) {
      switchGame(table::kGameTwoPlayer);
    }
    sitDownAt(twoPlayer ? session->service()->twoPlayer() : session->service()->fourSeat());
    ASSERT_TRUE(waitForDealtTable());
    ScenePlay* table = ScenePlay::singleton();
    // The two-player wall starts with 37 tiles and its hands end early. A
    // hand won before it gets late is followed by the next one.
    int late = twoPlayer ? 24 : 12;
    constexpr int kHands = 6;
    bool lateInAHand = false;
    for (int hand = 0; hand < kHands && !lateInAHand; ++hand) {
      for (int waited = 0; waited < kHandMs && table->tableState() != TABLE_IDLE; waited += kStepMs) {
        if (table->remainCards() <= late) {
          lateInAHand = true;
          break;
        }
        session->step(kStepMs);
        answerClaimByTap();
        discardByTaps();
      }
      if (!lateInAHand) {
        ASSERT_TRUE(playUntilSettlement());
        continueByTap();
      }
    }
    ASSERT_TRUE(lateInAHand) << "one of the hands got late";
    // The picture waits for the tile just discarded to land.
    for (int waited = 0; waited < kStepMs && !lastDiscardSettled(); waited += kFrameMs) {
      session->step(kFrameMs);
    }
    std::string name = std::string(twoPlayer ? "table-two-late-" : "table-four-late-") + std::to_string(width) + "x" +
                       std::to_string(height) + ".png";
    shot(name);
  }

  int discards = 0;
  int announcements = 0;
  int claims = 0;
};

TEST_F(TableJourneyTest, BothGamesPlayWholeHandsInOneProcessAndSwitchBack) {
  logIn(1280, 720);
  sitDownAt(session->service()->fourSeat());
  session->step(3000);
  ScenePlay* table = ScenePlay::singleton();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(SceneManager::singleton()->scene(), table);
  session->step(6000);
  Json::Value dealt = frame();
  EXPECT_EQ(dealt["scene"].asString(), "game");
  EXPECT_GT(dealt["tiles"].size(), 40u) << "four hands are on the table";
  shot("table-four-start.png");
  ASSERT_TRUE(playUntilSettlement());
  shot("table-four-end.png");
  EXPECT_GT(discards, 0) << "my discards were made by taps";
  EXPECT_GT(announcements, 0) << "claims and the win were announced at their seats";
  continueByTap();

  switchGame(table::kGameTwoPlayer);
  sitDownAt(session->service()->twoPlayer());
  ASSERT_TRUE(waitForDealtTable());
  EXPECT_EQ(frame()["scene"].asString(), "gameERMJ");
  EXPECT_EQ(table->getMaxTableSeat(), 2);
  shot("table-two-start.png");
  ASSERT_TRUE(playUntilSettlement());
  shot("table-two-end.png");
  continueByTap();

  switchGame(table::kGameFourSeat);
  sitDownAt(session->service()->fourSeat());
  ASSERT_TRUE(waitForDealtTable());
  EXPECT_EQ(frame()["scene"].asString(), "game");
  EXPECT_EQ(table->getMaxTableSeat(), 4);
}

// What `make run` does: the service seats a player as soon as it logs in,
// and the client goes from the login straight to a dealt table.
TEST_F(TableJourneyTest, ASeatRightAfterTheLoginOpensTheTable) {
  startClient("table-seat", 1280, 720);
  auto* tables = session->service()->module<practice::TableService>();
  session->service()->module<practice::GameLogin>()->onLoggedIn(
      [tables](practice::GameServer& server, practice::GameSession& mine) { tables->seatPlayer(server, mine); });
  practice::Accounts(session->service()->store())
      .create(practice::NewAccount{kAccount, practice::md5Hex(kPassword), "青竹", 1, 0});
  session->step(3000);
  closeFirstStartRegistration();
  WLogin* window = SceneLogin::singleton()->m_pLogin.get();
  window->setAccountText(kAccount);
  window->setPasswordText(kPassword);
  ASSERT_TRUE(session->tapControl("btnStart"));
  ASSERT_TRUE(waitForDealtTable());
  EXPECT_EQ(frame()["scene"].asString(), "game");
}

// A connection cut in the middle of a hand: the client logs in again by
// itself, the service seats it back and sends the whole table, and every
// hand, meld and discard is as it was; then play goes on to the end.
TEST_F(TableJourneyTest, ACutConnectionComesBackWithTheWholeTable) {
  startClient("table-cut", 1280, 720);
  auto* tables = session->service()->module<practice::TableService>();
  session->service()->module<practice::GameLogin>()->onLoggedIn(
      [tables](practice::GameServer& server, practice::GameSession& mine) { tables->seatPlayer(server, mine); });
  practice::Accounts(session->service()->store())
      .create(practice::NewAccount{kAccount, practice::md5Hex(kPassword), "青竹", 1, 0});
  session->step(3000);
  closeFirstStartRegistration();
  WLogin* window = SceneLogin::singleton()->m_pLogin.get();
  window->setAccountText(kAccount);
  window->setPasswordText(kPassword);
  ASSERT_TRUE(session->tapControl("btnStart"));
  ASSERT_TRUE(waitForDealtTable());
  ScenePlay* table = ScenePlay::singleton();
  // Some turns pass first, so that there are discards to come back. My seat
  // is played by taps: a seat the service had to play for goes on without
  // waiting for my client, and its hand could be over before the cut.
  for (int waited = 0; waited < 60000 && table->remainCards() > 45; waited += kStepMs) {
    session->step(kStepMs);
    answerClaimByTap();
    discardByTaps();
  }
  ASSERT_EQ(table->tableState(), TABLE_PLAYING);
  ASSERT_TRUE(tables->table(session->service()->fourSeat(), 0)->playing()) << "the service's hand is on";
  struct Seat {
    int hand;
    int melds;
    int discards;
  };
  auto seats = [&table] {
    std::vector<Seat> all;
    for (int seat = 0; seat < table->getMaxTableSeat(); ++seat) {
      auto* player = dynamic_cast<GamePlayer*>(PlayerManager::Singleton()->seat(seat));
      all.push_back(player != nullptr ? Seat{player->handCount(), player->meldCount(), player->discardCount()}
                                      : Seat{-1, -1, -1});
    }
    return all;
  };
  std::vector<Seat> before = seats();
  int discardsBefore = 0;
  for (const Seat& seat : before) {
    discardsBefore += seat.discards;
  }
  EXPECT_GT(discardsBefore, 0);
  bool snapshot = false;
  platform::Log::setSink([&snapshot](std::string_view line) {
    snapshot = snapshot || line.find("SCReconnect:") != std::string_view::npos;
  });
  NetManager::Singleton()->Close();
  // Logged in again, the player is taken back to its seat.
  for (int waited = 0; waited < 20000 && !SceneLogin::singleton()->m_pLogin->m_bLoggedIn; waited += 100) {
    session->step(100);
  }
  // Back at the table once the snapshot has been applied.
  for (int waited = 0; waited < 30000 && !snapshot; waited += 100) {
    session->step(100);
  }
  platform::Log::resetSink();
  ASSERT_TRUE(snapshot) << "the table came back";
  EXPECT_EQ(SceneManager::singleton()->scene(), table);
  EXPECT_EQ(table->tableState(), TABLE_PLAYING);
  // The hand went on while I was away; each seat is as the service has it.
  // I sit at the service's first seat, so relative and service seats agree.
  const practice::MahjongTable* hand = tables->table(session->service()->fourSeat(), 0)->hand();
  ASSERT_NE(hand, nullptr);
  std::vector<Seat> after = seats();
  int discardsAfter = 0;
  for (std::size_t seat = 0; seat < after.size(); ++seat) {
    const practice::SeatHand& served = hand->hand(static_cast<int>(seat));
    EXPECT_EQ(after[seat].hand, static_cast<int>(served.tiles.size())) << seat;
    EXPECT_EQ(after[seat].melds, static_cast<int>(served.melds.size())) << seat;
    EXPECT_EQ(after[seat].discards, static_cast<int>(served.discards.size())) << seat;
    discardsAfter += after[seat].discards + after[seat].melds;
  }
  EXPECT_GE(discardsAfter, discardsBefore) << "no discard was lost";
  EXPECT_EQ(table->remainCards(), hand->wallLeft()) << "the tiles left came with the snapshot";
  EXPECT_GT(frame()["tiles"].size(), 40u);
  shot("table-four-reconnected.png");
  ASSERT_TRUE(playUntilSettlement()) << "play goes on to the end of the hand";
}

// A table that plays piao: the chooser opens before the dice, a stake is
// tapped, every seat's stake is known and the hand is played to its end.
TEST_F(TableJourneyTest, APiaoTableAsksForTheStakeByTap) {
  logIn(1280, 720);
  ScenePlay* table = sitDownAtAPiaoTable();
  ASSERT_NE(table, nullptr) << "the stake chooser opened";
  shot("table-piao.png");
  ASSERT_TRUE(session->tapControl("btnPiao2")) << "the stake chooser has its buttons";
  EXPECT_TRUE(table->m_bPiao);
  ASSERT_TRUE(waitForDealtTable());
  EXPECT_GT(table::roomRate(), 0) << "the room's rate came with the seat";
  int stakes = 0;
  for (int seat = 0; seat < table->getMaxTableSeat(); ++seat) {
    stakes += table::piaoStake(seat);
  }
  EXPECT_GT(stakes, 0) << "the stakes of every seat were kept";
  // I sit at the service's first seat; the stake I tapped is mine, not one
  // the service chose for me after a time limit.
  EXPECT_EQ(table::piaoStake(0), 2) << "my own stake";
  ASSERT_TRUE(playUntilSettlement());
  if (table->balance()->fourSeatResult().m_nRate != 0) {
    bool shown = false;
    for (int seat = 0; seat < table->getMaxTableSeat(); ++seat) {
      shown = shown || table->balance()->seatPiaoText(seat) != "0";
    }
    EXPECT_TRUE(shown) << "the settlement shows the piao amounts";
  }
  shot("table-piao-settlement.png");
}

TEST_F(TableJourneyTest, FourSeatsLateInAHandAt1280x720) { shotLateInAHand(false, 1280, 720); }
TEST_F(TableJourneyTest, FourSeatsLateInAHandAt1280x800) { shotLateInAHand(false, 1280, 800); }
TEST_F(TableJourneyTest, FourSeatsLateInAHandAt960x640) { shotLateInAHand(false, 960, 640); }
TEST_F(TableJourneyTest, FourSeatsLateInAHandAt1024x768) { shotLateInAHand(false, 1024, 768); }
TEST_F(TableJourneyTest, TwoPlayersLateInAHandAt1280x720) { shotLateInAHand(true, 1280, 720); }
TEST_F(TableJourneyTest, TwoPlayersLateInAHandAt1280x800) { shotLateInAHand(true, 1280, 800); }
TEST_F(TableJourneyTest, TwoPlayersLateInAHandAt960x640) { shotLateInAHand(true, 960, 640); }
TEST_F(TableJourneyTest, TwoPlayersLateInAHandAt1024x768) { shotLateInAHand(true, 1024, 768); }

}  // namespace

namespace {

// The D-pad channel: a whole hand, the stake chooser, the claim bar, the
// table's buttons, the control panel and the settlement, by keys alone.
class TableByKeysJourneyTest : public TableJourneyTest {
 protected:
  // The focus is on something drawn: a shown control, or my raised tile
  // when my hand holds it.
  static bool focusIsVisible() { return journey::focusIsShown(); }

  void key(const std::string& name) {
    ASSERT_TRUE(run("key " + name)) << name;
    ++keys;
    // Drawn by the next frame at the latest.
    session->step(kFrameMs);
    if (!focusIsVisible()) {
      ++hiddenFocus;
    }
  }

  // One round of play by keys: an offer is taken with centre, my turn
  // discards the raised tile with centre.
  void playByKeys() {
    ScenePlay* table = ScenePlay::singleton();
    GamePlayer* me = dynamic_cast<GamePlayer*>(PlayerManager::Singleton()->Myself());
    if (table->cpgBar()->isVisible()) {
      if (claims == 0) {
        shot("table-keys-claim.png");
      }
      key("centre");
      ++claims;
      return;
    }
    if (me != nullptr && table->currentPlayer() == me && me->tilesInPlay() == 14) {
      key("left");
      key("centre");
      ++discards;
    }
  }

  // The piao stake, chosen by keys on the dealt table.
  void stakeByKeys() {
    ScenePlay* table = sitDownAtAPiaoTable();
    ASSERT_NE(table, nullptr) << "the stake chooser opened";
    EXPECT_TRUE(focusIsVisible()) << "a stake has the focus";
    shot("table-keys-piao.png");
    key("right");
    key("centre");
    ASSERT_FALSE(table->piaoChooser()->isVisible()) << "the stake was chosen by keys";
    ASSERT_TRUE(waitForDealtTable());
    EXPECT_EQ(table::piaoStake(0), 2) << "the second stake, reached with right";
  }

  // The table's buttons and back: down leaves the hand, right walks the
  // buttons, up comes back; the menu key shows how the remote plays the
  // table and back hides that first; menu twice opens the control panel and
  // back closes it.
  void walkTheButtonsAndBack(ScenePlay* table) {
    session->step(kStepMs);
    VControl* before = VControl::FocusControl.get();
    key("down");
    EXPECT_NE(VControl::FocusControl.get(), before) << "down goes between my hand and the table's buttons";
    if (VControl::FocusControl.get() == table->backWindow()) {
      key("down");
    }
    ASSERT_NE(VControl::FocusControl.get(), table->backWindow());
    for (int i = 0; i < 8; ++i) {
      key("right");
    }
    shot("table-keys-buttons.png");
    key("up");
    key("menu");
    WOPInstruction* help = CommonLayout::singleton()->m_pOPInstruction.get();
    EXPECT_TRUE(help->isVisible()) << "the menu key shows the remote's picture";
    EXPECT_FALSE(table->controlPanel()->isVisible());
    session->step(kFrameMs);
    shot("table-keys-instruction.png");
    key("back");
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(SceneManager::singleton()->scene(), table) << "back hid the picture and stayed at the table";
    key("menu");
    key("menu");
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(table->controlPanel()->isVisible()) << "menu over the picture opens the control panel";
    session->step(kFrameMs);
    shot("table-keys-panel.png");
    key("down");
    key("back");
    EXPECT_FALSE(table->controlPanel()->isVisible());
    EXPECT_EQ(SceneManager::singleton()->scene(), table) << "back closed the panel and stayed at the table";
  }

  // The phrase chooser opens from its button by centre, holds the focus in
  // its list, and back closes it.
  void openThePhrasesByKeys(ScenePlay* table) {
    if (VControl::FocusControl.get() == table->backWindow()) {
      key("down");
    }
    for (int i = 0; i < 10 && VControl::FocusControl.get() != table->emotionButton(); ++i) {
      key("right");
    }
    ASSERT_EQ(VControl::FocusControl.get(), table->emotionButton());
    key("centre");
    WEmotion* phrases = table::emotionPanel();
    ASSERT_TRUE(phrases->isVisible());
    EXPECT_EQ(VControl::FocusControl.get(), phrases->getList());
    key("down");
    key("back");
    EXPECT_FALSE(phrases->isVisible());
    EXPECT_EQ(SceneManager::singleton()->scene(), table);
  }

  // The hand played to its settlement by keys alone.
  void playTheHandByKeys(ScenePlay* table) {
    bool settled = false;
    for (int waited = 0; waited < kHandMs && !settled; waited += kStepMs) {
      session->step(kStepMs);
      playByKeys();
      if (discards == 1 && claims == 0) {
        shot("table-keys-hand.png");
      }
      settled = table->balance()->isVisible();
    }
    ASSERT_TRUE(settled);
    session->step(static_cast<int>(WBalance::kAppearMs) + kFrameMs);
    EXPECT_GT(discards, 0) << "my discards were made by keys";
    shot("table-keys-settlement.png");
  }

  // The settlement's buttons walked by keys, and Continue by centre.
  void continueByKeys(ScenePlay* table) {
    VControl* first = VControl::FocusControl.get();
    key("right");
    key("left");
    EXPECT_EQ(VControl::FocusControl.get(), first) << "left undoes right";
    for (int i = 0; i < 4 && VControl::FocusControl.get()->layoutKey() != "btnContinue"; ++i) {
      key("right");
    }
    ASSERT_EQ(VControl::FocusControl.get()->layoutKey(), "btnContinue");
    key("centre");
    EXPECT_FALSE(table->balance()->isVisible()) << "Continue by centre";
  }

  int keys = 0;
  int hiddenFocus = 0;
};

// The remote's picture over the table in each screen shape: the menu key
// shows it, back hides it and leaves the table as it was.
class TableInstructionJourneyTest : public TableByKeysJourneyTest {
 protected:
  void showTheInstructions(int width, int height) {
    options.channel = "tv";
    logIn(width, height);
    sitDownAt(session->service()->fourSeat());
    ASSERT_TRUE(waitForDealtTable());
    ScenePlay* table = ScenePlay::singleton();
    WOPInstruction* help = CommonLayout::singleton()->m_pOPInstruction.get();
    key("menu");
    ASSERT_TRUE(help->isVisible());
    session->step(kFrameMs);
    shot("table-instruction-" + std::to_string(width) + "x" + std::to_string(height) + ".png");
    key("back");
    EXPECT_FALSE(help->isVisible());
    EXPECT_FALSE(table->controlPanel()->isVisible());
    EXPECT_EQ(SceneManager::singleton()->scene(), table);
    EXPECT_EQ(hiddenFocus, 0) << "the focus stayed on something drawn";
  }
};

TEST_F(TableInstructionJourneyTest, At1280x720) { showTheInstructions(1280, 720); }
TEST_F(TableInstructionJourneyTest, At1280x800) { showTheInstructions(1280, 800); }
TEST_F(TableInstructionJourneyTest, At1024x768) { showTheInstructions(1024, 768); }

TEST_F(TableByKeysJourneyTest, AWholeHandIsPlayedByKeysAlone) {
  options.channel = "tv";
  logIn(1280, 720);
  ASSERT_TRUE(VControl::AllowNavigate) << "the D-pad channel navigates";
  ASSERT_NO_FATAL_FAILURE(stakeByKeys());
  ScenePlay* table = ScenePlay::singleton();
  ASSERT_NO_FATAL_FAILURE(walkTheButtonsAndBack(table));
  ASSERT_NO_FATAL_FAILURE(openThePhrasesByKeys(table));
  ASSERT_NO_FATAL_FAILURE(playTheHandByKeys(table));
  ASSERT_NO_FATAL_FAILURE(continueByKeys(table));
  EXPECT_EQ(hiddenFocus, 0) << "the focus was on something drawn after each of " << keys << " keys";
}

}  // namespace
