#pragma once

#include <string>

// Stands in for the quick-pay offers until they are built: no offer is
// ever chosen.
struct QuickPayGoods {
  int priceFen = 0;
  std::string groupName;
  std::string picture;
};

class QuickPayment {
 public:
  static bool selQuickPayGoods(int point, int need, QuickPayGoods* goods) { return false; }
};
