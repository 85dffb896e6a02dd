#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/players/PlayerTestSupport.h"
#include "GAME/rules/CardChecker.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/table/ScenePlay.h"
#include "GAME/table/TableGameType.h"
#include "GAME/tablewin/WTableControlPanel.h"
#include "GAME/widgets/SocialTableHooks.h"
#include "GAME/widgets/WEmotion.h"
#include "GAME/widgets/WJackPot.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/room/SceneRoom.h"
#include "Platform/actions/KeyframeAnimation.h"
#include "Platform/core/AutoreleasePool.h"
#include "Platform/core/Clock.h"
#include "Platform/core/Log.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/windows/VWindow.h"

namespace {

using apptest::userRecord;

class ScenePlayTest : public apptest::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    SceneHall::singleton()->m_nGameType = table::kGameFourSeat;
    table = static_cast<ScenePlay*>(SceneGame::singleton());
  }
  void TearDown() override {
    SceneHall::singleton()->m_nGameType = table::kGameFourSeat;
    SceneGame::singleton();
    PlayerTest::TearDown();
  }

  // Me on server seat 1 and the others after me: relative seats 0 to n - 1.
  std::vector<GamePlayer*> seatPlayers(int count) {
    std::vector<GamePlayer*> players;
    for (int seat = 1; seat <= count; ++seat) {
      CLIENTUSER user = userRecord(seat, ("p" + std::to_string(seat)).c_str(), static_cast<unsigned char>(seat));
      players.push_back(dynamic_cast<GamePlayer*>(manager->newPlayer(&user)));
    }
    return players;
  }

  // Runs the deal's frames on the manual clock until it ends.
  void runDeal() {
    for (int frame = 0; frame < 40 && table->dealStep() != 0; ++frame) {
      clock.advance(100);
      table->showDealStep();
      clock.advance(200);
      table->showDealStep();
    }
  }

  platform::ManualClock clock;
  platform::ScopedClock useClock{clock};
  ScenePlay* table = nullptr;
};

