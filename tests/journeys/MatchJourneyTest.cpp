#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/support/ShownBoxes.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/protocol/MatchMessages.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/settlement/WBalance.h"
#include "GAME/table/ScenePlay.h"
#include "GAME/widgets/WCPGBar.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/match/WDiploma.h"
#include "Lobby/match/WMatchInfo.h"
#include "Lobby/match/WMatchList.h"
#include "Lobby/match/WMatchPlayerList.h"
#include "Lobby/match/WMatchWaiting.h"
#include "Lobby/match/WRelive.h"
#include "Lobby/room/SceneRoom.h"
#include "Lobby/room/WChooseRoom.h"
#include "ShopRewards/share/Share.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "journeys/support/LobbyJourney.h"
#include "src/match/MatchService.h"

namespace {

constexpr const char* kAccount = "player11";
constexpr const char* kPassword = "bamboo";
constexpr int kStepMs = 100;
constexpr int kHandMs = 20 * 60 * 1000;

using journey::centreOfText;
using journey::shows;

// A whole match of the practice service: the lobby's list, sign-up, the
// queue, a hand at the match table, the waiting room with its ranking and
// tables, the relive and the diploma.
class MatchJourneyTest : public journey::LobbyJourney {
 protected:
  void logIn(const std::string& name, int width = 1280, int height = 720) {
    logInToLobby(name, width, height, kAccount, kPassword);
  }

  practice::MatchService* matches() { return session->service()->module<practice::MatchService>(); }

  // The share prize that came before the diploma: the diploma offers the
  // share with a prize, and that share counts for the prized place.
  void expectTheDiplomasSharePrize() {
    WDiploma* diploma = WDiploma::singleton();
    ASSERT_TRUE(diploma->hasShareButtons());
    EXPECT_TRUE(diploma->shareAndPickButton()->isVisible());
    EXPECT_FALSE(diploma->shareButton()->isVisible());
    EXPECT_FALSE(diploma->m_bCanShare) << "the prize is used by this showing";
    EXPECT_EQ(Share::singleton()->m_nSharePoint, WDiploma::kSharePointWithPrize);
  }

  void openMatchList() {
    WChooseRoom* chooser = SceneHall::singleton()->chooser();
    if (!chooser->isVisible()) {
      ASSERT_TRUE(session->tapControl("btnMatch")) << "the lobby's match button";
      session->step(2000);
    }
    if (!SceneHall::singleton()->matchList()->isVisible()) {
      ASSERT_TRUE(session->tapControl("cbMatch"));
      session->step(1500);
    }
    ASSERT_TRUE(SceneHall::singleton()->matchList()->isVisible());
  }

  // Taps the middle of a control (other windows share its layout key).
  bool tapControlOf(VControl* control) {
    platform::Point at = control->getWorldPosition();
    platform::Size size = control->getContentSize();
    return run("tap " + std::to_string(at.x + size.width / 2) + " " + std::to_string(at.y + size.height / 2));
  }

  // Taps the text on the screen; false when nothing shows it.
  bool tapText(const std::string& text) {
    std::string at = centreOfText(frame(), text);
    return !at.empty() && run("tap " + at);
  }

  bool stepUntil(const std::function<bool()>& done, int limitMs) {
    for (int waited = 0; waited < limitMs; waited += kStepMs) {
      if (done()) {
        return true;
      }
      session->step(kStepMs);
    }
    return done();
  }

  void openShortMatch() {
    openMatchList();
    ASSERT_TRUE(tapText("练习快赛"));
    session->step(1000);
    ASSERT_TRUE(WMatchInfo::singleton()->isVisible());
  }

  void signUp() {
    openShortMatch();
    ASSERT_TRUE(session->tapControl("chkEnterfor"));
    ASSERT_TRUE(stepUntil([] { return SceneManager::singleton()->scene() == SceneRoom::singleton(); }, 5000));
  }

  // My turn with a full hand: the rightmost tile of my hand, tapped twice.
  void discardByTaps() {
    auto* me = dynamic_cast<GamePlayer*>(PlayerManager::Singleton()->Myself());
    ScenePlay* table = ScenePlay::singleton();
    if (me == nullptr || table == nullptr || table->currentPlayer() != me || me->tilesInPlay() != 14) {
      return;
    }
    std::string at = journey::myRightmostTileAt(frame());
    if (at.empty()) {
      return;
    }
    run("tap " + at);
    run("tap " + at);
  }

  void answerClaimByTap() {
    WCPGBar* bar = ScenePlay::singleton()->cpgBar();
    if (bar != nullptr && bar->isVisible() && !bar->getShownButtons().empty()) {
      session->tapControl(bar->getShownButtons().front()->layoutKey());
    }
  }

