#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/players/PlayerTestSupport.h"
#include "GAME/messages/FourSeatMessages.h"
#include "GAME/messages/GameResult.h"
#include "GAME/messages/TableRequests.h"
#include "GAME/messages/TwoPlayerMessages.h"
#include "GAME/rules/CardChecker.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/seat/TableMarks.h"
#include "GAME/seat/WMJPlayerFace.h"
#include "GAME/seat/WPlayerInfo.h"
#include "GAME/settlement/WBalance.h"
#include "GAME/support/SeatTestTable.h"
#include "GAME/table/ScenePlay.h"
#include "GAME/table/TableGameType.h"
#include "GAME/tablewin/WTableControlPanel.h"
#include "GAME/widgets/SocialTableHooks.h"
#include "GAME/widgets/WCPGBar.h"
#include "GAME/widgets/WEmotion.h"
#include "GAME/widgets/WJackPot.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/match/WMatchPlayerList.h"
#include "Lobby/profile/WOPInstruction.h"
#include "Lobby/room/SceneRoom.h"
#include "Platform/actions/KeyframeAnimation.h"
#include "Platform/core/AutoreleasePool.h"
#include "Platform/core/Clock.h"
#include "Platform/core/Log.h"
#include "Platform/scene/Director.h"
#include "VKControls/base/CardSprite.h"
#include "VKControls/base/VBaseSprite.h"
#include "VKControls/base/VSpriteEngine.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelBMFont.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"
#include "VKControls/windows/VPopupWnd.h"
#include "VKControls/windows/VWindow.h"

