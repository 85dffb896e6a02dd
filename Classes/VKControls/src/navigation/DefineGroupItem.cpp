/*
 * Settles which control takes the focus when a direction key leads into a group. Linking the
 * layouts runs chooseDefaultItem on each group and fills neighbourGroups, and NavigateToGroup
 * follows those pointers afterwards. The default item and its name change together, so a later
 * entry starts from the last choice.
 */
#include "VKControls/navigation/DefineGroupItem.h"

#include "Platform/core/Log.h"
#include "VKControls/base/VControl.h"
#include "VKControls/navigation/FocusTarget.h"

void DefineGroupItem::chooseDefaultItem() {
  if (defaultItem != nullptr) {
    return;
  }
  if (!defaultItemName.empty()) {
    auto found = items.find(defaultItemName);
    // A given name that matches no item leaves the default null instead of taking the first item;
    // NavigateToGroup then has to search.
    defaultItem = found != items.end() ? found->second.get() : nullptr;
    return;
  }
  if (!items.empty()) {
    defaultItemName = items.begin()->first;
    defaultItem = items.begin()->second.get();
  }
}

VControl* DefineGroupItem::NavigateToGroup(int direction) {
  if (direction < 0 || direction >= kNavDirectionCount) {
    return nullptr;
  }
  DefineGroupItem* next = neighbourGroups[static_cast<std::size_t>(direction)];
  if (next == nullptr) {
    return nullptr;
  }
  if (next->defaultItem != nullptr && canTakeFocus(next->defaultItem->control.get())) {
    platform::Log::write("NavigateToGroup, %s", next->defaultItemName.c_str());
    return next->defaultItem->control.get();
  }
  // The search runs in name order, and the first control able to take the focus becomes the
  // group's new default, so the next entry tries it first.
  for (auto& [name, item] : next->items) {
    if (canTakeFocus(item->control.get())) {
      next->defaultItem = item.get();
      next->defaultItemName = name;
      platform::Log::write("NavigateToGroup, %s", name.c_str());
      return item->control.get();
    }
  }
  // Nothing there can take the focus: hand back the group's default all the
  // same, and the caller goes on past it in the same direction.
  platform::Log::write("NavigateToGroup, %s", defaultItemName.c_str());
  return next->defaultItem != nullptr ? next->defaultItem->control.get() : nullptr;
}

DefineDirItem* DefineGroupItem::findItemOf(const VControl* control) const {
  for (const auto& [name, item] : items) {
    if (item->control.get() == control) {
      return item.get();
    }
  }
  return nullptr;
}

std::string DefineGroupItem::nameOf(const DefineDirItem* item) const {
  for (const auto& [name, candidate] : items) {
    if (candidate.get() == item) {
      return name;
    }
  }
  return {};
}
