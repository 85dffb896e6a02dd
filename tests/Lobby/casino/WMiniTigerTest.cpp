/*
 * Drives the small slot panel from both sides: the fixture plays the server by building the limit
 * and answer messages, and plays time by stepping frames. A spin runs from limits and start click
 * to answer, running reels, a short wait, the result panel and back to idle. The stake leaves the
 * gold when the answer arrives and the winnings come at game over, so the gold shows which step
 * was reached. The tests follow that path and then break it by refusing, reopening or no longer
 * drawing the panel.
 */
#include "Lobby/casino/WMiniTiger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientCore/protocol/MiniGameMessages.h"
#include "Lobby/casino/CasinoTestSupport.h"
#include "Lobby/casino/PokerRanker.h"
#include "Platform/core/Random.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

namespace {

constexpr int kMin = 1000;

class WMiniTigerTest : public casinotest::CasinoTest {
 protected:
  void SetUp() override {
    CasinoTest::SetUp();
    mini = WMiniTiger::create();
    // A fatal failure in SetUp keeps gtest from running the test body, so the tests use the
    // pointer without checking it again.
    ASSERT_NE(mini, nullptr);
    kept = mini;
    mini->show();
  }

  // Sends the stake limits; before this the bet is 0. The maximum of 100000 lies far above the
  // highest level, 10 x 1000, so it caps nothing here.
  void init() {
    Packets::SCTigerInitCall message;
    message.m_nMaxBet = 100000;
    message.m_nMinBet = kMin;
    mini->initTiger(&message);
  }
  void plus() { mini->onBtnBetClicked(mini->plusButton(), {}); }
  void minus() { mini->onBtnBetClicked(mini->minusButton(), {}); }
  // Code 0 starts the reels and pays both amounts at game over, code -5 refuses the spin and
  // carries the required remainder in extra, and code 1 starts nothing.
  void answer(int code, int type = 0, int win = 0, int extra = 0) {
    Packets::SCTigerCall message;
    message.m_nResult = code;
    message.m_nHandType = type;
    message.m_nPrize1 = win;
    message.m_nPrize2 = extra;
    mini->tigerCall(&message);
  }
  void runFrames(int count) {
    for (int i = 0; i < count; ++i) {
      frame();
    }
  }
  void frame() {
    advance(33);
    mini->updateCardsPos();
    mini->visit();
  }
  // Tests the condition after each frame, for at most 3000 frames of 33 ms, about 99 seconds of
  // test time. A state that is never reached thus fails the test instead of hanging it.
  template <class Done>
  bool runUntil(Done done) {
    for (int i = 0; i < 3000; ++i) {
      frame();
      if (done()) {
        return true;
      }
    }
    return false;
  }

  WMiniTiger* mini = nullptr;
  // Holds a reference for as long as the fixture lives; mini is the same panel as a plain pointer.
  platform::Ref<WMiniTiger> kept;
};

// The levels are 1, 2, 5 and 10 times the minimum. Four presses of plus give only three rises, and
// minus at level 0 stays there.
TEST_F(WMiniTigerTest, TheStakeLevelsStopAtBothEnds) {
  EXPECT_EQ(mini->getBet(), 0) << "no stake before the limits arrive";
  init();
  EXPECT_EQ(mini->getBet(), kMin);
  minus();
  EXPECT_EQ(mini->getStakeLevel(), 0);
  std::vector<int> bets;
  for (int i = 0; i < 4; ++i) {
    plus();
    bets.push_back(mini->getBet());
  }
  EXPECT_EQ(bets, (std::vector<int>{2 * kMin, 5 * kMin, 10 * kMin, 10 * kMin}));
  EXPECT_EQ(mini->betLabel()->getCaption(), std::to_string(10 * kMin));
}

TEST_F(WMiniTigerTest, ASpinRunsToAResultThatHidesItselfAndTheCloseWaits) {
  // A fixed seed makes the drawn cards the same on each run.
  platform::Random::seed(8);
  init();
  haveGold(5000);
  mini->onBtnStartClicked(nullptr, {});
  ASSERT_TRUE(mini->isWaiting());
  EXPECT_FALSE(mini->plusButton()->isEnabled());
  answer(0, SlotHand::kFullHouse, 10000, 0);
  EXPECT_EQ(gold(), 4000);
  EXPECT_EQ(mini->getRunState(), WMiniTiger::kReelsRunning);
  EXPECT_FALSE(mini->hide()) << "running reels keep the panel open";
  // Waits for the reels to leave the running state, not for the pending one, so that a wrong next
  // state is caught by the assertion below and not by a timeout.
  ASSERT_TRUE(runUntil([&] { return mini->getRunState() != WMiniTiger::kReelsRunning; }));
  ASSERT_EQ(mini->getRunState(), WMiniTiger::kResultPending);
  EXPECT_FALSE(mini->hide()) << "the second before the result keeps the panel open";
  EXPECT_EQ(gold(), 4000);
  // The middle row is the hand the player reads, so it has to rank as the type the answer named.
  std::vector<std::uint8_t> middle;
  for (int i = 0; i < SlotReels::kReels; ++i) {
    middle.push_back(mini->reels().middleCard(i));
  }
  EXPECT_EQ(pokerranker::rank(middle), SlotHand::kFullHouse);
  ASSERT_TRUE(runUntil([&] { return mini->resultPanel()->isVisible(); }));
  EXPECT_EQ(gold(), 14000) << "the winnings arrive at game over";
  EXPECT_EQ(mini->winNumber()->getCaption(), "10000");
  EXPECT_FALSE(mini->lostImage()->isVisible());
  EXPECT_FALSE(mini->hide()) << "the result panel keeps the panel open";
  // 100 frames are 3.3 seconds, enough for the result panel to hide by itself and free the
  // buttons.
  runFrames(100);
  EXPECT_FALSE(mini->resultPanel()->isVisible());
  EXPECT_EQ(mini->getRunState(), WMiniTiger::kIdle);
  EXPECT_TRUE(mini->plusButton()->isEnabled());
  EXPECT_TRUE(mini->hide());
  EXPECT_EQ(gold(), 14000);
}

// 500 gold does not cover the stake of 1000, so the panel refuses without asking. With 5000 the
// request goes out and the server refuses it; no stake is taken then.
TEST_F(WMiniTigerTest, TooLittleGoldIsRefusedBeforeAndByTheServer) {
  init();
  haveGold(500);
  mini->onBtnStartClicked(nullptr, {});
  EXPECT_FALSE(mini->isWaiting());
  std::vector<std::string> boxes = boxTexts();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.front(), "您当前手气不足,不能进行押注，请充值。");
  haveGold(5000);
  mini->onBtnStartClicked(nullptr, {});
  answer(-5, 0, 0, 30000);
  // Reading the boxes also empties the record, so front() is now the second refusal.
  boxes = boxTexts();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.front(), "本次押注后您账户剩余手气少于30000，不能押注。");
  EXPECT_FALSE(mini->isWaiting()) << "a refusal frees the panel";
  EXPECT_TRUE(mini->plusButton()->isEnabled());
  EXPECT_EQ(gold(), 5000);
}

