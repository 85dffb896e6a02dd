#pragma once

#include <string>

// Stands in for the quick-pay box until it is built: it remembers what it
// was asked to show.
class WQuickPayMsgBox {
 public:
  static WQuickPayMsgBox* singleton() {
    static WQuickPayMsgBox box;
    return &box;
  }
  void showMsg(const std::string& title, const std::string& text, const std::string& picture) {
    lastTitle = title;
    ++shows;
  }
  std::string lastTitle;
  int shows = 0;
};
