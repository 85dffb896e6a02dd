/*
 * Finds a group by name; an unknown name adds no entry.
 */
#include "VKControls/navigation/DefineLayout.h"

DefineGroupItem* DefineLayout::getGroup(const std::string& name) const {
  auto found = groups.find(name);
  return found != groups.end() ? found->second.get() : nullptr;
}
