#pragma once

#include <string>
#include <vector>

#include "Platform/core/Object.h"

// Stands in for the lobby's scrolling banner until it is built: it keeps
// the texts handed to it, in order, and ignores empty ones.
class WMsgBanner : public platform::Object {
 public:
  static WMsgBanner* singleton() {
    static WMsgBanner* banner = new WMsgBanner();
    return banner;
  }
  void addMsg(const std::string& text) {
    if (!text.empty()) {
      messages.push_back(text);
    }
  }
  std::vector<std::string> messages;
};
