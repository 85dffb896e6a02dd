#pragma once

#include <string>
#include <vector>

// Stands in for the table scene, the room list and the quick-pay service
// for the table's emotions, gifts and jackpot until they are built: what
// they would show, kept so that it can be looked at.
namespace pending {

struct SocialTable {
  bool emotionButtonEnabled = true;
  int roomMinimumGold = 0;
  std::vector<std::string> hints;
  std::vector<std::string> giftAnimations;
  bool topUpAvailable = false;
  int topUpPriceFen = 0;
  int topUpGold = 0;
  std::vector<std::string> quickPayBoxes;
};

SocialTable& socialTable();

}  // namespace pending
