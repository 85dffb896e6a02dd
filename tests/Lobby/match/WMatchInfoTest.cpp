/*
 * Tests the match window in two ways: its text helpers are called directly with fixed times, and
 * the window itself is opened on a listed match and then tapped, navigated or sent replies. A
 * typical test puts the match into the hall's list, opens the window, reads away the two frames
 * that opening sends, acts, and compares the bytes of the sign-up request. The window, the bag and
 * the waiting display are shared singletons, so SetUp resets them. The clock stands at kNow, from
 * which the start times are counted.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include <string>
#include <vector>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WFunctionPrompt.h"
#include "AppFrame/support/ShownBoxes.h"
#include "ClientCore/protocol/MatchMessages.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/match/MatchTestSupport.h"
#include "Lobby/match/WMatchInfo.h"
#include "Lobby/match/WMatchList.h"
#include "ShopRewards/bag/WBag.h"
#include "ShopRewards/payment/WQuickPayMsgBox.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"

namespace {

using matchtest::addFee;
using matchtest::match;

constexpr std::int64_t kNow = 1767225600;  // 2026-01-01 00:00 UTC

// Match times are wall-clock seconds in the service's zone, not plain epoch seconds, so the zone
// offset is added. The offset is 8 hours, so wallAt(3600) is 1767225600 + 28800 + 3600 =
// 1767258000, which fits in 32 bits.
std::uint32_t wallAt(std::int64_t secondsFromNow) {
  return static_cast<std::uint32_t>(kNow + TITLEMATCHINFO::kZoneOffset + secondsFromNow);
}

// A round that starts ten minutes after kNow. As the tests use it, state 1 is open for sign-up, 2
// is running and 3 has ended.
MATCHROOMINFO round(std::uint16_t id, std::uint8_t state) {
  MATCHROOMINFO info{};
  info.m_wRoundID = id;
  info.m_btState = state;
  info.m_dwStartTime = wallAt(600);
  return info;
}

class WMatchInfoTest : public matchtest::MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    clock.setEpochSeconds(kNow);
    window = WMatchInfo::singleton();
    window->setVisible(false);
    // An empty bag makes a fee paid with an item unaffordable, which the choice of the default fee
    // depends on.
    WBag::singleton()->clearItems();
    apptest::takeShownBoxes();
    CommonLayout::singleton()->hideWaiting();
  }
  void TearDown() override {
    window->setVisible(false);
    // A pending sign-up keeps the window from closing, and the singleton would carry the flag into
    // the next test.
    window->m_bPendingSignUp = false;
    MatchTest::TearDown();
  }
  // Lists the match and opens the window on it, as a row tap does.
  void open(const TITLEMATCHINFO& info) {
    TITLEMATCHINFO copy = info;
    // The list is filled first because the window is given just the match id. The copy leaves the
    // caller's record out of it.
    SceneHall::singleton()->matchList()->setMatchList({copy});
    window->showMatchInfo(static_cast<unsigned short>(info.m_nMatchId), true, false);
    window->visit();
  }
  // A tap toggles the box before its callback, which undoes the toggle.
  void tapSignUp() {
    VCheckBox* box = window->signUpBox();
    // Toggled by hand because the handler is called directly, without the control's own tap
    // handling.
    box->setChecked(!box->isChecked());
    window->onBtnEnterforClick(box, {});
  }

  WMatchInfo* window = nullptr;
};

TEST_F(WMatchInfoTest, PrizeTiersCountFromTheFirstRankAndPairNamesWithCounts) {
  // A line holds the last rank of its tier, then pairs of name and count. A tier starts one after
  // the previous line's last rank: after "1", the line "3" covers 2 to 3, but as the first line it
  // covers 1 to 3.
  std::vector<WMatchInfo::PrizeRow> rows = WMatchInfo::prizeRows({"1|手气|500", "3|手气|200|参赛券|1|落单", "x"});
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].rank, "第1名：");
  EXPECT_EQ(rows[0].text, "手气×500");
  EXPECT_EQ(rows[1].rank, "第2-3名：");
  EXPECT_EQ(rows[1].text, "手气×200,参赛券×1") << "a last name without a count is dropped";
  EXPECT_EQ(rows[2].rank, "") << "a line with one field keeps empty texts";
  EXPECT_EQ(WMatchInfo::prizeRows({"3|手气|9"})[0].rank, "第1-3名：") << "the first tier starts at rank 1";
}

TEST_F(WMatchInfoTest, StartAndCountdownTexts) {
  struct Case {
    // Seconds from kNow, negative for the past.
    std::int64_t from;
    const char* start;
  };
  // kNow is 08:00 in the service's zone.
  const std::vector<Case> cases = {{3600, "比赛时间：今天 09:00"},       {86400, "比赛时间：明天 08:00"},
                                   {2 * 86400, "比赛时间：后天 08:00"},  {-86400, "比赛时间：昨天 08:00"},
                                   {-2 * 86400, "比赛时间：前天 08:00"}, {5 * 86400, "比赛时间：01-06 08:00"}};
  // The day word follows the calendar day in the service's zone: 86400 seconds on is tomorrow at
  // 08:00, and two days either way still has a word. Five days on falls back to month and day,
  // 01-06.
  for (const Case& c : cases) {
    EXPECT_EQ(WMatchInfo::startText(wallAt(c.from), kNow), c.start) << c.from;
  }
  // The state decides what a start time in the past means: sign-up stops at zero, state 0 shows
  // that the match starts when full, and running counts upwards.
  EXPECT_EQ(WMatchInfo::countdownText(wallAt(-3), 1, kNow), "00:00:00");
  EXPECT_EQ(WMatchInfo::countdownText(wallAt(-4), 0, kNow), "人满即开赛");
  EXPECT_EQ(WMatchInfo::countdownText(wallAt(-4), 2, kNow), "00:00:04") << "running: the time run";
  // 90061 = 86400 + 3600 + 60 + 1, so one of each unit; the day part is put in front of the clock.
  EXPECT_EQ(WMatchInfo::countdownText(wallAt(90061), 1, kNow), "01天01:01:01");
  EXPECT_EQ(WMatchInfo::stateCaption(1), "报名截止： ");
  EXPECT_EQ(WMatchInfo::stateCaption(7), "");
}

TEST_F(WMatchInfoTest, AFreeMatchSignsUpWithOptionZero) {
  ASSERT_TRUE(connect());
  open(match(120, TITLEMATCHINFO::kStateSignUp));
  // Opening the window sends two frames. They are read away here so that the next call to sent()
  // sees the sign-up.
  sent(Packets::CSMatchRoomList::kId, 2);
  // A match without fees still gets one row, the free option, so there is something to select.
  ASSERT_EQ(window->feeList()->getCount(), 1);
  EXPECT_TRUE(window->signUpBox()->isEnabled());
  tapSignUp();
  std::vector<LoopbackServer::Bytes> signUps = sent(Packets::CSEnterforMatch::kId);
  ASSERT_EQ(signUps.size(), 1u);
  // The match id takes two bytes, low byte first, so 120 is sent as 120, 0.
  EXPECT_EQ(signUps[0], (LoopbackServer::Bytes{0, 120, 0})) << "kind 0, the match id, no round";
  EXPECT_TRUE(window->m_bPendingSignUp);
  EXPECT_TRUE(window->m_bShareOffer);
}

TEST_F(WMatchInfoTest, TooLittleGoldForTheFeeAsksForATopUpAndSendsNothing) {
  ASSERT_TRUE(connect());
  // Neither fee can be paid: option 0 needs an item the emptied bag lacks, and option 1 costs
  // 5000. The gold option is still selected and the box stays enabled, so that a tap can lead to
  // the top-up question.
  me(4000);
  TITLEMATCHINFO info = match(121, TITLEMATCHINFO::kStateSignUp);
  addFee(info, "参赛券", 1);
  addFee(info, "手气", 5000);
  open(info);
  sent(Packets::CSMatchRoomList::kId, 2);
  EXPECT_EQ(window->m_nSelectedFee, 1) << "the item the bag lacks is not chosen";
  EXPECT_TRUE(window->signUpBox()->isEnabled());
  tapSignUp();
  std::vector<apptest::ShownBox> shown = apptest::takeShownBoxes();
  EXPECT_TRUE(matchtest::anyShows(shown, "您的手气不足，请充值。")) << "its OK opens the money shop";
  EXPECT_FALSE(server.anythingArrives()) << "nothing is sent";
  EXPECT_FALSE(window->m_bPendingSignUp);

  // The same player gets more gold; with 6000 against a fee of 5000 the same tap now sends the
  // request.
  me(6000);
  tapSignUp();
  std::vector<LoopbackServer::Bytes> signUps = sent(Packets::CSEnterforMatch::kId);
  ASSERT_EQ(signUps.size(), 1u);
  EXPECT_EQ(signUps[0][0], 4) << "fee option 1";
}

TEST_F(WMatchInfoTest, RoundsListNewestFirstAndARunningRoundIsEntered) {
  ASSERT_TRUE(connect());
  open(match(122, TITLEMATCHINFO::kStateRunning));
  sent(Packets::CSMatchRoomList::kId, 2);
  // Rounds arrive oldest first and are stored in reverse, so ids 1, 2, 3 become rows 3, 2, 1. Row
  // 0, selected by default, is then round 3, which is running.
  std::vector<MATCHROOMINFO> rounds = {round(1, 3), round(2, 1), round(3, 2)};
  window->showMatchRoomList(122, 3, rounds.data());
  ASSERT_EQ(window->m_aRounds.size(), 3u);
  EXPECT_EQ(window->m_aRounds[0].m_wRoundID, 3);
  EXPECT_EQ(window->m_aRounds[2].m_wRoundID, 1);
  EXPECT_EQ(window->selectedRound(), 0);
  EXPECT_TRUE(window->signUpBox()->isChecked()) << "a running round is entered";
  EXPECT_TRUE(window->signUpBox()->isEnabled());

  // The reply names the match it belongs to. A late one for match 555 must not replace the rounds
  // of match 122.
  std::vector<MATCHROOMINFO> other = {round(9, 2)};
  window->showMatchRoomList(555, 1, other.data());
  EXPECT_EQ(window->m_aRounds.size(), 3u) << "rounds of another match are dropped";

  tapSignUp();
  std::vector<LoopbackServer::Bytes> entries = sent(Packets::CSEnterforMatch::kId);
  ASSERT_EQ(entries.size(), 1u);
  // Unlike the free sign-up's three bytes, an entry appends the round id, again in two bytes with
  // the low one first.
  EXPECT_EQ(entries[0], (LoopbackServer::Bytes{2, 122, 0, 3, 0})) << "kind 2, the match, the round";
}

// The rounds list carries a hint of its own, shown when rounds arrive.
TEST_F(WMatchInfoTest, RoundsPointTheFeatureHintAtTheRoundsList) {
  WFunctionPrompt* prompt = CommonLayout::singleton()->m_pFunctionPrompt.get();
  ASSERT_NE(prompt, nullptr);
  UIConfig::functionPrompt = true;
  // Counts of earlier tests would keep the hint from today's list.
  UIConfig::writeStr("strShowCount", "");
  prompt->readFromPlist(UIConfig::sharedDict(), WFunctionPrompt::kSection);
  open(match(122, TITLEMATCHINFO::kStateRunning));
  std::vector<MATCHROOMINFO> rounds = {round(1, 1)};
  window->showMatchRoomList(122, 1, rounds.data());
  EXPECT_EQ(prompt->curPromptTag(), 600);
  EXPECT_TRUE(prompt->isVisible());
  // The prompt belongs to the shared layout, so it is hidden before the next test.
  prompt->hidePrompt();
}

TEST_F(WMatchInfoTest, TheSignUpBoxFollowsTheStateOfTheSelectedRound) {
  // Gold far above the fee of 100 leaves the round's state as the one reason for the box to be
  // disabled.
  me(10000);
  TITLEMATCHINFO info = match(123, TITLEMATCHINFO::kStateSignUp);
  addFee(info, "手气", 100);
  open(info);
  std::vector<MATCHROOMINFO> rounds = {round(1, 1), round(2, 3)};
  window->showMatchRoomList(123, 2, rounds.data());
  ASSERT_EQ(window->m_aRounds[0].m_btState, 3);
  EXPECT_FALSE(window->signUpBox()->isEnabled()) << "an ended round cannot be entered";
  // The rows are reversed, so row 1 is round 1 in state 1. Tapping it must make the window work
  // out the box again for that round.
  matchtest::tapThrough(window, matchtest::rowOf(window->roundList(), 1)->getSubitem(0));
  EXPECT_TRUE(window->signUpBox()->isEnabled()) << "the open round can be signed up for again";
  EXPECT_FALSE(window->signUpBox()->isChecked());
}

TEST_F(WMatchInfoTest, ARefusedSignUpLeavesTheWindowClosable) {
  ASSERT_TRUE(connect());
  open(match(124, TITLEMATCHINFO::kStateSignUp));
  tapSignUp();
  ASSERT_TRUE(window->m_bPendingSignUp);
  window->onBtnCloseClick(nullptr, {});
  EXPECT_TRUE(window->isVisible()) << "closing waits for the answer";
  // The refusal of a sign-up comes as an enter-room answer, so that handler has to clear the
  // pending mark. Otherwise the window could not be closed any more.
  Packets::SCEnterRoom refusal;
  refusal.m_btResult = Packets::SCEnterRoom::kResultFull;
  Packets::SCEnterRoomHandle::Execute(&refusal, nullptr);
  apptest::takeShownBoxes();
  EXPECT_FALSE(window->m_bPendingSignUp);
  window->onBtnCloseClick(nullptr, {});
  EXPECT_FALSE(window->isVisible());
}

TEST_F(WMatchInfoTest, PrizesOfAnotherMatchAreOnlyCached) {
  open(match(125, TITLEMATCHINFO::kStateSignUp));
  Packets::SCMatchPrize mine;
  mine.m_wMatchID = 125;
  mine.m_Lines = {"1|手气|10", "2|手气|5"};
  Packets::SCMatchPrizeHandle::Execute(&mine, nullptr);
  // One row for each prize line. The second message has a single line, so a wrong overwrite would
  // show as a count of 1.
  EXPECT_EQ(window->prizeList()->getCount(), 2);
  Packets::SCMatchPrize other;
  other.m_wMatchID = 126;
  other.m_Lines = {"1|手气|99"};
  Packets::SCMatchPrizeHandle::Execute(&other, nullptr);
  EXPECT_EQ(window->prizeList()->getCount(), 2) << "the shown match keeps its prizes";
  ASSERT_NE(SceneHall::singleton()->matchList()->getMatchPrize(126), nullptr);
}

// The rows' own controls, tapped where a finger would: a round's bar or its
// box picks that round, a fee option's box that option.
TEST_F(WMatchInfoTest, TappingARowsOwnControlsPicksThatRow) {
  ASSERT_TRUE(connect());
  apptest::takeShownBoxes();  // the last test's connection closing
  me(100000);
  TITLEMATCHINFO info = match(127, TITLEMATCHINFO::kStateRunning);
  addFee(info, "手气", 100);
  addFee(info, "手气", 200);
  addFee(info, "手气", 300);
  open(info);
  std::vector<MATCHROOMINFO> rounds = {round(1, 2), round(2, 2), round(3, 2)};  // A, B, C
  window->showMatchRoomList(127, 3, rounds.data());
  ASSERT_EQ(window->selectedRound(), 0) << "C, received last, is row 0";

  VListItem* roundB = matchtest::rowOf(window->roundList(), 1);
  ASSERT_NE(roundB, nullptr);
  matchtest::tapThrough(window, roundB->getSubitem(0));
  EXPECT_EQ(window->selectedRound(), 1) << "B's bar picks B";
  // Row 2 has to be brought into view before it can be tapped, since the tap is aimed at the
  // control's centre on screen. A drag of 48 is made in six moves of 8.
  matchtest::dragUp(window, window->roundList(), 48);
  VListItem* roundA = matchtest::rowOf(window->roundList(), 2);
  auto* boxA = matchtest::childOf<VCheckBox>(roundA->getSubitem(0));
  ASSERT_NE(boxA, nullptr);
  matchtest::tapThrough(window, boxA);
  EXPECT_EQ(window->selectedRound(), 2) << "A's box picks A";
  EXPECT_TRUE(boxA->isChecked());
  // The boxes act as one choice: picking A must also clear the mark on B, which was picked before.
  EXPECT_FALSE(matchtest::childOf<VCheckBox>(roundB->getSubitem(0))->isChecked());
  sent(Packets::CSMatchRoomList::kId, 2);
  tapSignUp();
  std::vector<LoopbackServer::Bytes> entries = sent(Packets::CSEnterforMatch::kId);
  ASSERT_EQ(entries.size(), 1u);
  // Round A has id 1, although it is row 2: the request carries the id of the round, not its row.
  EXPECT_EQ(entries[0], (LoopbackServer::Bytes{2, 127, 0, 1, 0})) << "round A is entered";
  // The entry request may leave the waiting display up, so it is hidden before the taps on the fee
  // list.
  CommonLayout::singleton()->hideWaiting();

  matchtest::dragUp(window, window->feeList(), 48);
  VListItem* fee2 = matchtest::rowOf(window->feeList(), 2);
  ASSERT_NE(fee2, nullptr);
  auto* feeBox = dynamic_cast<VCheckBox*>(fee2->getSubitem(0));
  ASSERT_NE(feeBox, nullptr);
  matchtest::tapThrough(window, feeBox);
  EXPECT_EQ(window->m_nSelectedFee, 2) << "option 2's box picks option 2";
  EXPECT_TRUE(feeBox->isChecked());
}

TEST_F(WMatchInfoTest, TheDpadFocusOnARoundPicksIt) {
  VControl::AllowNavigate = true;
  open(match(128, TITLEMATCHINFO::kStateRunning));
  std::vector<MATCHROOMINFO> rounds = {round(1, 2), round(2, 2), round(3, 2)};
  window->showMatchRoomList(128, 3, rounds.data());
  VListView* list = window->roundList();
  // The list needs the focus before it is given keys. A non-zero result means that it took the
  // key, and moving from row 0 to row 1 selects the round without a tap.
  list->setFocus();
  ASSERT_NE(list->onNavigate(VKEY_DOWN), 0);
  EXPECT_EQ(window->selectedRound(), 1);
  EXPECT_TRUE(matchtest::childOf<VCheckBox>(matchtest::rowOf(list, 1)->getSubitem(0))->isChecked());
  ASSERT_NE(list->onNavigate(VKEY_DOWN), 0);
  EXPECT_EQ(window->selectedRound(), 2);
  EXPECT_FALSE(matchtest::childOf<VCheckBox>(matchtest::rowOf(list, 0)->getSubitem(0))->isChecked());
}

// Binding: a refresh keeps the sign-up marks; only an update of the shown
// match clears them (and hides the quit box).
TEST_F(WMatchInfoTest, ARefreshKeepsTheSignUpMarksAndAnUpdateClearsThem) {
  ASSERT_TRUE(connect());
  open(match(129, TITLEMATCHINFO::kStateSignUp));
  tapSignUp();
  ASSERT_TRUE(window->m_bShareOffer);
  // The second argument is false here and true in open(): this call refreshes the window instead
  // of opening it anew.
  window->showMatchInfo(129, false, false);
  EXPECT_TRUE(window->m_bShareOffer) << "the room scene's opening refreshes the window";
  EXPECT_TRUE(window->m_bPendingSignUp);
  // Shows the quit box first, so that the update below has something to hide.
  window->showInSceneRoom(true);
  ASSERT_TRUE(window->quitBox()->isVisible());
  window->showShownMatchUpdated();
  EXPECT_FALSE(window->m_bShareOffer);
  EXPECT_FALSE(window->m_bPendingSignUp);
  EXPECT_FALSE(window->quitBox()->isVisible()) << "the update hides the quit box";
  // Takes the shared window out of its room mode again for the tests that follow.
  window->showInSceneRoom(false);
}

}  // namespace
