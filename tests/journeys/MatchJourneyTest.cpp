#include <gtest/gtest.h>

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

  void openMatchList() {
    WChooseRoom* chooser = SceneHall::singleton()->chooser();
    if (!chooser->isVisible()) {
      ASSERT_TRUE(session->tapControl("btnOrdinary"));
      session->step(500);
    }
    ASSERT_TRUE(session->tapControl("cbMatch"));
    session->step(1500);
    ASSERT_TRUE(SceneHall::singleton()->matchList()->isVisible());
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
    Json::Value shown = frame();
    const Json::Value* right = nullptr;
    for (const Json::Value& tile : shown["tiles"]) {
      bool mine = tile["seat"].asInt() == 0 && tile["rect"][1].asFloat() < 60;
      if (mine && (right == nullptr || tile["rect"][0].asFloat() > (*right)["rect"][0].asFloat())) {
        right = &tile;
      }
    }
    if (right == nullptr) {
      return;
    }
    float x = (*right)["rect"][0].asFloat() + (*right)["rect"][2].asFloat() / 2;
    float y = (*right)["rect"][1].asFloat() + (*right)["rect"][3].asFloat() / 2;
    std::string at = std::to_string(x) + " " + std::to_string(y);
    run("tap " + at);
    run("tap " + at);
  }

  void answerClaimByTap() {
    WCPGBar* bar = ScenePlay::singleton()->cpgBar();
    if (bar != nullptr && bar->isVisible() && !bar->getShownButtons().empty()) {
      session->tapControl(bar->getShownButtons().front()->layoutKey());
    }
  }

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

TEST_F(MatchJourneyTest, AWholeMatchFromTheListToTheDiploma) {
  logIn("match");
  openMatchList();
  Json::Value listed = frame();
  EXPECT_TRUE(shows(listed, "练习快赛"));
  EXPECT_TRUE(shows(listed, "人满开赛:0/4"));
  EXPECT_TRUE(shows(listed, "距离开赛:01天03:2")) << "the countdown of the match before sign-up";
  EXPECT_TRUE(shows(listed, "比赛进行中"));
  EXPECT_TRUE(shows(listed, "比赛已结束"));
  shot("match-list.png");
  session->step(2000);
  EXPECT_FALSE(shows(frame(), "距离开赛:01天03:25:00")) << "the countdown runs";

  ASSERT_TRUE(tapText("练习快赛"));
  session->step(1000);
  Json::Value info = frame();
  EXPECT_TRUE(shows(info, "报名当前场比赛")) << "the open round";
  EXPECT_TRUE(shows(info, "第1名："));
  EXPECT_TRUE(shows(info, "第2-3名："));
  EXPECT_TRUE(shows(info, "手气×2000"));
  shot("match-info.png");

  ASSERT_TRUE(session->tapControl("chkEnterfor"));
  ASSERT_TRUE(stepUntil([] { return SceneManager::singleton()->scene() == SceneRoom::singleton(); }, 5000));
  session->step(1500);
  EXPECT_GE(SceneRoom::singleton()->m_wMatchID, 100);
  EXPECT_GT(SceneRoom::singleton()->m_nQueueLen, 0) << "the queue";
  std::vector<apptest::ShownBox> offered = apptest::takeShownBoxes();
  ASSERT_EQ(offered.size(), 1u) << "the fee sign-up offers sharing once";
  EXPECT_NE(offered.front().text.find("练习快赛"), std::string::npos);
  shot("match-room.png");

  // Bots fill the table and the match starts: a hand at the match table.
  ASSERT_TRUE(stepUntil([] { return SceneManager::singleton()->scene() == ScenePlay::singleton(); }, 15000));
  EXPECT_EQ(SceneRoom::singleton()->m_btMatchState, SceneRoom::kMatchRunning);
  ASSERT_TRUE(playUntilSettlement()) << "the hand is played to its end";
  shot("match-table-settlement.png");
  Player* me = PlayerManager::Singleton()->Myself();
  ASSERT_NE(me, nullptr);
  EXPECT_NE(me->m_nMatchScore, 0) << "the hand's match points arrived";
  if (ScenePlay::singleton()->balance()->isVisible()) {
    session->tapControl("btnContinue");
  }

  // Back in the match room: the waiting panel, the ranking with me first.
  ASSERT_TRUE(stepUntil([] { return SceneManager::singleton()->scene() == SceneRoom::singleton(); }, 20000));
  session->step(3000);
  for (const apptest::ShownBox& box : apptest::takeShownBoxes()) {
    ADD_FAILURE() << "a message box over the waiting room: " << box.text;
  }
  EXPECT_TRUE(SceneRoom::singleton()->matchWaiting()->isVisible()) << "the waiting panel";
  shot("match-waiting.png");
  SceneRoom::singleton()->showMatchWaiting(false);

  WMatchPlayerList* ranking = WMatchPlayerList::singleton();
  ASSERT_TRUE(ranking->isVisible());
  ASSERT_TRUE(session->tapControl("cbxOrd"));
  session->step(2000);
  ASSERT_FALSE(ranking->players().empty());
  EXPECT_STREQ(ranking->players().front()->m_sNickName, me->m_User.m_sNickName) << "me first";
  EXPECT_GT(ranking->playerList()->getCount(), 4);
  shot("match-ranking.png");

  // The tables in play, one of which is watched.
  ASSERT_TRUE(session->tapControl("cbxTable"));
  session->step(2000);
  ASSERT_GT(ranking->tableList()->getCount(), 0);
  ASSERT_TRUE(session->tapControl("btnLookOn"));
  ASSERT_TRUE(stepUntil([] { return SceneManager::singleton()->scene() == ScenePlay::singleton(); }, 5000))
      << "the watched table; block " << NetManager::Singleton()->getBlockPacketId() << " scene "
      << SceneManager::singleton()->scene()->sectionName();
  session->step(1000);
  shot("match-watching.png");
  // The room's way back from a table (the table's own button still stands
  // in for it).
  SceneRoom::singleton()->askLeavePlay();
  session->step(500);
  if (CommonLayout::singleton()->m_pMsgBox->isVisible()) {
    apptest::answerShownBox(true);
  }
  ASSERT_TRUE(stepUntil([] { return SceneManager::singleton()->scene() == SceneRoom::singleton(); }, 5000))
      << "back from watching; block " << NetManager::Singleton()->getBlockPacketId();

  // Knocked out: a paid relive, then the end and the diploma.
  ASSERT_TRUE(stepUntil(
      [] { return CommonLayout::singleton()->m_pRelive && CommonLayout::singleton()->m_pRelive->isVisible(); }, 90000));
  shot("match-relive.png");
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
  shot("match-diploma.png");
  ASSERT_TRUE(session->tapControl("btnCancel"));
  EXPECT_FALSE(WDiploma::singleton()->isVisible());
}

}  // namespace
