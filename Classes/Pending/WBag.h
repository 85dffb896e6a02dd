#pragma once

#include "Platform/core/Object.h"

// Stands in for the bag until it is built: how often it reloaded its item
// descriptions, and whether it is open.
class WBag : public platform::Object {
 public:
  static WBag* singleton();
  void loadItemDesc() { ++descriptionLoads; }
  bool isVisible() const { return visible; }
  void setVisible(bool shown) { visible = shown; }

  int descriptionLoads = 0;
  bool visible = false;
};
