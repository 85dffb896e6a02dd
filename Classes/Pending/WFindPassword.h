#pragma once

#include "Platform/core/Object.h"

// Stands in for the find-password windows until they are built: how often
// the login window opened them, and whether one shows.
class WFindPassword : public platform::Object {
 public:
  static WFindPassword* singleton();

  void open() {
    ++opens;
    visible = true;
  }
  void close() { visible = false; }
  bool isVisible() const { return visible; }

  bool visible = false;
  int opens = 0;
};
