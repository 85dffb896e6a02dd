/*
 * Feeds match messages straight into their packet handlers and checks what the room scene, the
 * waiting panel and the diploma show afterwards. The messages are built in the test, so a
 * connection is opened just where a test looks at what the client sends. The room and the diploma
 * are singletons: SetUp puts the room into its match section before making it the current scene,
 * and TearDown undoes this for later tests. Tests that depend on time use the fixture's clock.
 */
#include <gtest/gtest.h>

#include <string>

#include "ClientCore/app/SceneManager.h"
#include "ClientCore/protocol/MatchMessages.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/match/MatchTestSupport.h"
#include "Lobby/match/WDiploma.h"
#include "Lobby/match/WMatchInfo.h"
#include "Lobby/match/WMatchWaiting.h"
#include "Lobby/room/SceneRoom.h"
#include "Lobby/room/WRoomDesc.h"
#include "Platform/render/LabelTTF.h"
#include "ShopRewards/share/Share.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/windows/VWindow.h"

namespace {

// Reads the string from the inner label that the control draws with.
std::string text(VLabelTTF* label) { return label->getLabel()->getString(); }

class MatchRoomTest : public matchtest::MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    room = SceneRoom::singleton();
    // Set before the scene change, so the room is already in its match section when it opens.
    room->setSectionName(SceneRoom::kSectionMatch);
    SceneManager::singleton()->changeScene(room);
  }
  void TearDown() override {
    // The room is left before its section is put back; as a singleton it would otherwise carry the
    // match section into the next test.
    SceneManager::singleton()->changeScene(SceneHall::singleton());
    room->setSectionName(SceneRoom::kSectionRoom);
    WDiploma::singleton()->setVisible(false);
    MatchTest::TearDown();
  }
  // Builds the message with a fixed name and rate and runs its handler at once, so the effects can
  // be checked on return. In these tests state 1 is sign-up and 2 is running; seconds is a span
  // from now, not a time of day.
  void matchInfo(std::uint16_t id, int state, int seconds, std::uint8_t flags = 0) {
    Packets::SCMatchInfo message;
    message.m_wMatchID = id;
    std::snprintf(message.m_sName, sizeof message.m_sName, "%s", "周末赛");
    message.m_matchState = state;
    message.m_nTime = seconds;
    message.m_nRate = 20;
    message.m_btFlags = flags;
    Packets::SCMatchInfoHandle::Execute(&message, nullptr);
  }
  SceneRoom* room = nullptr;
};

TEST_F(MatchRoomTest, TheCaptionAndPanelFollowTheMatchIdAndState) {
  matchInfo(150, 1, 0);
  EXPECT_FALSE(room->matchStateLabel()->isVisible()) << "no sign-up time left";
  matchInfo(150, 1, 30);
  EXPECT_TRUE(room->matchStateLabel()->isVisible());
  EXPECT_EQ(text(room->matchStateLabel()), "报名剩余时间：");
  // The room stores the moment the countdown ends, not the seconds left: 30 seconds become the
  // current epoch time plus 30.
  EXPECT_EQ(room->m_nMatchTime, static_cast<std::int64_t>(clock.epochSeconds()) + 30);

  matchInfo(100, 1, 30);
  EXPECT_FALSE(room->matchStateLabel()->isVisible()) << "id 100 is not above 100";
  EXPECT_FALSE(room->descPanel()->isVisible());
  EXPECT_EQ(text(room->roomNameLabel()), "周末赛") << "but it is above 99";
  EXPECT_TRUE(room->queueBox()->isChecked());

  // The id threshold is not the whole rule for the panel: id 5 in state 2 shows it too. The
  // caption also depends on the id, since id 5 counts down a rest while id 150 in the same state
  // shows the time played.
  matchInfo(5, 2, 0);
  EXPECT_EQ(text(room->matchStateLabel()), "剩余休息时间：");
  EXPECT_TRUE(room->descPanel()->isVisible());
  EXPECT_EQ(room->m_nRate, 20);

  matchInfo(150, 2, 60);
  EXPECT_EQ(text(room->matchStateLabel()), "比赛已经进行：");
}

TEST_F(MatchRoomTest, TheTopWindowAndRateGiveWayToTheDescriptionPanel) {
  ASSERT_NE(room->topWindow(), nullptr);
  // Without a match the top window and the rate are visible; once the description panel shows,
  // both are hidden. The test goes through both sides because they must not be shown together.
  matchInfo(0, 0, 0);
  EXPECT_FALSE(room->descPanel()->isVisible());
  EXPECT_TRUE(room->topWindow()->isVisible());
  EXPECT_TRUE(room->rateLabel()->isVisible());
  matchInfo(150, 1, 30);
  EXPECT_TRUE(room->descPanel()->isVisible());
  EXPECT_FALSE(room->topWindow()->isVisible());
  EXPECT_FALSE(room->rateLabel()->isVisible());
}

// The share offer of a fee sign-up survives the room's opening and its
// match information, so leaving the queue asks first.
TEST_F(MatchRoomTest, LeavingAfterAFeeSignUpAsksFirst) {
  ASSERT_TRUE(connect());
  matchInfo(150, 1, 30);
  WMatchInfo* window = WMatchInfo::singleton();
  window->m_bShareOffer = true;
  room->closeScene();
  room->openScene();
  matchInfo(150, 1, 30);
  // Drops the boxes shown so far, so that the next take holds just what the quit click raised.
  apptest::takeShownBoxes();
  window->onBtnQuitClick(nullptr, {});
  EXPECT_TRUE(matchtest::anyShows(apptest::takeShownBoxes(),
                                  "您还有未领取的免费奖励呢，就走了？对战比赛如此精彩，继续战斗吧！"
                                  "您报名的比赛快开始了，真的狠心退出吗？"));
  EXPECT_TRUE(sent(Packets::CSQueue::kId, 5).empty()) << "nothing is sent before the answer";
  matchInfo(150, 2, 0);
  EXPECT_FALSE(window->m_bShareOffer) << "a running match's room entries offer no more sharing";
  window->setVisible(false);
}

