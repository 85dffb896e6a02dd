/*
 * Checks the drawing of slot hands: a win type goes in, five final cards come out, and pokerranker
 * judges them independently. It also covers the filler cards made from the rest of the deck and
 * the handing out of the final cards one at a time. Each test seeds the random generator first, so
 * a failure can be repeated.
 */
#include "Lobby/casino/SlotHand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "Lobby/casino/PokerRanker.h"
#include "Platform/core/Random.h"

namespace {

constexpr int kDraws = 400;

// Copies the cards, so the result stays as it was when the hand draws again.
std::vector<std::uint8_t> finalHand(const SlotHand& hand) {
  return std::vector<std::uint8_t>(hand.finalCards(), hand.finalCards() + SlotHand::kCards);
}

// Sorted upwards, so an ace, being point 0, comes first if there is one.
std::vector<int> pointsOf(const std::vector<std::uint8_t>& cards) {
  std::vector<int> points;
  for (std::uint8_t card : cards) {
    points.push_back(card >> 4);
  }
  std::sort(points.begin(), points.end());
  return points;
}

// Every win type, drawn many times, is exactly that poker hand: never a
// better one by accident, never five equal card bytes.
TEST(SlotHandTest, EveryWinTypeDrawsExactlyThatHand) {
  platform::Random::seed(7);
  SlotHand hand;
  for (int type = 0; type < SlotHand::kWinTypes; ++type) {
    for (int draw = 0; draw < kDraws; ++draw) {
      hand.createFinalCard(type);
      std::vector<std::uint8_t> cards = finalHand(hand);
      ASSERT_EQ(pokerranker::rank(cards), type) << "type " << type << " draw " << draw;
      EXPECT_EQ(std::set<std::uint8_t>(cards.begin(), cards.end()).size(), 5u) << "no card twice";
      EXPECT_EQ(hand.finalCardList().size(), 5u);
    }
  }
}

TEST(SlotHandTest, StraightsStayInsideTheirRanges) {
  platform::Random::seed(11);
  SlotHand hand;
  for (int draw = 0; draw < kDraws; ++draw) {
    hand.createFinalCard(SlotHand::kStraight);
    // The ranker would accept ace to five as a straight, since 4 - 0 is 4, so it has to be ruled
    // out separately. The ace may still end a straight as {0, 9, 10, 11, 12}.
    EXPECT_NE(pointsOf(finalHand(hand)), (std::vector<int>{0, 1, 2, 3, 4})) << "ace to five is never drawn";
    hand.createFinalCard(SlotHand::kStraightFlush);
    std::vector<int> points = pointsOf(finalHand(hand));
    EXPECT_NE(points.front(), 0) << "a straight flush never holds the ace";
  }
}

TEST(SlotHandTest, ATypeThatNamesNoHandDrawsAHandOfNoWin) {
  platform::Random::seed(3);
  SlotHand hand;
  // One below the range, one just past the highest rank 9, and one far outside.
  for (int type : {-1, 10, 77}) {
    hand.createFinalCard(type);
    EXPECT_EQ(pokerranker::rank(finalHand(hand)), 0) << type;
  }
}

TEST(SlotHandTest, FillersNeverRepeatAFinalCardOrEachOtherUntilTheDeckRunsOut) {
  platform::Random::seed(5);
  SlotHand hand;
  hand.createFinalCard(SlotHand::kFullHouse);
  hand.createResidueCards();
  // 52 cards less the five final ones.
  ASSERT_EQ(hand.residueCards().size(), 47u);
  std::vector<std::uint8_t> finals = finalHand(hand);
  // A spin recycles 90 fillers: the deck is built again on the way.
  for (int round = 0; round < 2; ++round) {
    // A new set for each round: 47 different cards empty the deck, and the second round starts on
    // that empty deck without another createResidueCards().
    std::set<std::uint8_t> seen;
    for (int i = 0; i < 47; ++i) {
      std::uint8_t card = hand.getRandCard();
      EXPECT_EQ(std::count(finals.begin(), finals.end(), card), 0);
      EXPECT_TRUE(seen.insert(card).second) << "a filler came twice before the deck ran out";
    }
    EXPECT_TRUE(hand.residueCards().empty());
  }
}

TEST(SlotHandTest, FinalCardsAreTakenOnceEach) {
  platform::Random::seed(9);
  SlotHand hand;
  hand.createFinalCard(SlotHand::kTwoPairs);
  std::multiset<std::uint8_t> taken;
  for (int i = 0; i < SlotHand::kCards; ++i) {
    taken.insert(hand.takeFinalCard());
  }
  std::vector<std::uint8_t> finals = finalHand(hand);
  // Compared as multisets, because the order of taking is free but a card taken twice must show.
  EXPECT_EQ(taken, std::multiset<std::uint8_t>(finals.begin(), finals.end()));
  EXPECT_EQ(hand.takeFinalCard(), SlotHand::kNoCard);
}

}  // namespace
