// The control layer's navigation layouts: loading, registered controls and
// activation.
#include "Platform/core/Log.h"
#include "Platform/storage/FileUtils.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/navigation/NavigationFile.h"

using platform::Ref;

// A null name is read as an empty one. An unreadable file and an empty one both return false and
// leave the layouts already loaded untouched.
bool VUIManager::loadLayout(const char* file) {
  std::optional<std::string> content = platform::FileUtils::shared().readFile(file != nullptr ? file : "");
  if (!content || content->empty()) {
    platform::Log::write("navigation file %s cannot be read", file != nullptr ? file : "");
    return false;
  }
  return loadLayoutText(*content);
}

// The text is parsed into a separate map, and each layout is then moved into m_layouts under its
// name. Layouts whose names do not occur in the text stay as they were. True tells that the text
// was not empty, not that it held a layout.
bool VUIManager::loadLayoutText(std::string_view content) {
  if (content.empty()) {
    return false;
  }
  LayoutMap read;
  readNavigationLayouts(content, read);
  for (auto& [name, layout] : read) {
    // This check must come before the assignment below: m_pCurrentLayout is a plain pointer to a
    // layout owned by the map, and replacing the entry would leave it dangling.
    auto existing = m_layouts.find(name);
    if (existing != m_layouts.end() && existing->second.get() == m_pCurrentLayout) {
      // The active layout is being replaced: nothing is current until the
      // next activation.
      m_pCurrentLayout = nullptr;
    }
    m_layouts[name] = std::move(layout);
  }
  return true;
}

void VUIManager::RegisterControl(const std::string& name, VControl* control) { m_registered[name] = control; }

// Null stands both for a name that was not registered and for an entry whose held pointer is null.
VControl* VUIManager::getRegControl(const std::string& name) const {
  auto found = m_registered.find(name);
  return found != m_registered.end() ? found->second.get() : nullptr;
}

DefineLayout* VUIManager::getLayout(const std::string& name) const {
  auto found = m_layouts.find(name);
  return found != m_layouts.end() ? found->second.get() : nullptr;
}

DefineDirItem* VUIManager::getDirItem(const std::string& name, DefineGroupItem* group) const {
  if (group == nullptr) {
    return nullptr;
  }
  auto found = group->items.find(name);
  return found != group->items.end() ? found->second.get() : nullptr;
}

// Drops the focus, picks a layout, resolves its names to controls and then focuses one of them.
// Outside a scene nothing changes. On a later failure the focus and the current layout are already
// gone, while the two recorded names keep their values.
bool VUIManager::useLayout(const std::string& name) {
  if (!m_bInControl) {
    platform::Log::write("is not in this scene");
    return false;
  }
  platform::Log::write("Using Layout:%s", name.c_str());
  // Asking for the same name is only logged. The activation still runs in full, so controls
  // registered since the last one are picked up.
  if (name == m_sCurrentLayoutName) {
    platform::Log::write(" that is the same layout");
  }
  // FocusControl is cleared before onFocusOff, so the handler finds no focused control; the local
  // Ref holds the control through the call.
  if (Ref<VControl> focus = VControl::FocusControl.get()) {
    VControl::FocusControl.reset();
    focus->onFocusOff();
  }
  m_pCurrentLayout = nullptr;
  auto usable = [this](const std::string& wanted) -> DefineLayout* {
    DefineLayout* layout = getLayout(wanted);
    return layout != nullptr && !layout->groups.empty() ? layout : nullptr;
  };
  DefineLayout* layout = usable(name);
  // A layout without groups counts as missing, and "Main" then stands in. The name recorded at the
  // end is still the requested one.
  if (layout == nullptr) {
    layout = usable("Main");
  }
  if (layout == nullptr) {
    return false;
  }
  // Must run before chooseFocus, which reads the item controls filled in here.
  resolveLayout(*layout);
  m_pCurrentLayout = layout;
  Ref<VControl> focus = chooseFocus(*layout);
  // Resolved afresh at each activation: none when nothing can take it now.
  layout->focusControl = focus.get();
  if (focus) {
    focus->setFocus();
  }
  platform::Log::write("Used Layout:%s", name.c_str());
  m_sPreviousLayoutName = m_sCurrentLayoutName;
  m_sCurrentLayoutName = name;
  return true;
}

void VUIManager::resolveLayout(DefineLayout& layout) {
  // Every item's control is looked up before any neighbour is resolved, because a neighbour may
  // name a group that comes later in the map, and its default item must already have its control.
  for (auto& [groupName, group] : layout.groups) {
    for (auto& [name, item] : group->items) {
      item->control = getRegControl(name);
      if (!item->control) {
        platform::Log::write("Control not found:%s!", name.c_str());
      }
    }
  }
  for (auto& [groupName, group] : layout.groups) {
    for (auto& [name, item] : group->items) {
      resolveItem(layout, name, *item);
    }
  }
  layout.menuControl = layout.menuName.empty() ? nullptr : getRegControl(layout.menuName);
  layout.backControl = layout.backName.empty() ? nullptr : getRegControl(layout.backName);
}

void VUIManager::resolveItem(DefineLayout& layout, const std::string& name, DefineDirItem& item) {
  for (std::size_t i = 0; i < item.neighbourNames.size(); ++i) {
    const std::string& neighbour = item.neighbourNames[i];
    // The slot is emptied first so that a control from an earlier activation cannot remain. An
    // empty name means no neighbour and is not logged.
    item.neighbours[i] = nullptr;
    if (neighbour.empty()) {
      continue;
    }
    item.neighbours[i] = resolveNeighbour(layout, neighbour);
    if (!item.neighbours[i]) {
      platform::Log::write("%s dir[%zu]  not found:%s!", name.c_str(), i, neighbour.c_str());
    }
  }
}

// A control's name wins over a group's. A group leads to the control of its default item, chosen
// at this moment, which is null if that item's control was not registered.
VControl* VUIManager::resolveNeighbour(DefineLayout& layout, const std::string& neighbour) {
  if (VControl* control = getRegControl(neighbour)) {
    return control;
  }
  DefineGroupItem* group = layout.getGroup(neighbour);
  if (group == nullptr) {
    platform::Log::write("group name [%s] not found!", neighbour.c_str());
    return nullptr;
  }
  group->chooseDefaultItem();
  return group->defaultItem != nullptr ? group->defaultItem->control.get() : nullptr;
}

VControl* VUIManager::chooseFocus(DefineLayout& layout) const {
  if (DefineGroupItem* group = layout.getGroup(layout.defaultGroupName)) {
    if (group->defaultItem != nullptr) {
      return group->defaultItem->control.get();
    }
  }
  // Reached only when the default group is absent or has no default item; the first group whose
  // default item has a control then gives the focus.
  for (auto& [groupName, group] : layout.groups) {
    if (group->defaultItem != nullptr && group->defaultItem->control) {
      return group->defaultItem->control.get();
    }
  }
  return nullptr;
}
