#pragma once

#include "Platform/core/Object.h"

// Stands in for the bag until it is built: how often it reloaded its item
// descriptions.
class WBag : public platform::Object {
 public:
  static WBag* singleton();
  void loadItemDesc() { ++descriptionLoads; }

  int descriptionLoads = 0;
};
