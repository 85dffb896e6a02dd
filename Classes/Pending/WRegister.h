#pragma once

#include <string>

#include "Platform/core/Object.h"

// Stands in for the registration window until it is built: the region text
// the server choice reads, whether it shows, and the automatic registrations
// asked of it.
class WRegister : public platform::Object {
 public:
  // The registration window, or null before the login window first opened it.
  static WRegister* existing();
  static WRegister* open();

  void autoRegister() { ++autoRegisters; }
  bool isVisible() const { return visible; }
  void setVisible(bool shown) { visible = shown; }
  const std::string& regionText() const { return region; }

  std::string region;
  bool visible = false;
  int autoRegisters = 0;
};