  // The table tapped in the room's list is watched; the room's way back
  // (the table's own button still stands in for it) returns.
  void watchAndComeBack(const std::string& how) {
    ASSERT_TRUE(stepUntil([] { return SceneManager::singleton()->scene() == ScenePlay::singleton(); }, 5000))
        << "the table watched by " << how << "; block " << NetManager::Singleton()->getBlockPacketId();
    session->step(1000);
    shotAt("match-watching");
    SceneRoom::singleton()->askLeavePlay();
    session->step(500);
    if (CommonLayout::singleton()->m_pMsgBox->isVisible()) {
      apptest::answerShownBox(true);
    }
    ASSERT_TRUE(stepUntil([] { return SceneManager::singleton()->scene() == SceneRoom::singleton(); }, 5000))
        << "back from watching by " << how << "; block " << NetManager::Singleton()->getBlockPacketId();
    session->step(500);
  }

  void playWholeMatch(int width, int height);
  // The stages of the whole match, in the order it takes them.
  void signUpFromTheList();
  void playAHandForMatchPoints();
  void waitWithMyPoints(int& points);
  void findMeFirstInTheRanking(int points);
  void watchTheTablesInPlay();
  void reliveThenReceiveTheDiploma();
  void shotAt(const std::string& name) { shot(name + suffix); }
  std::string suffix = ".png";

