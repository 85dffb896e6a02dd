#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

// An independent judge of a five-card poker hand, written plainly from the
// rules of poker for the tests: cards are point * 16 + colour with points 0
// (the ace) to 12 (the king). Returns the hand's rank 0 (nothing) to 9
// (royal flush) in the slot game's numbering.
namespace pokerranker {

inline int rank(const std::vector<std::uint8_t>& cards) {
  if (cards.size() != 5) {
    return -1;
  }
  std::vector<int> points;
  std::map<int, int> countOf;
  bool oneColour = true;
  for (std::uint8_t card : cards) {
    points.push_back(card >> 4);
    countOf[card >> 4] += 1;
    oneColour = oneColour && (card & 15) == (cards[0] & 15);
  }
  std::sort(points.begin(), points.end());
  bool distinct = countOf.size() == 5;
  bool aceHigh = points == std::vector<int>{0, 9, 10, 11, 12};
  bool straight = distinct && (points[4] - points[0] == 4 || aceHigh);
  std::vector<int> counts;
  for (const auto& [point, count] : countOf) {
    counts.push_back(count);
  }
  std::sort(counts.rbegin(), counts.rend());
  if (oneColour && aceHigh) {
    return 9;
  }
  if (oneColour && straight) {
    return 8;
  }
  if (counts[0] == 4) {
    return 7;
  }
  if (counts[0] == 3 && counts[1] == 2) {
    return 6;
  }
  if (oneColour) {
    return 5;
  }
  if (straight) {
    return 4;
  }
  if (counts[0] == 3) {
    return 3;
  }
  if (counts[0] == 2 && counts[1] == 2) {
    return 2;
  }
  if (counts[0] == 2) {
    return 1;
  }
  return 0;
}

}  // namespace pokerranker
