#pragma once

#include <map>
#include <string>

#include "Platform/core/Object.h"

// Stands in for the bag until it is built: how often it reloaded its item
// descriptions, and whether it is open.
class WBag : public platform::Object {
 public:
  static WBag* singleton();
  void loadItemDesc() { ++descriptionLoads; }
  bool isVisible() const { return visible; }
  void setVisible(bool shown) { visible = shown; }

  // Whether the bag holds that many of the named item.
  bool haveItem(const std::string& name, int amount) const {
    auto found = items.find(name);
    return found != items.end() && found->second >= amount;
  }

  std::map<std::string, int> items;
  int descriptionLoads = 0;
  bool visible = false;
};
