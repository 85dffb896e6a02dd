/*
 * Plays two-player hands whose walls are stacked in advance, so every claim, draw and win is known
 * before the first tap. The login goes through the lobby first and then switches to the two-player
 * game; after that a hand is stacked, the seat is taken, and the taps follow the order of the
 * wall. Changing one tile in a hand or in the draws changes which buttons are offered later, so
 * wall and taps have to be edited together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AppFrame/login/WLogin.h"
#include "ClientCore/app/SceneManager.h"
#include "GAME/messages/ErmjGameResult.h"
#include "GAME/messages/TableContext.h"
#include "GAME/tablewin/TableWindowHooks.h"
#include "journeys/support/StackedTableJourney.h"

namespace {

using practice::Tiles;

constexpr const char* kAccount = "eventstwo";
constexpr const char* kPassword = "pass-word";
constexpr int kSwitchMs = 20000;
constexpr int kTotalsMs = 3000;

// Whole two-player hands on stacked walls: the opponent throws away what it
// draws, my seat is played by taps.
class TwoPlayerEventsJourneyTest : public journey::StackedTableJourney {
 protected:
  void logIn(int width = 1280, int height = 720) {
    logInToLobby("twoevents", width, height, kAccount, kPassword);
    // A fatal assertion leaves only the function it stands in, so the failure is asked for here
    // before the login window is used.
    if (HasFatalFailure()) {
      return;
    }
    WLogin::shared()->changeGameByType(table::kGameTwoPlayer, "");
    ASSERT_TRUE(stepUntil(
        [] {
          // All three are needed: the lobby scene and the game type alone do not show that the
          // login at the other server is done.
          return SceneManager::singleton()->scene() == SceneHall::singleton() &&
                 SceneHall::singleton()->m_nGameType == table::kGameTwoPlayer && WLogin::shared()->m_bLoggedIn;
        },
        kSwitchMs));
  }
  practice::GameServer& server() { return session->service()->twoPlayer(); }

  // The doubling question on a winning tile: its buttons show, and one is tapped.
  void answerTheDoubling(const std::string& key) {
    ASSERT_TRUE(tapWhenShown(key)) << "the doubling question offers " << key;
  }

  // Ting declared with the discard of 23, a winning draw doubled and played
  // on, the next one won by itself.
  void playTingAndDoubling(int width, int height) {
    logIn(width, height);
    const Tiles mine = {1, 2, 3, 4, 5, 6, 7, 8, 21, 21, 22, 22, 23};
    const Tiles opponent = {1, 3, 5, 7, 9, 2, 4, 6, 23, 24, 26, 27, 25};
    stackHands(practice::stackedWall({mine, opponent}, 9, {24, 21, 25, 22}));
    sitDownAt(server());
    ASSERT_TRUE(dealt());

    claimByTap("btnTing", {"btnTing"});
    ASSERT_TRUE(stepUntil([this] { return controlShown("btnGiveUp"); }, 5000)) << "ting can still be given up";
    discardByTaps(23);
    ASSERT_TRUE(stepUntil([] { return me()->m_bDeclaredTing; }, 5000)) << "the ting was announced";

    answerTheDoubling("btnDoubleInDoubleHint");
    ASSERT_TRUE(stepUntil([] { return me()->m_btDoubling == 1; }, 5000)) << "the doubling was announced";
    // Ready and declared: the drawn tile that was not won goes at once.
    discardByTaps(21);

    answerTheDoubling("btnHuInDoubleHint");
    ASSERT_TRUE(settlementShown());
    const ERMJGAMERESULT& result = table()->balance()->twoPlayerResult();
    EXPECT_EQ(result.m_btResult, ERMJGAMERESULT::kWon);
    EXPECT_EQ(result.m_nWinChrId, me()->m_User.m_nChrId) << "my win";
    EXPECT_EQ(result.m_nMultiple, 2) << "doubled once";
    // The totals pop in one after the other.
    session->step(kTotalsMs);
    Json::Value shown = frame();
    EXPECT_TRUE(journey::shows(shown, "报听")) << "the declared ting is paid";
    EXPECT_TRUE(journey::shows(shown, "加倍一次")) << "the doubling has its line";
    // With a base of 10, extras of 2 and one doubling this would be (10 + 2) * 2 = 24. The window
    // shows that figure, while the score paid is the same figure times the room rate.
    const int total = (result.m_nBaseTimes + result.m_nExtraTimes) * result.m_nMultiple;
    EXPECT_EQ(result.m_nWinScore, total * table::roomRate()) << "what the settlement totals is what is paid";
    EXPECT_TRUE(journey::shows(shown, std::to_string(total)));
    shot("two-settlement-" + sizeName() + ".png");
    continueToTheNextHand();
  }
};

// Pung, an exposed kong, a chow and a win on the opponent's discard.
TEST_F(TwoPlayerEventsJourneyTest, ClaimsAndAWinOnADiscard) {
  logIn();
  const Tiles mine = {1, 1, 5, 5, 5, 7, 8, 21, 21, 23, 23, 26, 27};
  const Tiles opponent = {2, 2, 3, 4, 4, 6, 6, 22, 24, 25, 26, 27, 9};
  stackHands(practice::stackedWall({mine, opponent}, 25, {1, 5, 9, 21}, {3}));
  sitDownAt(server());
  ASSERT_TRUE(dealt());
  discardByTaps(27);
  claimByTap("btnPeng", {"btnPeng"});
  ASSERT_TRUE(showsMelds(0, {1, 1, 1}));
  discardByTaps(26);
  // Three 5s in the hand allow a pung as well as a kong, so both buttons must be offered.
  claimByTap("btnGang", {"btnPeng", "btnGang"});
  ASSERT_TRUE(showsMelds(0, {1, 1, 1, 5, 5, 5, 5}));
  discardByTaps(25);
  claimByTap("btnEat", {"btnEat"});
  ASSERT_TRUE(showsMelds(0, {1, 1, 1, 5, 5, 5, 5, 7, 8, 9}));
  // Leaves 21 21 23 23 beside the three melds, so the opponent's 21 completes the hand.
  discardByTaps(3);
  answerTheDoubling("btnHuInDoubleHint");
  ASSERT_TRUE(settlementShown());
  const ERMJGAMERESULT& result = table()->balance()->twoPlayerResult();
  EXPECT_EQ(result.m_btResult, ERMJGAMERESULT::kWon);
  EXPECT_EQ(result.m_nWinChrId, me()->m_User.m_nChrId) << "my win on the opponent's discard";
  session->step(kTotalsMs);
  shot("two-ondiscard-" + sizeName() + ".png");
}

// One road at four sizes; 960x640 adds the 3:2 shape to 16:9, 16:10 and 4:3.
TEST_F(TwoPlayerEventsJourneyTest, TingAndDoublingAt1280x720) { playTingAndDoubling(1280, 720); }
TEST_F(TwoPlayerEventsJourneyTest, TingAndDoublingAt1280x800) { playTingAndDoubling(1280, 800); }
TEST_F(TwoPlayerEventsJourneyTest, TingAndDoublingAt960x640) { playTingAndDoubling(960, 640); }
TEST_F(TwoPlayerEventsJourneyTest, TingAndDoublingAt1024x768) { playTingAndDoubling(1024, 768); }

}  // namespace
