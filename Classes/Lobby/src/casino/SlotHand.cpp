/*
 * Deals five different cards that make the requested poker hand, then supplies filler cards from
 * the rest of the deck. createFinalCard fills the point and colour pools, lets drawPositions set
 * m_points and m_colours, and packs them through makeCards into m_finalCards and m_finalList.
 * takeFinalCard empties that list at random while m_finalCards stays whole, so the residue deck
 * can still leave out all five. createFinalCard does not touch the residue deck, so it has to be
 * cleared for each new hand.
 */
#include "Lobby/casino/SlotHand.h"

#include <algorithm>

#include "Platform/core/Log.h"
#include "Platform/core/Random.h"

namespace {

constexpr int kCardPointShift = 4;
constexpr int kAce = 0;
constexpr int kTen = 9;
constexpr int kKing = 12;
// A straight drawn for win type 4 starts at the two (1) to the ten (9).
constexpr int kStraightStarts = 9;
// A straight flush starts at the two to the nine, never reaching the ace.
constexpr int kStraightFlushStarts = 8;
constexpr int kStraightSpan = 4;

// The colour fills the low four bits: the king (12) of colour 3 is 12 * 16 + 3 = 195, the highest
// card, so kNoCard (255) never equals a real one.
std::uint8_t makeCard(int point, int colour) { return static_cast<std::uint8_t>((point << kCardPointShift) | colour); }

}  // namespace

int SlotHand::randomBelow(int n) {
  if (n <= 0) {
    return 0;
  }
  return platform::Random::next() % n;
}

void SlotHand::fillPointPool() {
  m_pointPool.clear();
  for (int point = 0; point < kPoints; ++point) {
    m_pointPool.push_back(point);
  }
}

void SlotHand::fillColourPool() {
  m_colourPool.clear();
  for (int colour = 0; colour < kColours; ++colour) {
    m_colourPool.push_back(colour);
  }
}

int SlotHand::getCardPointNonrepeate() {
  // Each draw takes its point out of the pool, so the points of one hand differ; an empty pool
  // falls back to a plain draw that may repeat.
  if (m_pointPool.empty()) {
    return randomBelow(kPoints);
  }
  auto at = m_pointPool.begin() + randomBelow(static_cast<int>(m_pointPool.size()));
  int point = *at;
  m_pointPool.erase(at);
  return point;
}

int SlotHand::getCardColorNonrepeate() {
  if (m_colourPool.empty()) {
    return randomBelow(kColours);
  }
  auto at = m_colourPool.begin() + randomBelow(static_cast<int>(m_colourPool.size()));
  int colour = *at;
  m_colourPool.erase(at);
  return colour;
}

void SlotHand::setFinalCardColor(bool oneColour, int from) {
  if (oneColour) {
    int colour = randomBelow(kColours);
    std::fill(std::begin(m_colours), std::end(m_colours), colour);
    return;
  }
  for (int i = std::max(from, 0); i < kCards; ++i) {
    m_colours[i] = randomBelow(kColours);
  }
  // The last card breaks a run of four of one colour, so that a hand that
  // must not be a flush never is.
  bool fourAlike = m_colours[0] == m_colours[1] && m_colours[1] == m_colours[2] && m_colours[2] == m_colours[3];
  // With four of colour 2 in front, a last 2 is drawn again until it differs. The first four do
  // not change here, so fourAlike needs no second look.
  while (fourAlike && m_colours[4] == m_colours[0]) {
    m_colours[4] = randomBelow(kColours);
  }
}

// Cards from `from` on take the point, each with a colour of its own.
void SlotHand::setPair(int from, int count, int point) {
  for (int i = from; i < from + count; ++i) {
    m_points[i] = point;
    m_colours[i] = getCardColorNonrepeate();
  }
}

void SlotHand::drawStraight(int first) {
  for (int i = 0; i < kCards; ++i) {
    m_points[i] = (first + i) % kPoints;
  }
}

