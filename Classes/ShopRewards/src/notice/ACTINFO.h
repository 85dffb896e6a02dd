#pragma once

#include <string>

// One activity of the service's list.
struct ACTINFO {
  enum Status : int { kOpen = 1, kOver = 2 };
  enum Op : int { kOpenInBrowser = 0 };

  int id = 0;
  std::string title;
  std::string tdate;
  std::string desc;
  int op = 0;
  std::string pic;
  int status = 0;
  std::string url;
  int isbest = 0;
};