TEST_F(MatchRoomTest, MatchPointsTakeTheMoneyLabelWhenTheFlagAsks) {
  Player* myself = me(12345, "青竹");
  // The score is set before the message because the money label is checked right after it. Of the
  // flags 0x0C, which is 0x08 + 0x04, the room keeps 0x04, and with it the label shows points.
  myself->m_nMatchScore = 880;
  matchInfo(150, 2, 60, 0x0C);
  EXPECT_EQ(room->m_btMatchFlag, 0x04);
  EXPECT_EQ(text(room->moneyLabel()), "积分:880");
  Packets::SCMatchPoint point;
  std::snprintf(point.m_sNickName, sizeof point.m_sNickName, "%s", "青竹");
  point.m_nPoints = 1020;
  Packets::SCMatchPointHandle::Execute(&point, nullptr);
  EXPECT_EQ(myself->m_nMatchScore, 1020);
  EXPECT_EQ(text(room->moneyLabel()), "积分:1020");
  // The point message names its player by nickname, so one that matches nobody must leave the
  // score at 1020.
  std::snprintf(point.m_sNickName, sizeof point.m_sNickName, "%s", "路人");
  Packets::SCMatchPointHandle::Execute(&point, nullptr);
  EXPECT_EQ(myself->m_nMatchScore, 1020) << "an unknown player changes nothing";
}

TEST_F(MatchRoomTest, TheWaitingPanelTakesTheTableTextAsItsRuleLine) {
  // The table text comes before the waiting panel is shown, so the room has to keep it until
  // updateMatchState() writes it into the rule line. The table number ends up in m_btRound.
  Packets::SCMatchTableInfo table;
  table.m_nRate = 30;
  table.m_btTable = 2;
  std::snprintf(table.m_sText, sizeof table.m_sText, "%s", "3人晋级5人截止");
  Packets::SCMatchTableInfoHandle::Execute(&table, nullptr);
  EXPECT_EQ(room->m_btRound, 2);
  room->showMatchWaiting(true);
  room->updateMatchState();
  EXPECT_EQ(text(room->matchWaiting()->ruleLabel()), "3人晋级5人截止");
  matchInfo(150, 1, 30);
  EXPECT_FALSE(room->matchWaiting()->isVisible()) << "any state but running hides it";
}

TEST_F(MatchRoomTest, TheDiplomaEndsTheMatchAndShowsOnlyWhenAsked) {
  // A running match with the waiting panel open comes first, so that the end of the match is
  // visible as a change. A diploma with m_nShow 0 ends the match but opens no window.
  matchInfo(150, 2, 0);
  room->showMatchWaiting(true);
  Packets::SCDiploma quiet;
  quiet.m_nShow = 0;
  Packets::SCDiplomaHandle::Execute(&quiet, nullptr);
  EXPECT_EQ(room->m_btMatchState, SceneRoom::kMatchEnded);
  EXPECT_FALSE(room->matchWaiting()->isVisible());
  WDiploma* diploma = WDiploma::singleton();
  EXPECT_FALSE(diploma->isVisible());

  // The prize is set before the diploma arrives and is used up by it. Running the same message
  // again therefore shows the plain share button and selects the other share point.
  diploma->setSharePrize(1, "手气", 500);
  Packets::SCDiploma shown;
  shown.m_nShow = 1;
  shown.m_sText = "第1名";
  Packets::SCDiplomaHandle::Execute(&shown, nullptr);
  EXPECT_TRUE(diploma->isVisible());
  EXPECT_TRUE(diploma->shareAndPickButton()->isVisible());
  EXPECT_FALSE(diploma->shareButton()->isVisible());
  EXPECT_EQ(Share::singleton()->m_nSharePoint, WDiploma::kSharePointWithPrize);
  Packets::SCDiplomaHandle::Execute(&shown, nullptr);
  EXPECT_TRUE(diploma->shareButton()->isVisible()) << "the prize was for one diploma";
  EXPECT_EQ(Share::singleton()->m_nSharePoint, WDiploma::kSharePointWithoutPrize);
}

TEST_F(MatchRoomTest, TheWaitingDotsStepEveryHalfSecond) {
  WMatchWaiting* waiting = room->matchWaiting();
  room->showMatchWaiting(true);
  waiting->visit();
  // The frame is static and may start at any value, so the test compares with the first one. 499
  // ms leave it unchanged, 1 ms more makes 500 and steps it, and the modulo covers the wrap from
  // the last frame to 0.
  int first = WMatchWaiting::currentFrame();
  frameAfter(499);
  waiting->visit();
  EXPECT_EQ(WMatchWaiting::currentFrame(), first);
  frameAfter(1);
  waiting->visit();
  EXPECT_EQ(WMatchWaiting::currentFrame(), (first + 1) % WMatchWaiting::kFrames);
  room->showMatchWaiting(false);
}

TEST_F(MatchRoomTest, TheDiplomaZoomsInFromItsCentre) {
  // The scale is the argument over 200: 100 gives 0.5, 199 gives 0.995, and 200 reaches full size.
  EXPECT_FLOAT_EQ(WDiploma::zoomScale(100), 0.5f);
  EXPECT_FLOAT_EQ(WDiploma::zoomScale(199), 199.0f / 200.0f);
  EXPECT_FLOAT_EQ(WDiploma::zoomScale(200), 1.0f);
}

}  // namespace
