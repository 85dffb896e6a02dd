/*
 * Tests the large slot window that the shared layout owns, with the fixture acting as server,
 * clock and player. Chips build the bet under a maximum and a gold floor, start tests the bet
 * again and asks, and startLu delivers the result that takes the stake and sets the reels going.
 * Winnings are booked once, either by the timer that runs after the reels stop or by an earlier
 * reopening. Much of the checking is therefore on gold before and after closes, reopenings and
 * late timers.
 */
#include "Lobby/casino/WTiger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientCore/protocol/MiniGameMessages.h"
#include "Lobby/casino/CasinoTestSupport.h"
#include "Lobby/casino/PokerRanker.h"
#include "Lobby/casino/WMiniGameWnd.h"
#include "Platform/core/Random.h"
#include "ShopRewards/share/Share.h"
#include "VKControls/base/VSpriteEngine.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

namespace {

constexpr int kMax = 2000000;
constexpr int kMin = 5000;
// The amounts that chips 0 and 1 add to the bet.
constexpr int kChip0 = 5000;
constexpr int kChip1 = 50000;

class WTigerTest : public casinotest::CasinoTest {
 protected:
  void SetUp() override {
    CasinoTest::SetUp();
    CommonLayout::singleton()->showTiger();
    // The window belongs to the shared layout; the fixture only borrows the pointer.
    tiger = CommonLayout::singleton()->m_pTiger.get();
    ASSERT_NE(tiger, nullptr);
    Packets::SCTigerInitCall init;
    init.m_nMaxBet = kMax;
    init.m_nMinBet = kMin;
    init.m_nJackPotLevel = 1000000;
    for (int i = 0; i < 10; ++i) {
      init.m_adFactor[i] = i * 10;
      // Thresholds count in units of 10000: entry 0 is 5 and stands for a bet of 50000, entry 1 is
      // 10 and stands for 100000.
      init.m_adThreshold[i] = (i + 1) * 5;
      // Shares are fractions, 0.01 to 0.10, while the window shows them as percent.
      init.m_adShare[i] = 0.01 * (i + 1);
    }
    // Only the first prize line is filled, so the other nine test how empty lines are listed.
    std::snprintf(init.m_asPrizeLine[0], sizeof init.m_asPrizeLine[0], "%s", "1  阿强 同花顺 500000");
    tiger->initTiger(&init);
  }

  void chip(int index) { tiger->onBtnBetClicked(tiger->chip(index), {}); }
  void start() { tiger->onBtnStartClicked(tiger->startButton(), {}); }
  // Runs the reels and the game-over timer to the end.
  void finishSpin() {
    // The limit of 2000 frames, 66 seconds of test time, ends the loop even if the reels never
    // stop; the caller's checks then fail.
    for (int frame = 0; frame < 2000 && tiger->isRunning(); ++frame) {
      advance(33);
      tiger->updateCardsPos();
    }
    // Winnings are booked by a timer that follows the stop of the reels, so the spin is over only
    // once this delay has passed too.
    frameAfter(WTiger::kGameOverDelayMs + 10);
  }