void SlotHand::drawPositions(int winType) {
  switch (winType) {
    case kOnePair:
      setPair(0, 2, getCardPointNonrepeate());
      for (int i = 2; i < kCards; ++i) {
        m_points[i] = getCardPointNonrepeate();
      }
      // Colouring starts behind the pair; from 0 it could give both its cards one colour and so
      // deal the same card twice.
      setFinalCardColor(false, 2);
      break;
    case kTwoPairs:
      setPair(0, 2, getCardPointNonrepeate());
      fillColourPool();
      setPair(2, 2, getCardPointNonrepeate());
      m_points[4] = getCardPointNonrepeate();
      setFinalCardColor(false, 4);
      break;
    case kThreeOfAKind:
      setPair(0, 3, getCardPointNonrepeate());
      m_points[3] = getCardPointNonrepeate();
      m_points[4] = getCardPointNonrepeate();
      setFinalCardColor(false, 3);
      break;
    case kStraight:
      drawStraight(randomBelow(kStraightStarts) + 1);
      setFinalCardColor(false, 0);
      break;
    case kFlush:
      for (int& point : m_points) {
        point = getCardPointNonrepeate();
      }
      setFinalCardColor(true, 0);
      break;
    case kFullHouse:
      setPair(0, 2, getCardPointNonrepeate());
      // The three need a full pool: the pair has used two of the four colours, so the last of the
      // three would find the pool empty and could repeat a card.
      fillColourPool();
      setPair(2, 3, getCardPointNonrepeate());
      break;
    case kFourOfAKind:
      setPair(0, 4, getCardPointNonrepeate());
      m_points[4] = getCardPointNonrepeate();
      setFinalCardColor(false, 4);
      break;
    case kStraightFlush:
      drawStraight(randomBelow(kStraightFlushStarts) + 1);
      setFinalCardColor(true, 0);
      break;
    case kRoyalFlush:
      m_points[0] = kAce;
      for (int i = 1; i < kCards; ++i) {
        m_points[i] = kTen + i - 1;
      }
      setFinalCardColor(true, 0);
      break;
    default:
      for (int& point : m_points) {
        point = getCardPointNonrepeate();
      }
      setFinalCardColor(false, 0);
      break;
  }
}

// Only the points move; the colours keep their places. With five different points any pairing
// still gives five different cards.
void SlotHand::sortPoints() { std::sort(std::begin(m_points), std::end(m_points)); }

bool SlotHand::pointsFormStraight() {
  // Holds for five different sorted points only: 1, 1, 2, 3, 5 would pass as well. It also catches
  // ace to five (0 to 4), which type 4 never deals.
  if (m_points[kCards - 1] - m_points[0] == kStraightSpan) {
    return true;
  }
  return m_points[0] == kAce && m_points[1] == kTen && m_points[2] == kTen + 1 && m_points[3] == kTen + 2 &&
         m_points[4] == kKing;
}

void SlotHand::createFinalCard(int winType) {
  if (!isWinType(winType)) {
    // No hand belongs to such a type; show a plain one rather than stale
    // cards, while the amounts are booked as the server said.
    platform::Log::write("SlotHand: win type %d is not a hand; a hand of no win is shown", winType);
    winType = kNoWin;
  }
  bool redraw = true;
  while (redraw) {
    // Both pools are refilled on each pass. A pass takes five of 13 points, so a third one without
    // a refill would run dry and could deal a pair.
    fillPointPool();
    fillColourPool();
    drawPositions(winType);
    redraw = false;
    if (winType == kNoWin || winType == kFlush) {
      // Five different points: sorted, a straight is easy to see.
      sortPoints();
      redraw = pointsFormStraight();
    }
  }
  makeCards();
}

void SlotHand::makeCards() {
  m_finalList.clear();
  for (int i = 0; i < kCards; ++i) {
    m_finalCards[i] = makeCard(m_points[i], m_colours[i]);
    m_finalList.push_back(m_finalCards[i]);
  }
}

void SlotHand::createResidueCards() {
  for (int colour = 0; colour < kColours; ++colour) {
    for (int point = 0; point < kPoints; ++point) {
      std::uint8_t card = makeCard(point, colour);
      if (std::find(std::begin(m_finalCards), std::end(m_finalCards), card) == std::end(m_finalCards)) {
        m_residue.push_back(card);
      }
    }
  }
}

std::uint8_t SlotHand::getRandCard() {
  // The 52 - 5 = 47 fillers do not last a whole spin of SlotReels, which recycles 9 + 14 + 19 + 24
  // + 29 = 95 cards; after a rebuild, fillers can come up again.
  if (m_residue.empty()) {
    createResidueCards();
  }
  auto at = m_residue.begin() + randomBelow(static_cast<int>(m_residue.size()));
  std::uint8_t card = *at;
  m_residue.erase(at);
  return card;
}

std::uint8_t SlotHand::takeFinalCard() {
  if (m_finalList.empty()) {
    return kNoCard;
  }
  auto at = m_finalList.begin() + randomBelow(static_cast<int>(m_finalList.size()));
  std::uint8_t card = *at;
  m_finalList.erase(at);
  return card;
}
