/*
 * Counts a copied hand per tile value and answers four independent start-hand questions from it.
 * setCards() has to run first, since the tests read only the sorted tiles and the counts it
 * leaves. An empty hand passes the two tests that look for something missing, so isFirstHu() then
 * gives 2.
 */
#include "GAME/rules/CardParser.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "GAME/rules/CardSort.h"
#include "GAME/rules/Tiles.h"

namespace {

constexpr int kLastTileSlot = CardChecker::kTileSlots - 1;
constexpr int kSuits = 3;
constexpr int kQuad = 4;
constexpr int kTriplet = 3;

}  // namespace

void CardParser::setCards(const unsigned char* cards, int n) {
  std::memset(m_btCardCount, 0, sizeof(m_btCardCount));
  m_nCardCount = 0;
  const int wanted = cards == nullptr ? 0 : std::clamp(n, 0, kMaxCards);
  for (int i = 0; i < wanted; ++i) {
    // The write index moves only for kept tiles, so a skipped byte leaves no gap.
    if (cards[i] != kNoTile && cards[i] <= kLastTileSlot) {
      m_btCards[m_nCardCount++] = cards[i];
    }
  }
  sortCardB(m_btCards, m_nCardCount);
  for (int i = 0; i < m_nCardCount; ++i) {
    ++m_btCardCount[m_btCards[i]];
  }
}

bool CardParser::isSiXi() const {
  return std::any_of(std::begin(m_btCardCount), std::end(m_btCardCount),
                     [](unsigned char count) { return count == kQuad; });
}

bool CardParser::isBanbanHu() const {
  for (int i = 0; i < m_nCardCount; ++i) {
    const int point = getMJPoint(m_btCards[i]);
    if (point == 2 || point == 5 || point == 8) {
      return false;
    }
  }
  return true;
}

bool CardParser::isQueYiSe() const {
  bool present[kSuits] = {};
  for (int i = 0; i < m_nCardCount; ++i) {
    const int suit = getMJColor(m_btCards[i]);
    // Tiles 30 to 40 give suit 3 or 4, which would index past the array.
    if (suit < kSuits) {
      present[suit] = true;
    }
  }
  return !present[0] || !present[1] || !present[2];
}

bool CardParser::is66Shun() {
  int found = 0;
  for (int tile = 1; tile <= kLastTileSlot && found < 2; ++tile) {
    // Exactly three: a tile held four times is no triplet here. A single triplet still overwrites
    // the first slot, so m_bt66Shun means something only after true.
    if (m_btCardCount[tile] == kTriplet) {
      m_bt66Shun[found++] = static_cast<unsigned char>(tile);
    }
  }
  return found == 2;
}

int CardParser::isFirstHu() {
  int holds = 0;
  holds += isSiXi() ? 1 : 0;
  holds += isBanbanHu() ? 1 : 0;
  holds += isQueYiSe() ? 1 : 0;
  holds += is66Shun() ? 1 : 0;
  return holds;
}

int CardParser::CanOut() const { return 0; }
