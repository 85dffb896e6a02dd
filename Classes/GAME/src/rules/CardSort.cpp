#include "GAME/rules/CardSort.h"

#include <functional>
#include <utility>

namespace {

bool rangeInside(const unsigned char* bytes, int n, int left, int right) {
  return bytes != nullptr && n > 0 && left >= 0 && right < n;
}

// Hoare partitioning with the middle byte as pivot; `before(a, b)` is the
// order wanted. The left part recurses, the right part continues the loop, so
// the depth stays with the smaller side on sorted input.
template <class Before>
void quickSort(unsigned char* bytes, int left, int right, Before before) {
  while (left < right) {
    const unsigned char pivot = bytes[(left + right) >> 1];
    int i = left;
    int j = right;
    while (i <= j) {
      while (before(bytes[i], pivot)) {
        ++i;
      }
      while (before(pivot, bytes[j])) {
        --j;
      }
      if (i <= j) {
        std::swap(bytes[i], bytes[j]);
        ++i;
        --j;
      }
    }
    if (left < j) {
      quickSort(bytes, left, j, before);
    }
    left = i;
  }
}

}  // namespace

void QuickSortB(unsigned char* bytes, int n, int left, int right) {
  if (!rangeInside(bytes, n, left, right)) {
    return;
  }
  quickSort(bytes, left, right, std::less<unsigned char>());
}

void QuickSortA(unsigned char* bytes, int n, int left, int right) {
  if (!rangeInside(bytes, n, left, right)) {
    return;
  }
  quickSort(bytes, left, right, std::greater<unsigned char>());
}

void sortCardB(unsigned char* bytes, int n) { QuickSortB(bytes, n, 0, n - 1); }

void sortCard(unsigned char* bytes, int n) { QuickSortA(bytes, n, 0, n - 1); }
