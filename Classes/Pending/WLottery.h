#pragma once

#include <cstdint>

// Stands in for the card lottery until it is built: it keeps the lottery
// card it was handed and counts how often it was asked to open
// (CommonLayout::showLottery's work).
class WLottery {
 public:
  static WLottery* shared() {
    static WLottery lottery;
    return &lottery;
  }
  void setCardGuid(std::int64_t guid) { m_nCardGuid = guid; }
  void show() { ++shows; }

  std::int64_t m_nCardGuid = 0;
  int shows = 0;
};
