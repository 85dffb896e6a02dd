#pragma once

#include <vector>

// Stands in for the seven-day login gift until it is built: its gift list,
// today's day, whether today's gift is picked and whether the list arrived,
// and how often it was asked to show.
class WLoginGift {
 public:
  struct GOODS {
    int goldtype = 0;
    int num = 0;
  };

  static WLoginGift* shared() {
    static WLoginGift gift;
    return &gift;
  }
  void show() { ++shows; }

  std::vector<GOODS> m_vGoods;
  int m_nDay = 0;
  bool m_bPickedToday = false;
  bool m_bGoodsLoaded = false;
  int shows = 0;
};