  WTiger* tiger = nullptr;
};

TEST_F(WTigerTest, TheLimitsAndTablesReachTheWindow) {
  // The limits appear in short units: 5000 as 5K and 2000000 as 200W, where W counts ten
  // thousands.
  EXPECT_EQ(tiger->helpHint(1)->getCaption(), "押注说明:每注最少押5K手气,最大押200W手气。");
  EXPECT_EQ(tiger->rateLabel(3)->getCaption(), "30");
  ASSERT_EQ(tiger->rankingList()->getCount(), 10) << "an empty line still adds its row";
}

// Each case: the gold while the chips before the last are laid, the chips,
// then the gold for the last chip and that chip.
struct ChipCase {
  const char* name;
  std::vector<int> before;
  int goldAtLast;
  int last;
  // The bet expected after the last chip; 0 where that first chip was refused.
  int bet;
  // The text of the expected message box, empty when none may appear.
  std::string box;
};

// A chip must leave more than the floor of 100000: 1000000 - 50000 passes, but 105000 - 5000
// leaves exactly 100000 and is refused. Once a chip would pass the maximum, the bet is set to the
// maximum even with no gold at all.
TEST_F(WTigerTest, ChipsFollowTheLimitsAndTheGoldFloor) {
  const std::vector<ChipCase> cases = {
      {"a chip is taken while more than the floor remains", {}, 1000000, 1, kChip1, ""},
      {"past the maximum the bet becomes the maximum without a gold test", {2, 2, 2, 1}, 0, 2, kMax, ""},
      {"at the maximum a chip is refused",
       {2, 2, 2, 2},
       10000000,
       0,
       kMax,
       "最大押注为2000000，你的押注已经超过最大押注。"},
      {"gold below the stake", {}, 40000, 1, 0, "您当前手气不足,不能进行押注，请充值。"},
      {"exactly the floor would remain",
       {},
       100000 + kChip0,
       0,
       0,
       "本次游戏后你账户剩余手气少于100000，不能开始游戏，请充值。"},
  };
  for (const ChipCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Showing the window again sets the bet back to 0, so that no case inherits the stake of the
    // one before.
    tiger->show();
    // Plenty of gold for the chips that only prepare the case; the amount under test is set just
    // before the last chip.
    haveGold(10000000);
    for (int index : c.before) {
      chip(index);
    }
    haveGold(c.goldAtLast);
    chip(c.last);
    std::vector<std::string> boxes = boxTexts();
    EXPECT_EQ(boxes.empty() ? "" : boxes.front(), c.box);
    EXPECT_EQ(tiger->getBet(), c.bet);
    EXPECT_EQ(tiger->betLabel()->getCaption(), std::to_string(c.bet));
  }
}

// The two tests differ at the floor: a chip must leave more than 100000, while start is content
// with exactly 100000.
TEST_F(WTigerTest, StartTestsTheBetBeforeItAsks) {
  haveGold(1000000);
  start();
  EXPECT_TRUE(tiger->betHint()->isVisible()) << "no stake: only the hint";
  EXPECT_FALSE(tiger->isWaiting());
  EXPECT_TRUE(boxTexts().empty());
  // A start after which exactly the floor remains is allowed.
  haveGold(100000 + kChip1);
  chip(1);
  EXPECT_EQ(tiger->getBet(), 0) << "the chip itself is refused at the floor";
  boxTexts();
  // One more gold lets the chip through, 150001 - 50000 = 100001. It is taken away again before
  // the start, which then meets exactly the floor.
  haveGold(100000 + kChip1 + 1);
  chip(1);
  ASSERT_EQ(tiger->getBet(), kChip1);
  haveGold(100000 + kChip1);
  start();
  EXPECT_TRUE(tiger->isWaiting());
  EXPECT_FALSE(tiger->startButton()->isCanTouch()) << "one request a spin";
  EXPECT_FALSE(tiger->chip(0)->isEnabled());
}

TEST_F(WTigerTest, ASpinTakesTheStakeAndGameOverPaysItOnce) {
  platform::Random::seed(1);
  haveGold(1000000);
  chip(1);
  start();
  // Hands the result in directly, without a message. Both amounts are winnings: 950000 + 150000 +
  // 20 = 1100020.
  tiger->startLu(SlotHand::kThreeOfAKind, 150000, 20);
  EXPECT_EQ(gold(), 1000000 - kChip1) << "the stake leaves when the result arrives";
  EXPECT_TRUE(tiger->isStakeTaken());
  EXPECT_TRUE(tiger->isRunning());
  tiger->onBtnCloseClicked(nullptr, {});
  EXPECT_TRUE(tiger->isVisible()) << "running reels refuse the close";
  finishSpin();
  EXPECT_EQ(gold(), 1000000 - kChip1 + 150020);
  EXPECT_FALSE(tiger->isWaiting());
  EXPECT_TRUE(tiger->winOverlay()->isVisible());
  std::vector<std::uint8_t> middle;
  for (int i = 0; i < SlotReels::kReels; ++i) {
    middle.push_back(tiger->reels().middleCard(i));
  }
  EXPECT_EQ(pokerranker::rank(middle), SlotHand::kThreeOfAKind);
  frameAfter(5000);
  EXPECT_EQ(gold(), 1000000 - kChip1 + 150020) << "paid only once";
}

// The prize equals the stake, so the gold goes 1000000, 950000 and back to 1000000; a second
// payment would show as 1050000.
TEST_F(WTigerTest, ReopeningBeforeGameOverPaysTheWinningsOnce) {
  platform::Random::seed(2);
  haveGold(1000000);
  chip(1);
  start();
  tiger->startLu(SlotHand::kOnePair, kChip1, 0);
  // Repeats only the reel part of finishSpin, because that helper would also run the game-over
  // timer, and the window has to close before it fires.
  for (int frame = 0; frame < 2000 && tiger->isRunning(); ++frame) {
    advance(33);
    tiger->updateCardsPos();
  }
  tiger->onBtnCloseClicked(nullptr, {});
  ASSERT_FALSE(tiger->isVisible()) << "stopped reels let the window close";
  tiger->show();
  EXPECT_EQ(gold(), 1000000) << "the winnings came back at the reopening";
  frameAfter(WTiger::kGameOverDelayMs + 10);
  EXPECT_EQ(gold(), 1000000) << "the old timer pays nothing more";
  EXPECT_FALSE(tiger->winOverlay()->isVisible()) << "nor shows the old result over the new game";
}

// Closed and reopened while the answer was on its way: the late answer is
// for the old stake, and neither the new bet nor its winnings are booked.
TEST_F(WTigerTest, AnAnswerArrivingAfterAReopeningIsDropped) {
  haveGold(1000000);
  chip(1);
  start();
  ASSERT_TRUE(tiger->isWaiting());
  tiger->onBtnCloseClicked(nullptr, {});
  ASSERT_FALSE(tiger->isVisible()) << "a window that waits may close";
  tiger->show();
  // The new bet is 5000, so a late answer booked against it would lower the gold to 995000.
  chip(0);
  tiger->startLu(SlotHand::kOnePair, kChip1, 0);
  EXPECT_FALSE(tiger->isStakeTaken());
  EXPECT_FALSE(tiger->isRunning());
  EXPECT_EQ(gold(), 1000000);
  frameAfter(WTiger::kGameOverDelayMs + 10);
  EXPECT_EQ(gold(), 1000000) << "no winnings of a spin that was not drawn";
  EXPECT_TRUE(logged("no spin was awaited"));
}

// Type 12 has no entry, yet the amounts are the server's and must be booked: 1000000 - 50000 +
// 70000 = 1020000. Only the drawn hand and the title fall back.
TEST_F(WTigerTest, AWinTypeOutsideTheTableStillBooksTheAmounts) {
  platform::Random::seed(3);
  haveGold(1000000);
  chip(1);
  start();
  tiger->startLu(12, 70000, 0);
  // finalCards() gives a bare pointer, so the length of five has to be supplied here.
  std::vector<std::uint8_t> hand(tiger->hand().finalCards(), tiger->hand().finalCards() + 5);
  EXPECT_EQ(pokerranker::rank(hand), 0) << "a plain hand is drawn";
  finishSpin();
  EXPECT_EQ(gold(), 1000000 - kChip1 + 70000);
  EXPECT_TRUE(tiger->winOverlay()->isVisible());
  EXPECT_FALSE(tiger->winTypeImage()->isVisible()) << "no title for a type without one";
}

// An open help window takes the close for itself and the game stays up. A loss banner does not: it
// goes together with the window and its container.
TEST_F(WTigerTest, CloseHidesTheLayersInTurn) {
  tiger->onBtnHelpClicked(nullptr, {});
  EXPECT_TRUE(tiger->helpWindow()->isVisible());
  tiger->onBtnCloseClicked(nullptr, {});
  EXPECT_FALSE(tiger->helpWindow()->isVisible());
  EXPECT_TRUE(tiger->isVisible());
  // A loss banner and no side window: one close hides both.
  haveGold(1000000);
  chip(0);
  start();
  tiger->startLu(SlotHand::kNoWin, 0, 0);
  finishSpin();
  ASSERT_TRUE(tiger->lostImage()->isVisible());
  tiger->onBtnCloseClicked(nullptr, {});
  EXPECT_FALSE(tiger->lostImage()->isVisible());
  EXPECT_FALSE(tiger->isVisible());
  EXPECT_FALSE(CommonLayout::singleton()->m_pMiniGameWnd->isVisible()) << "the container follows";
}

TEST_F(WTigerTest, ShareGoesThroughTheSlotGamesSharePoint) {
  tiger->onBtnShareClick(nullptr, {});
  EXPECT_EQ(Share::singleton()->m_nSharePoint, 6);
  EXPECT_TRUE(Share::singleton()->chooser()->isVisible());
  // The chooser belongs to the shared singleton and would stay visible after this test.
  Share::singleton()->chooser()->setVisible(false);
}

// The bet is compared strictly: 50000 > 50000 fails, 50000 > 100000 is not needed, and the second
// entry's 0.02 is shown as 2. A reset brings bet and share back to 0.
TEST_F(WTigerTest, ThePoolShareFollowsTheThresholds) {
  haveGold(10000000);
  chip(1);
  // 50000 is not above the first threshold (5 x 10000); the second decides.
  EXPECT_FLOAT_EQ(tiger->getPoolShare(), 2.0f);
  EXPECT_EQ(tiger->shareLabel()->getCaption(), "2");
  tiger->onBtnResetClicked(nullptr, {});
  EXPECT_EQ(tiger->getBet(), 0);
  EXPECT_EQ(tiger->shareLabel()->getCaption(), "0");
}

}  // namespace

namespace {

// At 2000 ms the spinner is still hidden, at 2005 ms it shows. The state is brought up to date by
// visit(), so each step in time needs a draw before it is checked.
TEST_F(WTigerTest, TheSpinnerShowsOnlyWhileALateAnswerIsAwaited) {
  haveGold(1000000);
  chip(1);
  start();
  advance(2000);
  tiger->visit();
  EXPECT_FALSE(tiger->isSpinnerShown());
  advance(5);
  tiger->visit();
  EXPECT_TRUE(tiger->isSpinnerShown());
  tiger->startLu(SlotHand::kNoWin, 0, 0);
  tiger->visit();
  EXPECT_FALSE(tiger->isSpinnerShown()) << "the answer arrived";
}

TEST_F(WTigerTest, TheBetHintHidesAfterFiveSeconds) {
  start();
  ASSERT_TRUE(tiger->betHint()->isVisible());
  tiger->visit();
  // Just past the five seconds; the draw that follows is where the hint is expected to go.
  advance(5001);
  tiger->visit();
  EXPECT_FALSE(tiger->betHint()->isVisible());
}

}  // namespace
