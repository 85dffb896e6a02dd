#pragma once

#include <string>

#include "VKControls/windows/VWindow.h"

// Stands in for the match waiting panel until it is built: a hidden window
// that keeps the texts it is given.
class WMatchWaiting : public VWindow {
 public:
  static WMatchWaiting* create() { return platform::createAutoreleased<WMatchWaiting>(); }
  void setMacthTime(const std::string& text) { time = text; }
  void setMacthName(const std::string& text) { name = text; }
  void setMacthRule(const std::string& text) { rule = text; }
  void setMacthIntegral(const std::string& text) { integral = text; }
  void setMacthRank(const std::string& text) { rank = text; }

  std::string time;
  std::string name;
  std::string rule;
  std::string integral;
  std::string rank;
};