// The panel closed and reopened before its answer: the late answer belongs
// to a spin of the old bet, and is not booked against the new one.
TEST_F(WMiniTigerTest, AnAnswerArrivingAfterAReopeningIsDropped) {
  init();
  haveGold(50000);
  mini->onBtnStartClicked(nullptr, {});
  ASSERT_TRUE(mini->isWaiting());
  ASSERT_TRUE(mini->hide()) << "a panel that waits may close";
  mini->show();
  init();
  // Raises the new bet to 2000 while the late answer belongs to a stake of 1000. Booking it now
  // would show as 48000.
  plus();
  answer(0, SlotHand::kOnePair, 3000);
  EXPECT_FALSE(mini->isStakeTaken());
  EXPECT_EQ(mini->getRunState(), WMiniTiger::kIdle);
  EXPECT_EQ(gold(), 50000) << "no stake of the new bet left the shown gold";
  EXPECT_TRUE(logged("no spin was awaited"));
}

// The table stops drawing the panel (the scene changes) between the result
// and game over: the spin ends there, stake and winnings booked once.
TEST_F(WMiniTigerTest, TheTablesClosingEndsASpinInPlayOnce) {
  platform::Random::seed(4);
  init();
  haveGold(50000);
  mini->onBtnStartClicked(nullptr, {});
  answer(0, SlotHand::kTwoPairs, 6000, 500);
  ASSERT_EQ(gold(), 50000 - kMin);
  // Called while the reels still run: the rest of the spin is settled at once, 49000 + 6000 + 500
  // = 55500.
  WMiniTiger::finishWhenUnseen(mini);
  EXPECT_EQ(gold(), 50000 - kMin + 6500);
  EXPECT_FALSE(mini->isWaiting());
  EXPECT_EQ(mini->getRunState(), WMiniTiger::kIdle);
  // 200 frames, 6.6 seconds, give a leftover timer the time to pay a second time if one were still
  // active.
  runFrames(200);
  EXPECT_EQ(gold(), 50000 - kMin + 6500) << "the panel's own game over pays nothing more";
  mini->show();
  EXPECT_EQ(gold(), 50000 - kMin + 6500) << "nor does the reopening";
  EXPECT_TRUE(mini->startButton()->isCanTouch());
}

TEST_F(WMiniTigerTest, APoolAnswerOnlyRefreshesThePool) {
  mini->updateLotteryPoolGold(1234567);
  answer(1);
  EXPECT_EQ(mini->poolLabel()->getCaption(), "彩池:1,234,567");
  EXPECT_EQ(mini->getRunState(), WMiniTiger::kIdle);
}

// The reels keep their own origin in the layout, so it has to shift by the same (+40, -10) as the
// back window.
TEST_F(WMiniTigerTest, MovingTheBackMovesTheReelsWithIt) {
  platform::Point before = mini->reels().layout().rollOrigin;
  platform::Point back = mini->backWindow()->getPosition();
  mini->setBackPosition(platform::Point{back.x + 40, back.y - 10});
  EXPECT_FLOAT_EQ(mini->reels().layout().rollOrigin.x, before.x + 40);
  EXPECT_FLOAT_EQ(mini->reels().layout().rollOrigin.y, before.y - 10);
}

TEST_F(WMiniTigerTest, TheHelpShowsWhileItsButtonIsHeldWithAWiderHitArea) {
  mini->onBtnHelpTouchBegan(nullptr, {});
  EXPECT_TRUE(mini->helpWindow()->isVisible());
  // The two points bracket the edge of the hit area: x = -14 still hits and x = -16 misses.
  EXPECT_TRUE(mini->helpButton()->isInRange(platform::Point{-14, -19}));
  EXPECT_FALSE(mini->helpButton()->isInRange(platform::Point{-16, 0}));
  mini->onBtnHelpTouchEnd(nullptr, {});
  EXPECT_FALSE(mini->helpWindow()->isVisible());
}

}  // namespace
