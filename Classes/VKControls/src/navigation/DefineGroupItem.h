#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "VKControls/navigation/DefineDirItem.h"
#include "VKControls/navigation/NavDirection.h"

// A group of items. A direction key that finds no neighbour on the focused
// item moves to the neighbouring group, which remembers its last focused item.
class DefineGroupItem {
 public:
  std::map<std::string, std::unique_ptr<DefineDirItem>> items;
  NavNames neighbourGroupNames;
  std::array<DefineGroupItem*, kNavDirectionCount> neighbourGroups{};
  std::string defaultItemName;
  DefineDirItem* defaultItem = nullptr;

  // Picks the default item when none is set yet: the named one, or the first
  // item in name order when no name was given.
  void chooseDefaultItem();
  // The control to focus in the neighbouring group of a direction
  // (0 left .. 3 down), or null.
  VControl* NavigateToGroup(int direction);
  // The group's item whose control is `control`, or null.
  DefineDirItem* findItemOf(const VControl* control) const;
  // The name under which `item` is stored; empty when it is not ours.
  std::string nameOf(const DefineDirItem* item) const;
};
