#pragma once

#include <map>
#include <memory>
#include <string>

#include "Platform/core/Ref.h"
#include "VKControls/navigation/DefineGroupItem.h"

class VControl;

// One named layout of a navigation file: its groups, the group that takes
// the first focus, and the controls the menu and back keys click.
class DefineLayout {
 public:
  std::string defaultGroupName;
  platform::Weak<VControl> focusControl;
  std::string menuName;
  platform::Weak<VControl> menuControl;
  std::string backName;
  platform::Weak<VControl> backControl;
  std::map<std::string, std::unique_ptr<DefineGroupItem>> groups;

  // The group of that name, or null.
  DefineGroupItem* getGroup(const std::string& name) const;
};

using LayoutMap = std::map<std::string, std::unique_ptr<DefineLayout>>;
