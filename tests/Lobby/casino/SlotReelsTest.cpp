/*
 * Simulates spins of the five reels frame by frame, without a window, and checks where the cards
 * come to rest. SlotHand supplies both the fillers that roll past and the final hand that must end
 * in the middle row. A spin needs a layout, a reset, the final hand, the fillers and then start(),
 * after which step() is called with growing times until the reels stop.
 */
#include "Lobby/casino/SlotReels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Lobby/casino/PokerRanker.h"
#include "Lobby/casino/SlotHand.h"
#include "Platform/core/Random.h"

namespace {

// A layout that can stop. Cards move towards smaller y and the start line at 74 lies 91 below the
// roll's origin at 165. The middle row rests one interval higher, at 194, inside the visible strip
// from 165 to 334.
SlotReels::Layout lobbyLayout() {
  SlotReels::Layout layout;
  layout.cardStart = {44, 74};
  layout.horzInterval = 90;
  layout.vertInterval = 120;
  layout.speed = 1800;
  layout.rollOrigin = {34, 165};
  layout.rollSize = {460, 169};
  return layout;
}

// Runs frames of the given length until the reels stop; the order in which
// reels came to rest.
std::vector<int> runToStop(SlotReels& reels, SlotHand& hand, unsigned frameMs, unsigned& now) {
  std::vector<int> order;
  int resting = 0;
  // The frame limit ends the loop if the reels never stop.
  for (int frame = 0; frame < 100000 && reels.isRunning(); ++frame) {
    now += frameMs;
    reels.step(now, hand);
    // A loop and not a single test, because one long frame can bring several reels to rest.
    while (resting < reels.firstRunningReel()) {
      order.push_back(resting++);
    }
  }
  return order;
}

class SlotReelsTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(SlotReelsTest, ReelsStopInOrderOnTheFinalHandInTheMiddleRow) {
  platform::Random::seed(21);
  SlotHand hand;
  SlotReels reels;
  reels.setLayout(lobbyLayout());
  ASSERT_TRUE(reels.layoutCanStop());
  hand.createFinalCard(SlotHand::kNoWin);
  // The reels are first filled from a no-win hand, and the hand to win is drawn afterwards. The
  // fillers must then be cleared and made again, or they could hold cards of the new final hand.
  reels.reset(hand);
  hand.createFinalCard(SlotHand::kFourOfAKind);
  hand.clearResidueCards();
  hand.createResidueCards();
  std::vector<std::uint8_t> finals(hand.finalCards(), hand.finalCards() + SlotHand::kCards);
  unsigned now = 1000;
  reels.start(now);
  std::vector<int> order = runToStop(reels, hand, GetParam(), now);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
  std::vector<std::uint8_t> middle;
  for (int i = 0; i < SlotReels::kReels; ++i) {
    const SlotReels::Reel& reel = reels.reel(i);
    // The counters are 9, 14, 19, 24 and 29, together 95: five final cards and 90 fillers.
    EXPECT_EQ(reel.counter, 9 + 5 * i) << "reel " << i << " recycles 5i + 9 cards";
    EXPECT_FLOAT_EQ(reel.cards[reel.bottom].pos.y, 74) << "the last step ends exactly on the start line";
    ASSERT_GE(reel.finalIndex, 0);
    EXPECT_FLOAT_EQ(reel.cards[reel.finalIndex].pos.y, 74 + 120);
    middle.push_back(reels.middleCard(i));
  }
  EXPECT_EQ(pokerranker::rank(middle), SlotHand::kFourOfAKind);
  // Which reel gets which final card is left open, so both sides are sorted before comparing.
  std::sort(middle.begin(), middle.end());
  std::sort(finals.begin(), finals.end());
  EXPECT_EQ(middle, finals) << "each reel shows one final card";
}

// A thirtieth of a second, and frames long enough to cross several cards.
INSTANTIATE_TEST_SUITE_P(FrameLengths, SlotReelsTest, ::testing::Values(33u, 250u, 2000u));

TEST(SlotReelsLayoutTest, ALayoutThatCannotStopEndsTheSpinAtOnceOnTheFinalHand) {
  platform::Random::seed(2);
  SlotHand hand;
  SlotReels reels;
  using Break = void (*)(SlotReels::Layout&);
  // Each change spoils one value of a good layout: no card interval, a start line level with the
  // roll's origin, one 200 below it and so further than the interval of 120, and no speed.
  for (Break broken : std::vector<Break>{[](SlotReels::Layout& l) { l.vertInterval = 0; },
                                         [](SlotReels::Layout& l) { l.cardStart.y = l.rollOrigin.y; },
                                         [](SlotReels::Layout& l) { l.cardStart.y = l.rollOrigin.y - 200; },
                                         [](SlotReels::Layout& l) { l.speed = 0; }}) {
    SlotReels::Layout layout = lobbyLayout();
    broken(layout);
    reels.setLayout(layout);
    EXPECT_FALSE(reels.layoutCanStop());
    hand.createFinalCard(SlotHand::kFlush);
    reels.reset(hand);
    hand.createResidueCards();
    reels.start(0);
    // With such a layout the first step has to finish the spin, as waiting for the cards to arrive
    // would never end.
    EXPECT_TRUE(reels.step(33, hand)) << "the spin ends";
    EXPECT_FALSE(reels.isRunning());
    std::vector<std::uint8_t> middle;
    for (int i = 0; i < SlotReels::kReels; ++i) {
      middle.push_back(reels.reel(i).cards[1].card);
    }
    EXPECT_EQ(pokerranker::rank(middle), SlotHand::kFlush);
  }
}

TEST(SlotReelsLayoutTest, TheLastReelKeepsFullSpeedUntilItsLastStretch) {
  platform::Random::seed(4);
  SlotHand hand;
  SlotReels reels;
  reels.setLayout(lobbyLayout());
  hand.createFinalCard(SlotHand::kNoWin);
  reels.reset(hand);
  hand.createResidueCards();
  reels.start(0);
  float before = reels.reel(4).cards[2].pos.y;
  reels.step(50, hand);
  // 50 ms at 1800 points a second is 90 points, less than one card interval. Reel 4 has the
  // longest way to go, so it is not slowing down yet.
  EXPECT_FLOAT_EQ(before - reels.reel(4).cards[2].pos.y, 90) << "1800 points a second";
}

}  // namespace
