#pragma once

#include <string>

// One prize of the prize service's own list, as its list reply gives it.
struct EXCHANGEITEM {
  int id = 0;
  std::string name;
  int price = 0;  // in love points
  int stock = 0;  // prizes left; 0 or less cannot be ordered
  int iconId = 0;
  std::string desc;
};

// One earlier prize order, as the history reply gives it.
struct EXCHANGEHISTORY {
  std::string orderNo;
  std::string name;
  std::string time;
  std::string state;
};
