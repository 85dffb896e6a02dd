/*
 * Packs and unpacks playing-card bytes and groups cards by how often their point occurs.
 * sortCardC() counts the points once, then fills the array from the front, with gatherPoint()
 * returning where the next block starts.
 */
#include "GAME/rules/Cards.h"

#include <utility>

namespace {

constexpr unsigned kPointShift = 4;
constexpr unsigned char kSuitMask = 0x0F;
constexpr int kPointCount = 16;
constexpr int kMostOfOnePoint = 4;

// Swaps every card of that point found from `next` on to the front block.
int gatherPoint(unsigned char* cards, int n, int next, unsigned char point) {
  for (int k = next; k < n; ++k) {
    if (getCardPoint(cards[k]) == point) {
      std::swap(cards[next], cards[k]);
      ++next;
    }
  }
  return next;
}

}  // namespace

unsigned char makeCard(unsigned char point, CARDCOLOR suit) {
  return static_cast<unsigned char>((point << kPointShift) + suit);
}

unsigned char getCardPoint(unsigned char card) { return card >> kPointShift; }

unsigned char getCardColor(unsigned char card) { return card & kSuitMask; }

void sortCardC(unsigned char* cards, int n) {
  if (cards == nullptr || n <= 0) {
    return;
  }
  int counts[kPointCount] = {};
  for (int k = 0; k < n; ++k) {
    ++counts[getCardPoint(cards[k])];
  }
  int next = 0;
  // Points 3, 9, 3, 12 give the pair first and then the singles by falling point: 3, 3, 12, 9.
  for (int times = kMostOfOnePoint; times >= 1; --times) {
    for (int point = kPointCount - 1; point >= 1; --point) {
      if (counts[point] == times) {
        next = gatherPoint(cards, n, next, static_cast<unsigned char>(point));
      }
    }
  }
}