TEST_F(ScenePlayTest, TheGameTypeFollowsTheLobbyWithOneScene) {
  std::vector<std::string> lines;
  platform::Log::setSink([&lines](std::string_view line) { lines.emplace_back(line); });
  struct Case {
    int lobby;
    int seats;
  };
  for (Case c : {Case{2, 2}, Case{1, 4}, Case{5, 4}, Case{0, 4}}) {
    SceneHall::singleton()->m_nGameType = c.lobby;
    SceneGame* scene = SceneGame::singleton();
    EXPECT_EQ(scene, table) << c.lobby;
    EXPECT_EQ(scene->gameType(), c.lobby);
    EXPECT_EQ(CardChecker::m_btGameType, c.lobby);
    EXPECT_EQ(table::gameType(), c.lobby);
    EXPECT_EQ(scene->getMaxTableSeat(), c.seats) << c.lobby;
  }
  platform::Log::resetSink();
  int asserts = 0;
  for (const std::string& line : lines) {
    asserts += line.find("there any scene for this gametype!") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(asserts, 1) << "only type 5 has no scene of its own";
}

TEST_F(ScenePlayTest, FanPreviewCountsTheBankerAndEachShape) {
  std::vector<GamePlayer*> players = seatPlayers(1);
  struct Case {
    unsigned short flags;
    unsigned short banker;
    unsigned short other;
  };
  for (Case c : {Case{1, 2, 1}, Case{1 | 2, 2, 1}, Case{2 | 8, 14, 12}, Case{64, 14, 12}, Case{32 | 8 | 4, 21, 18},
                 Case{128, 21, 18}}) {
    table->m_nBankerId = players[0]->m_User.m_nChrId;
    EXPECT_EQ(table->getHuFan(c.flags), c.banker) << c.flags;
    table->m_nBankerId = 99;
    EXPECT_EQ(table->getHuFan(c.flags), c.other) << c.flags;
  }
}

TEST_F(ScenePlayTest, TheTableLineShowsTilesTableAndRate) {
  table->m_wTableId = 7;
  SceneRoom::singleton()->m_nRate = 100;
  table->showRemainCards(54);
  EXPECT_NE(table->tableLine().find("剩牌: 54张"), std::string::npos) << table->tableLine();
  EXPECT_NE(table->tableLine().find("第 008 桌 倍率 100"), std::string::npos) << table->tableLine();
  EXPECT_EQ(table->remainCards(), 54);
}

TEST_F(ScenePlayTest, TheDealGivesTheBankerFourteenAndRunsAgainAfterASnapshot) {
  std::vector<GamePlayer*> players = seatPlayers(4);
  table->setCurrentPlayer(players[2]);
  // A snapshot had marked the deal done; a new deal still runs.
  table->setDealDone(true);
  table->showDeal();
  EXPECT_FALSE(table->dealDone());
  runDeal();
  EXPECT_TRUE(table->dealDone());
  EXPECT_EQ(table->dealStep(), 0);
  EXPECT_EQ(players[0]->handCount(), 13);
  EXPECT_EQ(players[1]->handCount(), 13);
  EXPECT_EQ(players[2]->handCount(), 14);
  EXPECT_EQ(players[3]->handCount(), 13);
  EXPECT_EQ(table->remainCards(), ScenePlay::kWallFourSeat);
}

TEST_F(ScenePlayTest, TheTwoPlayerDealSkipsTheEmptySeats) {
  SceneHall::singleton()->m_nGameType = table::kGameTwoPlayer;
  SceneGame::singleton();
  std::vector<GamePlayer*> players = seatPlayers(2);
  table->setCurrentPlayer(players[0]);
  table->showDeal();
  // Steps 1 and 2 deal to seats 0 and 1; steps 3 and 4 pass the empty seats.
  std::vector<int> counts;
  for (int step = 0; step < 6; ++step) {
    clock.advance(100);
    table->showDealStep();
    counts.push_back(players[0]->handCount() + players[1]->handCount());
  }
  EXPECT_EQ(counts, (std::vector<int>{4, 8, 8, 8, 12, 16}));
  runDeal();
  EXPECT_EQ(players[0]->handCount(), 14);
  EXPECT_EQ(players[1]->handCount(), 13);
  EXPECT_EQ(table->remainCards(), ScenePlay::kWallTwoPlayer);
}

TEST_F(ScenePlayTest, TheTingPanelHoldsEachWaitAndIsCentred) {
  std::vector<GamePlayer*> players = seatPlayers(1);
  GamePlayer* me = players[0];
  // 2-3-4-5-6 with three pungs and a pair waits for 1, 4 and 7.
  std::vector<unsigned char> hand = {2, 3, 4, 5, 6, 11, 11, 11, 15, 15, 15, 25, 25};
  std::copy(hand.begin(), hand.end(), me->m_btCards);
  me->m_nCardCount = static_cast<int>(hand.size());
  table->showTingCardSprits(true, 1, -1);
  ASSERT_NE(table->tingPanel(), nullptr);
  EXPECT_FLOAT_EQ(table->tingPanel()->getContentSize().width, 3 * 65 + 57);
  EXPECT_FLOAT_EQ(table->tingPanel()->getPositionX(), (960 - 252) / 2.0F);
  table->showTingCardSprits(false);
  EXPECT_TRUE(table->tingTiles().empty());
}

TEST_F(ScenePlayTest, APlayerWhoLeavesIsNoLongerOnTurnNorTheLastDiscarder) {
  std::vector<GamePlayer*> players = seatPlayers(2);
  table->setCurrentPlayer(players[1]);
  table->setLastDiscarder(players[1]);
  manager->delPlayer(players[1]);
  platform::AutoreleasePool::current().drain();
  EXPECT_EQ(table->currentPlayer(), nullptr);
  EXPECT_EQ(table->lastDiscarder(), nullptr);
  // Nothing is asked of the seat that has gone.
  table->curPlayerTurnOff();
  table->playReConnectCurPlayTurnOutCard(0);
}

// A match room gives the four-seat table its match layout; the two-player
// table always has its own, and the way back ends on the ordinary one.
TEST_F(ScenePlayTest, TheTableLayoutFollowsTheRoomAndTheGameType) {
  struct Case {
    int lobby;
    const char* given;
    const char* used;
  };
  for (Case c : {Case{0, "gameMatch", "gameMatch"}, Case{0, "game", "game"}, Case{2, "gameMatch", "gameERMJ"},
                 Case{0, "gameERMJ", "game"}}) {
    SceneHall::singleton()->m_nGameType = c.lobby;
    SceneGame::singleton();
    table->setSectionName(c.given);
    table->openScene();
    EXPECT_EQ(table->sectionName(), c.used) << c.lobby << " " << c.given;
    table->closeScene();
  }
  table->setSectionName("game");
}

// Switching layouts back and forth keeps one set of table animations.
TEST_F(ScenePlayTest, ChangingLayoutsKeepsOneSetOfAnimations) {
  auto animations = [this] {
    int count = 0;
    for (const auto& child : table->getChildren()) {
      count += dynamic_cast<platform::KeyframeAnimation*>(child.get()) != nullptr ? 1 : 0;
    }
    return count;
  };
  table->load("game");
  const int first = animations();
  for (const char* section : {"gameERMJ", "game", "gameERMJ", "game"}) {
    table->load(section);
  }
  EXPECT_EQ(animations(), first);
}

}  // namespace

TEST_F(ScenePlayTest, TheEmotionAndMenuButtonsOpenTheirPanelsOnTheTable) {
  WEmotion* emotion = table::emotionPanel();
  ASSERT_NE(emotion, nullptr);
  EXPECT_TRUE(table->controlLayer()->hasControl(emotion));
  EXPECT_TRUE(table->controlLayer()->hasControl(table::jackPotPanel()));
  emotion->setVisible(false);
  table->onBtnEmotionClick(nullptr, {});
  EXPECT_TRUE(emotion->isVisible());
  emotion->setVisible(false);

  WTableControlPanel* panel = table->controlPanel();
  ASSERT_NE(panel, nullptr);
  panel->setVisible(false);
  table->onbtnOpenCtrlPngClick(nullptr, {});
  EXPECT_TRUE(panel->isVisible());
  table->onbtnOpenCtrlPngClick(nullptr, {});
  EXPECT_FALSE(panel->isVisible());
}