  bool playUntilSettlement() {
    for (int waited = 0; waited < kHandMs; waited += kStepMs) {
      session->step(kStepMs);
      ScenePlay* table = ScenePlay::singleton();
      if (table != nullptr && table->balance() != nullptr && table->balance()->isVisible()) {
        session->step(static_cast<int>(WBalance::kAppearMs) + 100);
        return true;
      }
      if (table != nullptr && SceneManager::singleton()->scene() == table) {
        answerClaimByTap();
        discardByTaps();
      }
    }
    return false;
  }
};

void MatchJourneyTest::playWholeMatch(int width, int height) {
  logIn("match-" + std::to_string(width), width, height);
  suffix = "-" + std::to_string(width) + "x" + std::to_string(height) + ".png";
  ASSERT_NO_FATAL_FAILURE(signUpFromTheList());
  ASSERT_NO_FATAL_FAILURE(playAHandForMatchPoints());
  int points = 0;
  ASSERT_NO_FATAL_FAILURE(waitWithMyPoints(points));
  ASSERT_NO_FATAL_FAILURE(findMeFirstInTheRanking(points));
  ASSERT_NO_FATAL_FAILURE(watchTheTablesInPlay());
  ASSERT_NO_FATAL_FAILURE(reliveThenReceiveTheDiploma());
}

// The list with its countdowns, the match's information, the sign-up and
// the queue in the match room.
void MatchJourneyTest::signUpFromTheList() {
  openMatchList();
  Json::Value listed = frame();
  EXPECT_TRUE(shows(listed, "练习快赛"));
  EXPECT_TRUE(shows(listed, "人满开赛:0/4"));
  EXPECT_TRUE(shows(listed, "距离开赛:01天03:2")) << "the countdown of the match before sign-up";
  EXPECT_TRUE(shows(listed, "比赛进行中"));
  EXPECT_TRUE(shows(listed, "比赛已结束"));
  shotAt("match-list");
  session->step(2000);
  EXPECT_FALSE(shows(frame(), "距离开赛:01天03:25:00")) << "the countdown runs";

  ASSERT_TRUE(tapText("练习快赛"));
  session->step(1000);
  Json::Value info = frame();
  EXPECT_TRUE(shows(info, "报名当前场比赛")) << "the open round";
  EXPECT_TRUE(shows(info, "第1名："));
  EXPECT_TRUE(shows(info, "第2-3名："));
  EXPECT_TRUE(shows(info, "手气×2000"));
  shotAt("match-info");

  ASSERT_TRUE(session->tapControl("chkEnterfor"));
  ASSERT_TRUE(stepUntil([] { return SceneManager::singleton()->scene() == SceneRoom::singleton(); }, 5000));
  session->step(1500);
  EXPECT_GE(SceneRoom::singleton()->m_wMatchID, 100);
  EXPECT_GT(SceneRoom::singleton()->m_nQueueLen, 0) << "the queue";
  std::vector<apptest::ShownBox> offered = apptest::takeShownBoxes();
  ASSERT_EQ(offered.size(), 1u) << "the fee sign-up offers sharing once";
  EXPECT_NE(offered.front().text.find("练习快赛"), std::string::npos);
  shotAt("match-room");
}

// Bots fill the table and the match starts: a hand at the match table.
void MatchJourneyTest::playAHandForMatchPoints() {
  ASSERT_TRUE(stepUntil([] { return SceneManager::singleton()->scene() == ScenePlay::singleton(); }, 15000));
  EXPECT_EQ(SceneRoom::singleton()->m_btMatchState, SceneRoom::kMatchRunning);
  Player* me = PlayerManager::Singleton()->Myself();
  ASSERT_NE(me, nullptr);
  ASSERT_TRUE(stepUntil([me] { return me->m_nMatchScore > 0; }, 5000)) << "the ranking brought my points";
  session->step(500);
  EXPECT_TRUE(shows(frame(), std::to_string(me->m_nMatchScore))) << "the seat shows match points, not gold";
  shotAt("match-table");
  ASSERT_TRUE(playUntilSettlement()) << "the hand is played to its end";
  shotAt("match-table-settlement");
  EXPECT_NE(me->m_nMatchScore, 0) << "the hand's match points arrived";
  if (ScenePlay::singleton()->balance()->isVisible()) {
    session->tapControl("btnContinue");
  }
}

// Back in the match room: the waiting panel shows my points.
void MatchJourneyTest::waitWithMyPoints(int& points) {
  Player* me = PlayerManager::Singleton()->Myself();
  ASSERT_NE(me, nullptr);
  ASSERT_TRUE(stepUntil([] { return SceneManager::singleton()->scene() == SceneRoom::singleton(); }, 20000));
  session->step(3000);
  for (const apptest::ShownBox& box : apptest::takeShownBoxes()) {
    ADD_FAILURE() << "a message box over the waiting room: " << box.text;
  }
  WMatchWaiting* waiting = SceneRoom::singleton()->matchWaiting();
  EXPECT_TRUE(waiting->isVisible()) << "the waiting panel";
  // The hand was played for match points: what the panel shows is my
  // points after it, never my gold.
  points = me->m_nMatchScore;
  EXPECT_LT(std::abs(points - practice::MatchService::kStartPoints), practice::MatchService::kStartPoints) << points;
  EXPECT_NE(points, me->m_User.m_nGold);
  EXPECT_EQ(waiting->pointsLabel()->getCaption(), std::to_string(points));
  EXPECT_TRUE(shows(frame(), std::to_string(points)));
  shotAt("match-waiting");
  SceneRoom::singleton()->showMatchWaiting(false);
}

// The ranking, with me first and the points the waiting panel showed.
void MatchJourneyTest::findMeFirstInTheRanking(int points) {
  Player* me = PlayerManager::Singleton()->Myself();
  ASSERT_NE(me, nullptr);
  WMatchPlayerList* ranking = WMatchPlayerList::singleton();
  ASSERT_TRUE(ranking->isVisible());
  ASSERT_TRUE(session->tapControl("cbxOrd"));
  session->step(2000);
  ASSERT_FALSE(ranking->players().empty());
  EXPECT_STREQ(ranking->players().front()->m_sNickName, me->m_User.m_sNickName) << "me first";
  EXPECT_EQ(ranking->players().front()->m_nScore, points) << "the ranking holds the same points";
  EXPECT_TRUE(shows(frame(), std::to_string(points)));
  EXPECT_GT(ranking->playerList()->getCount(), 4);
  shotAt("match-ranking");
}

// The tables in play, watched by a tap on a row's picture and by its
// button.
void MatchJourneyTest::watchTheTablesInPlay() {
  WMatchPlayerList* ranking = WMatchPlayerList::singleton();
  ASSERT_TRUE(session->tapControl("cbxTable"));
  session->step(2000);
  ASSERT_GT(ranking->tableList()->getCount(), 0);
  shotAt("match-tables");
  auto* row = dynamic_cast<VListItem*>(ranking->tableList()->getChildren().front().get());
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(tapControlOf(row->getSubitem(0)));
  watchAndComeBack("the row's picture");
  ASSERT_TRUE(session->tapControl("cbxTable"));
  session->step(2000);
  ASSERT_TRUE(session->tapControl("btnLookOn"));
  watchAndComeBack("the row's button");
  shotAt("match-watching");
}

// Knocked out: a paid relive, then the end and the diploma.
void MatchJourneyTest::reliveThenReceiveTheDiploma() {
  ASSERT_TRUE(stepUntil(
      [] { return CommonLayout::singleton()->m_pRelive && CommonLayout::singleton()->m_pRelive->isVisible(); }, 90000));
  shotAt("match-relive");
  ASSERT_TRUE(session->tapControl("btnOk"));
  session->step(1000);
  ASSERT_EQ(matches()->reliveAnswers(), std::vector<int>{1});
  std::vector<apptest::ShownBox> results = apptest::takeShownBoxes();
  ASSERT_FALSE(results.empty());
  EXPECT_EQ(results.front().text, "复活成功，请等待系统配桌后继续游戏。");
  ASSERT_TRUE(stepUntil([] { return WDiploma::singleton()->isVisible(); }, 10000));
  EXPECT_EQ(SceneRoom::singleton()->m_btMatchState, SceneRoom::kMatchEnded);
  session->step(500);
  EXPECT_TRUE(shows(frame(), "练习快赛"));
  expectTheDiplomasSharePrize();
  shotAt("match-diploma");
  ASSERT_TRUE(session->tapControl("btnCancel"));
  EXPECT_FALSE(WDiploma::singleton()->isVisible());
}

TEST_F(MatchJourneyTest, AWholeMatchFromTheListToTheDiplomaAt1280x720) { playWholeMatch(1280, 720); }
TEST_F(MatchJourneyTest, AWholeMatchFromTheListToTheDiplomaAt1280x800) { playWholeMatch(1280, 800); }
TEST_F(MatchJourneyTest, AWholeMatchFromTheListToTheDiplomaAt1024x768) { playWholeMatch(1024, 768); }

// A relive offer nobody answers is refused when its time runs out, once.
TEST_F(MatchJourneyTest, AReliveOfferLeftAloneIsRefusedOnce) {
  logIn("match-idle");
  signUp();
  ASSERT_TRUE(stepUntil([] { return SceneManager::singleton()->scene() == ScenePlay::singleton(); }, 15000));
  ASSERT_TRUE(playUntilSettlement());
  if (ScenePlay::singleton()->balance()->isVisible()) {
    session->tapControl("btnContinue");
  }
  ASSERT_TRUE(stepUntil([] { return SceneManager::singleton()->scene() == SceneRoom::singleton(); }, 20000));
  apptest::takeShownBoxes();
  ASSERT_TRUE(stepUntil(
      [] { return CommonLayout::singleton()->m_pRelive && CommonLayout::singleton()->m_pRelive->isVisible(); }, 90000));
  EXPECT_TRUE(matches()->reliveAnswers().empty());
  ASSERT_TRUE(stepUntil([] { return !CommonLayout::singleton()->m_pRelive->isVisible(); }, 25000))
      << "the offer's 20 seconds run out";
  session->step(5000);
  EXPECT_EQ(matches()->reliveAnswers(), std::vector<int>{Packets::CSRelive::kRefuse}) << "exactly one refusal";
}

// Leaving the queue before the start, and a sign-up the service refuses,
// both end in a lobby that goes on working.
TEST_F(MatchJourneyTest, QuittingTheQueueAndARefusedSignUpLeaveAUsableLobby) {
  logIn("match-quit");
  signUp();
  session->step(1500);
  apptest::takeShownBoxes();
  session->step(100);
  ASSERT_TRUE(WMatchInfo::singleton()->quitBox()->isVisible());
  ASSERT_TRUE(session->tapControl("chkQuit"));
  // The fee sign-up's free reward is still to be had: the room asks first.
  session->step(300);
  WMsgBox* question = CommonLayout::singleton()->m_pMsgBox.get();
  ASSERT_TRUE(question->isVisible());
  EXPECT_NE(question->shownText().find("您还有未领取的免费奖励呢"), std::string::npos);
  EXPECT_EQ(SceneManager::singleton()->scene(), SceneRoom::singleton()) << "nothing left before the answer";
  apptest::answerShownBox(true);
  ASSERT_TRUE(stepUntil([] { return SceneManager::singleton()->scene() == SceneHall::singleton(); }, 5000));
  EXPECT_EQ(SceneRoom::singleton()->m_wMatchID, 0);
  session->step(1000);

  // The running match's round is full.
  openMatchList();
  shot("match-after-quit.png");
  ASSERT_TRUE(tapText("夜场积分赛"));
  session->step(1000);
  WMatchInfo* window = WMatchInfo::singleton();
  ASSERT_TRUE(window->isVisible());
  ASSERT_TRUE(window->signUpBox()->isChecked()) << "a running round is entered";
  ASSERT_TRUE(session->tapControl("chkEnterfor"));
  session->step(1500);
  std::vector<apptest::ShownBox> shown = apptest::takeShownBoxes();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front().text, "本房间游戏人数已满，建议您去其他房间游戏");
  EXPECT_EQ(SceneManager::singleton()->scene(), SceneHall::singleton());
  ASSERT_TRUE(tapControlOf(window->closeButton()));
  EXPECT_FALSE(window->isVisible()) << "the window closes after the refusal";

  // The lobby still works: the short match opens and takes the sign-up.
  openShortMatch();
  ASSERT_TRUE(session->tapControl("chkEnterfor"));
  EXPECT_TRUE(stepUntil([] { return SceneManager::singleton()->scene() == SceneRoom::singleton(); }, 5000));
}

}  // namespace
