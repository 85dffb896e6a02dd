#pragma once

#include <string>
#include <vector>

#include "Platform/core/Object.h"

// Stands in for the common message box until it is built: it keeps the
// texts it was asked to show, in order, and logs each.
class WMsgBox : public platform::Object {
 public:
  struct Shown {
    std::string text;
    bool ok = false;
    bool cancel = false;
  };

  void showMsg(const char* text, bool ok, bool cancel);
  std::vector<Shown> takeShown();

 private:
  std::vector<Shown> shown_;
};