namespace {

using apptest::userRecord;

class ScenePlayTest : public apptest::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    SceneHall::singleton()->m_nGameType = table::kGameFourSeat;
    table = static_cast<ScenePlay*>(SceneGame::singleton());
    // An earlier test's focus, or a shared pop-up it left open (the login
    // page's notices), would hear the keys first.
    VControl::FocusControl = nullptr;
    hideOpenPopups();
  }
  void TearDown() override {
    SceneHall::singleton()->m_nGameType = table::kGameFourSeat;
    SceneGame::singleton();
    PlayerTest::TearDown();
  }

  void hideOpenPopups() {
    VUIManager* layer = table->controlLayer();
    for (std::size_t i = 0; i < layer->getControlCount(); ++i) {
      auto* popup = dynamic_cast<VPopupWnd*>(layer->getControl(i));
      if (popup != nullptr && popup->isVisible()) {
        popup->setVisible(false);
      }
    }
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
  SceneRoom::singleton()->m_sRoomName = "初级房";
  table->showRemainCards(54);
  EXPECT_NE(table->tableLine().find("剩牌: 54张 初级房 第 008 桌 倍率 100"), std::string::npos) << table->tableLine();
  EXPECT_EQ(table->remainCards(), 54);
  SceneRoom::singleton()->m_sRoomName.clear();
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

// The D-pad walks my hand in play: the last tile first, left and right from
// there, and left of the first tile the emotion button takes the focus.
TEST_F(ScenePlayTest, TheDPadWalksMyHandInPlay) {
  const bool navigate = VControl::AllowNavigate;
  VControl::AllowNavigate = true;
  table->load("game");
  std::vector<GamePlayer*> players = seatPlayers(4);
  GamePlayer* me = players[0];
  manager->m_pMyself = me;
  const unsigned char hand[] = {1, 2, 3};
  me->m_nCardCount = 3;
  std::copy(std::begin(hand), std::end(hand), me->m_btCards);
  me->makeCardSprites();
  ASSERT_EQ(me->m_vecCards.size(), 3U);
  table->setTableState(TABLE_PLAYING);
  auto raised = [me] {
    for (std::size_t i = 0; i < me->m_vecCards.size(); ++i) {
      if (me->m_vecCards[i]->isChecked()) {
        return static_cast<int>(i);
      }
    }
    return -1;
  };
  EXPECT_FALSE(table->onWBackNavigate(nullptr, VKEY_RIGHT)) << "not my turn, nothing raised";
  table->setCurrentPlayer(me);
  EXPECT_TRUE(table->onWBackNavigate(nullptr, VKEY_RIGHT));
  EXPECT_EQ(raised(), 2) << "the last tile first";
  table->onWBackNavigate(nullptr, VKEY_RIGHT);
  EXPECT_EQ(raised(), 0) << "right wraps to the first";
  table->setCurrentPlayer(players[1]);
  table->emotionButton()->setVisible(true);
  table->emotionButton()->setEnabled(true);
  EXPECT_TRUE(table->onWBackNavigate(nullptr, VKEY_LEFT));
  EXPECT_EQ(raised(), -1);
  EXPECT_EQ(VControl::FocusControl.get(), table->emotionButton());

  // Without the emotion button, left of the first tile goes to my face.
  table->setCurrentPlayer(me);
  table->onWBackNavigate(nullptr, VKEY_RIGHT);
  table->setCurrentPlayer(players[1]);
  for (int i = 0; i < 3 && raised() != 0; ++i) {
    table->onWBackNavigate(nullptr, VKEY_LEFT);
  }
  ASSERT_EQ(raised(), 0);
  table->emotionButton()->setEnabled(false);
  table->seatFace(0)->setVisible(true);
  table->onWBackNavigate(nullptr, VKEY_LEFT);
  EXPECT_EQ(VControl::FocusControl.get(), table->seatFace(0));
  table->emotionButton()->setEnabled(true);
  VControl::FocusControl = nullptr;
  VControl::AllowNavigate = navigate;
}

// Naming the last discard (as a snapshot does) leaves the previous discard
// alone: only a discard moves one to the other.
TEST_F(ScenePlayTest, NamingTheLastDiscardKeepsThePreviousOne) {
  platform::Ref<CardSprite> before(CardSprite::create());
  platform::Ref<CardSprite> after(CardSprite::create());
  table::marks().previousDiscard = nullptr;
  table->setLastDiscard(before.get());
  table->setLastDiscard(after.get());
  EXPECT_EQ(table->lastDiscard(), after.get());
  EXPECT_EQ(table->previousDiscard(), nullptr);
  table->setLastDiscard(nullptr);
}

// The login's reset of the card-counter count is the count the quick-pay
// offer reads: the table has one such count.
TEST_F(ScenePlayTest, TheCardCounterCountIsOneValue) {
  SceneGame::m_nShowCardsNumDevice = 2;
  EXPECT_EQ(ScenePlay::m_nShowCardsNumDevice, 2);
  SceneGame::m_nShowCardsNumDevice = 0;
  EXPECT_EQ(ScenePlay::m_nShowCardsNumDevice, 0);
}

// At a running match that shows points, the hand's currency is match
// points; elsewhere it is the gold.
TEST_F(ScenePlayTest, AMatchThatShowsPointsCountsTheResultAsPoints) {
  table->load("game");
  std::vector<GamePlayer*> players = seatPlayers(4);
  GamePlayer* me = players[0];
  manager->m_pMyself = me;
  me->m_User.m_nGold = 500;
  SceneRoom* room = SceneRoom::singleton();
  const auto matchId = room->m_wMatchID;
  const auto matchState = room->m_btMatchState;
  const auto matchFlag = room->m_btMatchFlag;
  GAMERESULT result = {};
  result.m_nRate = 10;
  result.m_aSeats[0].m_nChrId = me->m_User.m_nChrId;
  result.m_aSeats[0].m_nFan = 2;
  result.m_aSeats[0].m_nGold = 1234;
  room->m_wMatchID = 120;
  room->m_btMatchState = SceneRoom::kMatchRunning;
  room->m_btMatchFlag = SceneRoom::kMatchFlagPoints;
  table->gameOver(result);
  EXPECT_EQ(me->m_nMatchScore, 1234);
  EXPECT_EQ(me->m_User.m_nGold, 500) << "the gold is left alone";
  room->m_btMatchFlag = 0;
  result.m_aSeats[0].m_nGold = 800;
  table->gameOver(result);
  EXPECT_EQ(me->m_User.m_nGold, 800);
  room->m_wMatchID = matchId;
  room->m_btMatchState = matchState;
  room->m_btMatchFlag = matchFlag;
  table->balance()->setVisible(false);
}

// A hand over without my discard (a win on my own draw) leaves no discard
// hint on the table under the settlement, at either game type.
TEST_F(ScenePlayTest, TheEndOfAHandTakesAwayTheDiscardHint) {
  GAMERESULT fourSeats = {};
  ERMJGAMERESULT twoPlayers = {};
  const std::pair<const char*, std::function<void()>> ends[] = {
      {"game", [&] { table->gameOver(fourSeats); }},
      {"gameERMJ", [&] { table->gameOverERMJ(twoPlayers); }},
  };
  for (const auto& [layout, endTheHand] : ends) {
    table->load(layout);
    table->showOutcardHint(true);
    ASSERT_NE(table->outcardHint(), nullptr) << layout;
    endTheHand();
    EXPECT_EQ(table->outcardHint(), nullptr) << layout;
    table->balance()->setVisible(false);
  }
}

// The shared windows of every family answer at the table as in the lobby.
TEST_F(ScenePlayTest, TheSharedWindowsJoinTheTablesLayer) {
  std::vector<VControl*> shared = CommonLayout::singleton()->sharedWindows();
  ASSERT_FALSE(shared.empty());
  for (VControl* window : shared) {
    EXPECT_TRUE(table->controlLayer()->hasControl(window));
  }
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
  table->onKeypadMenuClicked(table->controlLayer());
  EXPECT_TRUE(panel->isVisible());
  table->onKeypadMenuClicked(table->controlLayer());
  EXPECT_FALSE(panel->isVisible());
  EXPECT_FALSE(CommonLayout::singleton()->m_pOPInstruction->isVisible()) << "the remote's picture is for the D-pad";
}

namespace {

// A timed sprite's frame that fails: the table's frame logs its step.
class FailingFrame : public platform::Object {
 public:
  void onFrame(VControl*, int) { throw std::runtime_error("a frame step failed"); }
};

// The rank badges of the seat faces are the table layout's pictures: first,
// second and third place have their own, every other place the fourth.
TEST_F(ScenePlayTest, RankBadgesComeFromTheTablesLayout) {
  table->load("game");
  WMJPlayerFace* face = table->seatFace(1);
  ASSERT_NE(face, nullptr);
  struct Case {
    int rank;
    const char* picture;
  };
  for (Case c : {Case{1, "pic/game/rank1.png"}, Case{2, "pic/game/rank2.png"}, Case{3, "pic/game/rank3.png"},
                 Case{4, "pic/game/rank.png"}, Case{57, "pic/game/rank.png"}}) {
    face->setMatchOrd(c.rank);
    EXPECT_EQ(face->getRankWindow()->getFileName(), c.picture) << c.rank;
  }
}

// The layout's decorations: the ting seal's glow plays inside the button
// and the order-list frame carries its title.
TEST_F(ScenePlayTest, TheTingSealGlowsAndTheOrderFrameHasItsTitle) {
  table->load("gameERMJ");
  table->load("game");
  int glows = 0;
  for (const auto& child : table->tingButton()->getChildren()) {
    auto* glow = dynamic_cast<platform::KeyframeAnimation*>(child.get());
    glows += glow != nullptr ? 1 : 0;
  }
  EXPECT_EQ(glows, 1) << "one glow, however often the layout is read";
  bool titled = false;
  for (const auto& child : table->m_pOrdListFrame->getChildren()) {
    auto* title = dynamic_cast<VImage*>(child.get());
    titled = titled || (title != nullptr && title->isVisible() && title->getSprite() != nullptr);
  }
  EXPECT_TRUE(titled);
}

// A step of the frame that fails is logged with its number and the rest of
// the frame is skipped; the next frame runs again.
TEST_F(ScenePlayTest, AFailingFrameStepIsLoggedAndTheFrameEnds) {
  std::vector<std::string> lines;
  platform::Log::setSink([&lines](std::string_view line) { lines.emplace_back(line); });
  auto failing = platform::Ref<FailingFrame>::adopt(new FailingFrame());
  platform::Ref<VBaseSprite> sprite(VBaseSprite::create(nullptr, failing.get(), &FailingFrame::onFrame));
  table->visit();
  sprite->dead();
  VSpriteEngine::singleton()->dead();
  table->visit();
  platform::Log::resetSink();
  int failures = 0;
  for (const std::string& line : lines) {
    failures += line.find("ScenePlay::visit error,check code:1") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(failures, 1);
}

// The ranking standing in is enough to slide the order list out, even
// while its frame is already out.
TEST_F(ScenePlayTest, TheOrderListSlidesOutWhenTheRankingIsIn) {
  table->load("game");
  WMatchPlayerList* ranking = WMatchPlayerList::singleton();
  ranking->setVisible(true);
  ranking->stopAllActions();
  ranking->setPosition({520, 25});
  table->m_pOrdListFrame->stopAllActions();
  table->m_pOrdListFrame->setPosition({1026, 19});
  table->m_bOrdListOpen = true;
  table->onBackTouchEnded(nullptr, {});
  EXPECT_FALSE(table->m_bOrdListOpen) << "the ranking and its frame went out";
  ranking->setVisible(false);
}

// The player's details open beside a face and stay within the screen's real
// height, not a fixed small one.
TEST_F(ScenePlayTest, ThePlayerInfoStaysBesideTheFaceWithinTheDesignHeight) {
  table->load("game");
  std::vector<GamePlayer*> players = seatPlayers(4);
  manager->m_pMyself = players[0];
  WMJPlayerFace* face = table->seatFace(3);
  ASSERT_NE(face, nullptr);
  WPlayerInfo* info = table->playerInfo();
  ASSERT_NE(info, nullptr);
  const platform::Size before = platform::Director::shared().designSize();
  platform::Director::shared().setDesignResolution({960, 720});
  const float design = 720;
  const float boxHeight = info->getContentSize().height;
  // A face whose pop-up would pass 540 but not the real design height.
  const float y = design - boxHeight - 20;
  ASSERT_GT(y + boxHeight, 540.0F);
  face->setPosition({100, y});
  table->onPlayerFaceClick(face, {});
  ASSERT_TRUE(info->isVisible());
  EXPECT_FLOAT_EQ(info->getPositionY(), y);
  info->setVisible(false);
  platform::Director::shared().setDesignResolution(before);
}

// Moving to another table hides every seat face, also that of a seat that
// has just emptied; mine comes back with me.
TEST_F(ScenePlayTest, AChangedTableHidesEverySeatFace) {
  table->load("game");
  std::vector<GamePlayer*> players = seatPlayers(4);
  manager->m_pMyself = players[0];
  for (int seat = 0; seat < 4; ++seat) {
    table->seatFace(seat)->setVisible(true);
  }
  manager->m_apSeat[2] = nullptr;
  players[0]->tableChanged();
  EXPECT_TRUE(table->seatFace(0)->isVisible());
  for (int seat = 1; seat < 4; ++seat) {
    EXPECT_FALSE(table->seatFace(seat)->isVisible()) << seat;
  }
}

// A match table's line counts the round my table plays, and its hint names
// the match and its rule.
TEST_F(ScenePlayTest, AMatchTableShowsItsRoundAndItsMatch) {
  table->load("game");
  SceneRoom* room = SceneRoom::singleton();
  const auto matchId = room->m_wMatchID;
  room->m_wMatchID = 120;
  room->m_btRound = 3;
  room->m_sMatchName = "周末赛";
  room->m_sMatchRule = "前三名晋级";
  room->m_nRate = 20;
  table->m_wTableId = 4;
  table->showMatchTableInfo();
  EXPECT_NE(table->tableLine().find("倍率 20 第 005 桌 第 3 局"), std::string::npos) << table->tableLine();
  EXPECT_EQ(table->m_pMatchHint->getCaption(), "周末赛 前三名晋级");
  table->showRemainCards(30);
  EXPECT_NE(table->tableLine().find("剩牌: 30张"), std::string::npos);
  EXPECT_NE(table->tableLine().find("第 3 局"), std::string::npos);
  room->m_wMatchID = matchId;
  room->m_btRound = 0;
  room->m_sMatchName.clear();
  room->m_sMatchRule.clear();
}

// On the D-pad channel the table opens without the quick-pay seal and with
// its control panel closed.
TEST_F(ScenePlayTest, TheDPadTableOpensWithoutQuickPayAndPanel) {
  const bool navigate = VControl::AllowNavigate;
  VControl::AllowNavigate = true;
  table->m_pBtnNewQuickPay->setVisible(true);
  table->controlPanel()->setVisible(true);
  table->openScene();
  EXPECT_FALSE(table->m_pBtnNewQuickPay->isVisible());
  EXPECT_FALSE(table->controlPanel()->isVisible());
  table->closeScene();
  VControl::AllowNavigate = false;
  table->m_pBtnNewQuickPay->setVisible(true);
  table->openScene();
  EXPECT_TRUE(table->m_pBtnNewQuickPay->isVisible()) << "touch tables keep it";
  table->closeScene();
  VControl::AllowNavigate = navigate;
}

}  // namespace

namespace {

// With no window open and no hand in play, the arrows walk the table's
// buttons from the one that holds the focus, wrapping at either end, and
// centre on the ting button opens and closes the ting panel.
TEST_F(ScenePlayTest, TheDPadWalksTheTablesButtonsFromTheFocusedOne) {
  const bool navigate = VControl::AllowNavigate;
  VControl::AllowNavigate = true;
  table->load("game");
  table->tingButton()->setVisible(true);
  table->emotionButton()->setVisible(true);
  std::vector<VControl*> buttons = table->tableFocusGroup();
  ASSERT_GE(buttons.size(), 2U);
  VControl::FocusControl = nullptr;
  EXPECT_EQ(table->getCurFocusControl(), nullptr);
  table->navigateByKey(VKEY_RIGHT);
  EXPECT_EQ(table->getCurFocusControl(), buttons.front()) << "the first key lands on the first button";
  table->CurFocusNavigate(buttons.front(), VKEY_RIGHT);
  EXPECT_EQ(table->getCurFocusControl(), buttons[1]);
  table->CurFocusNavigate(buttons[1], VKEY_LEFT);
  table->CurFocusNavigate(buttons.front(), VKEY_LEFT);
  EXPECT_EQ(table->getCurFocusControl(), buttons.back()) << "left of the first wraps to the last";
  table->backWindow()->setFocus();
  EXPECT_EQ(table->getCurFocusControl(), nullptr) << "the back window is not one of the buttons";

  table->tingButton()->setFocus();
  table->navigateByKey(VKEY_CENTER);
  EXPECT_TRUE(table->tingPanel()->isVisible());
  table->navigateByKey(VKEY_CENTER);
  EXPECT_FALSE(table->tingPanel()->isVisible());
  VControl::FocusControl = nullptr;
  VControl::AllowNavigate = navigate;
}

// The D-pad in an offer: the claim bar's buttons take the focus, arrows
// wrap round them, and back answers the offer with its cancel.
TEST_F(ScenePlayTest, TheDPadWalksAnOfferAndBackCancelsIt) {
  const bool navigate = VControl::AllowNavigate;
  VControl::AllowNavigate = true;
  table->load("game");
  std::vector<GamePlayer*> players = seatPlayers(4);
  manager->m_pMyself = players[0];
  WCPGBar* bar = table->cpgBar();
  bar->showQuestEatBar(0x03);
  ASSERT_TRUE(bar->isVisible());
  std::vector<VControl*> group = table->windowFocusGroup();
  ASSERT_EQ(group.size(), 3U) << "chow, pung and cancel";
  table->navigateByKey(VKEY_RIGHT);
  EXPECT_EQ(VControl::FocusControl.get(), group[0]);
  table->navigateByKey(VKEY_LEFT);
  EXPECT_EQ(VControl::FocusControl.get(), group[2]) << "left of the first wraps to the last";
  table->navigateByKey(VKEY_RIGHT);
  EXPECT_EQ(VControl::FocusControl.get(), group[0]);
  EXPECT_EQ(VControl::FocusControl.get()->onNavigate(VKEY_BACK), 1);
  EXPECT_FALSE(bar->isVisible()) << "back cancelled the offer";
  EXPECT_TRUE(table->windowFocusGroup().empty());
  VControl::FocusControl = nullptr;
  VControl::AllowNavigate = navigate;
}

}  // namespace

namespace {

// On the D-pad the menu key clears the table's highlights and shows how the
// remote plays the table; back hides that picture before anything else; a
// second menu press over it opens the control panel.
TEST_F(ScenePlayTest, TheDPadMenuKeyShowsTheInstructionsOnTheWayToThePanel) {
  const bool navigate = VControl::AllowNavigate;
  VControl::AllowNavigate = true;
  table->load("game");
  WOPInstruction* help = CommonLayout::singleton()->m_pOPInstruction.get();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(table->controlLayer()->hasControl(help));
  WTableControlPanel* panel = table->controlPanel();
  panel->setVisible(false);
  table->emotionButton()->setVisible(true);
  table->emotionButton()->setFocus();
  table->emotionButton()->setShowFocus(true);

  table->onKeypadMenuClicked(table->controlLayer());
  EXPECT_TRUE(help->isVisible());
  EXPECT_FALSE(panel->isVisible());
  EXPECT_NE(VControl::FocusControl.get(), table->emotionButton()) << "the highlights were cleared";
  EXPECT_FALSE(table->emotionButton()->isShowFocus());
  std::vector<VControl*> group = table->windowFocusGroup();
  ASSERT_EQ(group.size(), 1U);
  EXPECT_EQ(group[0], help->backWindow()) << "the picture holds the focus";

  panel->setVisible(true);
  table->onKeypadBackClicked(table->controlLayer());
  EXPECT_FALSE(help->isVisible()) << "back hides the picture first";
  EXPECT_TRUE(panel->isVisible()) << "and nothing else";
  panel->setVisible(false);

  table->onKeypadMenuClicked(table->controlLayer());
  table->onKeypadMenuClicked(table->controlLayer());
  EXPECT_FALSE(help->isVisible());
  EXPECT_TRUE(panel->isVisible()) << "the second press opens the control panel";
  panel->setVisible(false);
  VControl::FocusControl = nullptr;
  VControl::AllowNavigate = navigate;
}

// One back press hides every side window that is shown.
TEST_F(ScenePlayTest, BackHidesTheTingPanelAndThePhrasesInOnePress) {
  table->load("game");
  WEmotion* phrases = table::emotionPanel();
  table->tingPanel()->setVisible(true);
  phrases->setVisible(true);
  table->onKeypadBackClicked(table->controlLayer());
  EXPECT_FALSE(table->tingPanel()->isVisible());
  EXPECT_FALSE(phrases->isVisible());
}

// The server waits on the claim bar and on the doubling hint: the control
// layer's back key answers them as their cancel and "no" do.
TEST_F(ScenePlayTest, TheBackKeyAnswersTheOffersItCloses) {
  seattest::GameServerLink link;
  ASSERT_TRUE(link.connect());
  table->load("game");
  std::vector<GamePlayer*> players = seatPlayers(2);
  manager->m_pMyself = players[0];
  WCPGBar* bar = table->cpgBar();
  bar->showQuestEatBar(0x02);
  ASSERT_TRUE(bar->isVisible());
  NetManager::Singleton()->Tick();
  table->controlLayer()->onKey(VKEY_BACK);
  EXPECT_FALSE(bar->isVisible());
  EXPECT_EQ(link.flushAndReceive(1), (std::vector<seattest::Sent>{{Packets::CSRetEat::kId, {WCPGBar::kTagCancel}}}));

  ERMJNOTICESLT notice;
  notice.m_nSltChrId = players[0]->m_User.m_nChrId;
  notice.m_bCanDouble = ERMJNOTICESLT::kMayDouble;
  table->showDoubleHint(notice);
  ASSERT_TRUE(table->doubleHint()->isVisible());
  NetManager::Singleton()->Tick();
  table->controlLayer()->onKey(VKEY_BACK);
  EXPECT_FALSE(table->doubleHint()->isVisible());
  EXPECT_EQ(link.flushAndReceive(1), (std::vector<seattest::Sent>{{Packets::CSRetEat::kId, {WCPGBar::kTag2Win}}}))
      << "the win without doubling";

  // A hint that tells me of the other's choice is only hidden.
  notice.m_nSltChrId = players[1]->m_User.m_nChrId;
  table->showDoubleHint(notice);
  ASSERT_TRUE(table->doubleHint()->isVisible());
  NetManager::Singleton()->Tick();
  table->controlLayer()->onKey(VKEY_BACK);
  EXPECT_FALSE(table->doubleHint()->isVisible());
  EXPECT_TRUE(link.nothingSent());
}

// A hint about the other player's doubling only tells me what I stand to
// lose: the buttons and words of a question put to me before are gone.
TEST_F(ScenePlayTest, ADoublingHintAboutTheOtherPlayerLeavesNoButtonToPress) {
  SceneHall::singleton()->m_nGameType = table::kGameTwoPlayer;
  table = static_cast<ScenePlay*>(SceneGame::singleton());
  table->load("gameERMJ");
  std::vector<GamePlayer*> players = seatPlayers(2);
  manager->m_pMyself = players[0];
  VPopupWnd* hint = table->doubleHint();
  std::vector<VButton*> buttons;
  std::vector<VLabelBMFont*> figures;
  for (const auto& child : hint->getChildren()) {
    if (auto* button = dynamic_cast<VButton*>(child.get())) {
      buttons.push_back(button);
    }
    if (auto* figure = dynamic_cast<VLabelBMFont*>(child.get())) {
      figures.push_back(figure);
    }
  }
  ASSERT_EQ(buttons.size(), 2u) << "win and double";
  ASSERT_EQ(figures.size(), 2u) << "what I win, what I lose";
  auto shownFigures = [&figures] {
    std::vector<std::string> shown;
    for (VLabelBMFont* figure : figures) {
      if (figure->isVisible()) {
        shown.push_back(figure->getCaption());
      }
    }
    return shown;
  };

  ERMJNOTICESLT notice;
  notice.m_nTatalTimes = 6;
  notice.m_nWinScore = 600;
  notice.m_nLostScore = 590;
  notice.m_nSltChrId = players[0]->m_User.m_nChrId;
  notice.m_bCanDouble = ERMJNOTICESLT::kMayDouble;
  table->showDoubleHint(notice);
  for (VButton* button : buttons) {
    EXPECT_TRUE(button->isVisible());
  }
  EXPECT_EQ(shownFigures(), (std::vector<std::string>{"600"}));

  notice.m_nSltChrId = players[1]->m_User.m_nChrId;
  table->showDoubleHint(notice);
  ASSERT_TRUE(hint->isVisible());
  for (VButton* button : buttons) {
    EXPECT_FALSE(button->isVisible()) << "nothing of the earlier question stays to be pressed";
  }
  EXPECT_EQ(shownFigures(), (std::vector<std::string>{"590"})) << "only what I stand to lose";

  notice.m_nSltChrId = players[0]->m_User.m_nChrId;
  table->showDoubleHint(notice);
  for (VButton* button : buttons) {
    EXPECT_TRUE(button->isVisible()) << "a question to me brings them back";
  }
  EXPECT_EQ(shownFigures(), (std::vector<std::string>{"600"}));
}

// The last-tile question is drawn once, by the table's control layer, and
// its OK takes the tile.
TEST_F(ScenePlayTest, TheLastTileBoxIsDrawnOnceAndAnswersTheServer) {
  seattest::GameServerLink link;
  ASSERT_TRUE(link.connect());
  table->load("game");
  table->askHaidi();
  WMsgBox* box = table->haidiBox();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_TRUE(table->controlLayer()->hasControl(box));
  EXPECT_NE(box->getParent(), table->backWindow()) << "a second parent would draw it again";
  EXPECT_EQ(box->getTag(), 900);
  NetManager::Singleton()->Tick();
  box->onBtnClicked(box->okButton(), {});
  EXPECT_FALSE(box->isVisible());
  EXPECT_EQ(link.flushAndReceive(1), (std::vector<seattest::Sent>{{Packets::CSRetHaidi::kId, {1}}}));
}

}  // namespace
