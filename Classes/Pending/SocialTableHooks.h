#pragma once

#include <string>
#include <vector>

// Stands in for the quick-pay service of the table's gifts until it is
// built: the goods it would offer and the boxes it would show.
namespace pending {

struct SocialTable {
  bool topUpAvailable = false;
  int topUpPriceFen = 0;
  int topUpGold = 0;
  std::vector<std::string> quickPayBoxes;
};

SocialTable& socialTable();

}  // namespace pending
