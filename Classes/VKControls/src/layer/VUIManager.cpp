/*
 * Passes touches and keys from the platform to a scene's controls and looks after their order,
 * running state and drawing. The controls live in m_controls and are not added as child nodes
 * here, so entering, leaving, visiting and colouring are handed on explicitly. A touch is claimed
 * when it begins, and the selected control then gets first call on what follows. Keys try the
 * focus control and current layout first, then the window's callbacks, then the scene's. Walks
 * that run control handlers go over a snapshot, because a handler may change the list.
 */
#include "VKControls/layer/VUIManager.h"

#include <algorithm>

#include "Platform/core/Log.h"
#include "Platform/scene/Director.h"
#include "Platform/storage/FileUtils.h"
#include "VKControls/navigation/FocusTarget.h"
#include "VKControls/navigation/NavigationFile.h"
#include "VKControls/widgets/VKTextFieldTTF.h"
#include "VKControls/windows/VPopupWnd.h"

using platform::Point;
using platform::Ref;

namespace {

// Held weakly, so being in control does not keep a layer alive.
platform::Weak<VUIManager> g_inControl;

// Relies on the direction codes being consecutive, from left to down. directionOf turns them into
// indexes for the neighbour arrays, 0 for left up to 3 for down.
bool isDirectionKey(int key) { return key >= VKEY_LEFT && key <= VKEY_DOWN; }

int directionOf(int key) { return key - VKEY_LEFT; }

bool takesInput(const VControl* control) { return control->isVisible() && control->isEnabled(); }

}  // namespace

VUIManager* VUIManager::create() { return platform::createAutoreleased<VUIManager>(); }

VUIManager::VUIManager() = default;

VUIManager::~VUIManager() {
  unscheduleUpdate();
  m_controls.clear();
  ClearRegControls();
}

bool VUIManager::init() {
  // With the layer at the origin, top-level controls can take touch locations unconverted.
  setPosition(Point{0, 0});
  setAnchorPoint(Point{0, 0});
  setContentSize(platform::Director::shared().designSize());
  scheduleUpdate();
  return true;
}

// --- controls ------------------------------------------------------------------

void VUIManager::addControl(VControl* control) {
  if (control == nullptr) {
    platform::Log::write("VUIManager::addControl: no control");
    return;
  }
  m_controls.add(control);
  // A running layer has to enter the control itself; otherwise onEnter does it later. The second
  // test avoids entering a control twice.
  if (isRunning() && !control->isRunning()) {
    control->onEnter();
  }
}

void VUIManager::delControl(VControl* control) {
  if (control == nullptr || !m_controls.contains(control)) {
    return;
  }
  // The list may hold the last reference, and the control is still needed for onExit after its
  // removal.
  Ref<VControl> keep(control);
  m_controls.remove(control);
  if (control->isRunning()) {
    control->onExit();
  }
}

bool VUIManager::hasControl(const VControl* control) const {
  return control != nullptr && m_controls.contains(control);
}

void VUIManager::bringToFront(VControl* control) {
  if (control == nullptr) {
    return;
  }
  Ref<VControl> keep(control);
  Ref<VControl> modal = VControl::getModalWindow();
  // The modal window is taken out and put back last. With base, modal, A in the list, raising A
  // gives base, A, modal.
  bool modalHere = modal && modal.get() != control && hasControl(modal);
  bool wasHere = hasControl(control);
  if (modalHere) {
    m_controls.remove(modal);
  }
  m_controls.remove(control);
  // A control that was listed is only moved; a newcomer goes through addControl so that it is
  // entered when the layer runs.
  if (wasHere) {
    m_controls.add(control);
  } else {
    addControl(control);
  }
  // The modal window stays on top, listed once.
  if (modalHere) {
    m_controls.add(modal);
  }
}

void VUIManager::sendToBack(VControl* control) {
  if (control == nullptr) {
    return;
  }
  Ref<VControl> keep(control);
  bool wasHere = m_controls.remove(control);
  // Index 0 is the place that closeAllPopWnd and showTopWnd pass over, so a pop-up sent here is
  // ignored by both.
  m_controls.insert(0, control);
  if (!wasHere && isRunning() && !control->isRunning()) {
    control->onEnter();
  }
}

VControl* VUIManager::getFrontVisibleControl() const {
  for (std::size_t i = m_controls.count(); i > 0; --i) {
    VControl* control = m_controls.at(i - 1);
    if (control->isVisible()) {
      return control;
    }
  }
  return nullptr;
}

void VUIManager::closeAllPopWnd() {
  std::vector<Ref<VControl>> controls = m_controls.snapshot();
  // Stops before index 0, the base window's place: with three controls it looks at indexes 2 and
  // 1.
  for (std::size_t i = controls.size(); i > 1; --i) {
    auto* popup = dynamic_cast<VPopupWnd*>(controls[i - 1].get());
    if (popup != nullptr && popup->isVisible()) {
      popup->setVisible(false);
    }
  }
}

void VUIManager::showTopWnd() {
  if (!VControl::AllowNavigate || !m_bInControl) {
    return;
  }
  Ref<VUIManager> keep(this);
  std::vector<Ref<VControl>> controls = m_controls.snapshot();
  for (std::size_t i = controls.size(); i > 1; --i) {
    auto* popup = dynamic_cast<VPopupWnd*>(controls[i - 1].get());
    // A visible pop-up without a layout name does not end the search, nor does one whose layout
    // cannot be used: the next one down gets its turn, and the scene's own layout comes last.
    if (popup == nullptr || !popup->isVisible() || popup->getLayoutName().empty()) {
      continue;
    }
    if (useLayout(popup->getLayoutName())) {
      return;
    }
  }
  useSceneNavigateLayout(this);
}

// --- belonging to the open scene ---------------------------------------------------

void VUIManager::setInControl(bool inControl) {
  m_bInControl = inControl;
  // Giving up control clears the shared pointer only while it still names this layer. If a new
  // layer takes control before the old one lets go, the new one stays registered.
  if (inControl) {
    g_inControl = this;
  } else if (g_inControl.get() == this) {
    g_inControl.reset();
  }
}

VUIManager* VUIManager::inControlLayer() { return g_inControl.get(); }

// --- touches ---------------------------------------------------------------------------

Point VUIManager::intoParentOf(VControl* control, Point location) const {
  // World position minus own position is the parent's origin, and the touch is measured from
  // there. A touch at (130, 90) on a control at world (100, 50) and position (10, 20) becomes (40,
  // 60). Only offsets are applied, no scale or rotation.
  return location - control->getWorldPosition() + control->getPosition();
}

bool VUIManager::onTouchBegan(const platform::Touch& touch) { return ccTouchBegan(touch.location); }

void VUIManager::onTouchMoved(const platform::Touch& touch) { ccTouchMoved(touch.location); }

void VUIManager::onTouchEnded(const platform::Touch& touch) { ccTouchEnded(touch.location); }

void VUIManager::onTouchCancelled(const platform::Touch&) { ccTouchCancelled(); }

bool VUIManager::ccTouchBegan(Point location) {
  m_lastTouch = location;
  if (!isVisible()) {
    return false;
  }
  if (VControl::isEditorHandleTouch()) {
    // An edit box claimed this touch before the layer saw it.
    VControl::setEditorHandleTouch(false);
    return false;
  }
  Ref<VUIManager> keep(this);
  // A touch anywhere else ends the typing in the open text field.
  if (Ref<VKTextFieldTTF> editor = VKTextFieldTTF::getFocusEditor()) {
    editor->closeIME();
  }
  // A modal window takes the touch alone: its answer is final and the controls in the list are not
  // asked.
  if (Ref<VControl> modal = VControl::getModalWindow()) {
    return modal->onTouchBegan(intoParentOf(modal, location));
  }
  if (m_controls.empty()) {
    return false;
  }
  // Read before the touch is offered, because the handlers below may change which control was
  // last.
  Ref<VControl> needClose = VControl::getLastControl();
  std::vector<Ref<VControl>> controls = m_controls.snapshot();
  // The list is ordered bottom to top, so walking it backwards offers the touch to the topmost
  // control first.
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
    VControl* control = it->get();
    if (!takesInput(control) || !control->onTouchBegan(location)) {
      continue;
    }
    VControl* selected = VControl::getLastSelectControl();
    // The selection is read after the touch was taken. If it lies inside the earlier control, the
    // touch still belongs to that control, which must not be told to close.
    bool holdsSelection = needClose && selected != nullptr && needClose->isSelfOrChild(selected);
    if (needClose && needClose.get() != control && !holdsSelection) {
      needClose->onControlNeedClose(needClose);
    }
    return true;
  }
  return false;
}

void VUIManager::ccTouchMoved(Point location) {
  m_lastTouch = location;
  Ref<VUIManager> keep(this);
  // The selected control follows the finger wherever it goes, and its answer is not consulted. The
  // list is offered the move only when nothing is selected.
  if (Ref<VControl> selected = VControl::getLastSelectControl()) {
    selected->onTouchMove(intoParentOf(selected, location));
    return;
  }
  std::vector<Ref<VControl>> controls = m_controls.snapshot();
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
    if (takesInput(it->get()) && (*it)->onTouchMove(location)) {
      return;
    }
  }
}

void VUIManager::ccTouchEnded(Point location) {
  m_lastTouch = location;
  Ref<VUIManager> keep(this);
  if (Ref<VControl> selected = VControl::getLastSelectControl()) {
    selected->onTouchEnd(intoParentOf(selected, location));
    return;
  }
  // Without a selection the modal window gets the end of the touch, and the list is reached only
  // when there is neither.
  if (Ref<VControl> modal = VControl::getModalWindow()) {
    modal->onTouchEnd(intoParentOf(modal, location));
    return;
  }
  std::vector<Ref<VControl>> controls = m_controls.snapshot();
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
    if (takesInput(it->get()) && (*it)->onTouchEnd(location)) {
      return;
    }
  }
}

void VUIManager::ccTouchCancelled() {
  m_lastTouch = Point{};
  if (Ref<VControl> selected = VControl::getLastSelectControl()) {
    selected->doTouchCanceled();
  }
}

// --- keys ---------------------------------------------------------------------------------

bool VUIManager::callKey(const KeyCallbacks& keys, int key) {
  // Guards the array index below: code 1 (back) maps to slot 0 and code 7 (centre) to slot 6. An
  // unset slot also gives false, so the caller can try the next set of keys.
  if (key < VKEY_BACK || key > VKEY_CENTER) {
    return false;
  }
  const VKeyCallback& callback = keys[static_cast<std::size_t>(key - VKEY_BACK)];
  if (!callback) {
    return false;
  }
  callback(this);
  return true;
}

void VUIManager::clearWindowKeysOf(const platform::Object* owner) {
  if (owner == nullptr) {
    return;
  }
  for (const VKeyCallback& callback : m_windowKeys) {
    // Both window keys are set together for one target, so a single match is enough to clear them
    // all.
    if (callback.target() == owner) {
      clearWindowKeys();
      return;
    }
  }
}

void VUIManager::onKey(int key) {
  Ref<VUIManager> keep(this);
  // Navigation comes first; the callbacks below see only the keys it did not use up.
  if (onKeypadClicked(key)) {
    return;
  }
  switch (key) {
    case VKEY_BACK:
      backKey();
      return;
    case VKEY_MENU:
      if (Ref<VControl> focus = VControl::FocusControl.get()) {
        // The focused control hears the menu key, and the key goes on.
        focus->onNavigate(VKEY_MENU);
      }
      break;
    default:
      break;
  }
  // The scene hears a key only when the window has no callback for it. Windows set back and menu
  // alone, so an unused direction key still reaches the scene.
  if (!callKey(m_windowKeys, key)) {
    callKey(m_sceneKeys, key);
  }
}

void VUIManager::backKey() {
  // Back is offered to the focused control, the window's callback, the pop-ups from the top down
  // and finally the scene. The first to use it ends the search.
  if (Ref<VControl> focus = VControl::FocusControl.get()) {
    if (focus->onNavigate(VKEY_BACK) != 0) {
      return;
    }
  }
  if (callKey(m_windowKeys, VKEY_BACK)) {
    return;
  }
  std::vector<Ref<VControl>> controls = m_controls.snapshot();
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
    auto* popup = dynamic_cast<VPopupWnd*>(it->get());
    if (popup != nullptr && popup->onSceneTouchBack()) {
      return;
    }
  }
  callKey(m_sceneKeys, VKEY_BACK);
}

bool VUIManager::onKeypadClicked(int key) {
  Ref<VControl> focus = VControl::FocusControl.get();
  if (!focus) {
    return false;
  }
  // Centre is used up whenever something has focus, whatever the control answers, and it needs no
  // layout.
  if (key == VKEY_CENTER) {
    platform::Log::write("VUIManager::onKeypadClicked(Center)");
    focus->onNavigate(VKEY_CENTER);
    return true;
  }
  if (m_pCurrentLayout == nullptr) {
    return false;
  }
  platform::Log::write("key:%d", key);
  if (key == VKEY_BACK || key == VKEY_MENU) {
    // The layout can name a control for back and for menu; the key then acts as a centre press on
    // that control, even though the focus is elsewhere.
    Ref<VControl> named = key == VKEY_BACK ? m_pCurrentLayout->backControl.get() : m_pCurrentLayout->menuControl.get();
    return named && named->onNavigate(VKEY_CENTER) != 0;
  }
  if (!isDirectionKey(key)) {
    return false;
  }
  Ref<VControl> target = findNavigateTo(key, focus);
  if (!target) {
    return false;
  }
  target->setFocus();
  // Makes the newly focused control the default item of its group.
  setDefalutItem(target);
  return true;
}

VControl* VUIManager::findNavigateTo(int key, VControl* control) {
  std::vector<VControl*> visited;
  return findNavigateFrom(key, control, visited);
}

VControl* VUIManager::candidateOf(int key, VControl* control, DefineGroupItem*& group, DefineDirItem*& item) {
  group = nullptr;
  item = nullptr;
  // The first group that holds the control wins. If none does, item stays null, which tells the
  // caller that the control is not in the layout; a null result with item set means only that
  // there is no neighbour.
  for (auto& [groupName, candidateGroup] : m_pCurrentLayout->groups) {
    if (DefineDirItem* found = candidateGroup->findItemOf(control)) {
      group = candidateGroup.get();
      item = found;
      break;
    }
  }
  if (item == nullptr) {
    return nullptr;
  }
  if (control != nullptr && control->onNavigate(key) != 0) {
    // The control moved inside itself (a list's row, for one).
    return control;
  }
  if (!isDirectionKey(key)) {
    return nullptr;
  }
  auto direction = static_cast<std::size_t>(directionOf(key));
  VControl* neighbour = item->neighbours[direction].get();
  if (neighbour != nullptr) {
    platform::Log::write("item NavigateTo, %s", item->neighbourNames[direction].c_str());
  }
  return neighbour;
}

VControl* VUIManager::findNavigateFrom(int key, VControl* control, std::vector<VControl*>& visited) {
  if (m_pCurrentLayout == nullptr) {
    return nullptr;
  }
  // A ring of hidden or disabled neighbours would lead back here for ever.
  if (std::find(visited.begin(), visited.end(), control) != visited.end()) {
    platform::Log::write("navigation ring without a target");
    return nullptr;
  }
  visited.push_back(control);
  DefineGroupItem* group = nullptr;
  DefineDirItem* item = nullptr;
  Ref<VControl> candidate = candidateOf(key, control, group, item);
  if (item == nullptr) {
    return nullptr;
  }
  VControl* focused = VControl::FocusControl.get();
  // Arriving at the focused control, or getting the same control back because it moved inside
  // itself, means that the focus has nowhere new to go.
  if (candidate && (candidate.get() == focused || candidate.get() == control)) {
    return nullptr;
  }
  if (candidate) {
    // A neighbour that cannot take focus is stepped over: the search goes on from it with the same
    // key.
    return canTakeFocus(candidate) ? candidate.get() : findNavigateFrom(key, candidate, visited);
  }
  // With no neighbour of its own, the control falls back on its group's link in that direction.
  // group is set here because item was found.
  Ref<VControl> fromGroup = isDirectionKey(key) ? group->NavigateToGroup(directionOf(key)) : nullptr;
  if (!fromGroup) {
    platform::Log::write("导航失败!");
    return nullptr;
  }
  return canTakeFocus(fromGroup) ? fromGroup.get() : findNavigateFrom(key, fromGroup, visited);
}

bool VUIManager::setDefalutItem(VControl* control) {
  if (m_pCurrentLayout == nullptr) {
    return false;
  }
  for (auto& [groupName, group] : m_pCurrentLayout->groups) {
    for (auto& [name, item] : group->items) {
      if (item->control.get() == control) {
        // The pointer and the name are changed together so that they describe the same item. A
        // control outside the current layout changes nothing and gives false.
        group->defaultItem = item.get();
        group->defaultItemName = name;
        return true;
      }
    }
  }
  return false;
}

// --- cascades -------------------------------------------------------------------------------

void VUIManager::dark(bool flag) {
  for (const Ref<VControl>& control : m_controls.snapshot()) {
    control->dark(flag);
  }
}

void VUIManager::setGrayScale(bool gray) {
  for (const Ref<VControl>& control : m_controls.snapshot()) {
    control->setGrayScale(gray);
  }
}

void VUIManager::setColor(platform::Color3B color) {
  m_color = color;
  for (const Ref<VControl>& control : m_controls.snapshot()) {
    control->setColor(color);
  }
}

void VUIManager::setOpacity(std::uint8_t opacity) {
  m_opacity = opacity;
  for (const Ref<platform::Node>& child : getChildren()) {
    child->setOpacity(opacity);
  }
}

// --- engine -----------------------------------------------------------------------------------

void VUIManager::onEnter() {
  Layer::onEnter();
  for (const Ref<VControl>& control : m_controls.snapshot()) {
    // A control may already be running, for instance when an earlier handler entered it, and must
    // not be entered again.
    if (!control->isRunning()) {
      control->onEnter();
    }
  }
  // The focus animation node is shared by the controls, so whichever layer enters first starts it.
  // onExit leaves it running.
  if (VControl::m_actionNode && !VControl::m_actionNode->isRunning()) {
    VControl::m_actionNode->onEnter();
  }
}

void VUIManager::onExit() {
  // Mirrors onEnter: the controls leave before the layer itself does.
  for (const Ref<VControl>& control : m_controls.snapshot()) {
    if (control->isRunning()) {
      control->onExit();
    }
  }
  Layer::onExit();
}

void VUIManager::visit() {
  if (!isVisible()) {
    return;
  }
  Ref<VUIManager> keep(this);
  // List order is drawing order, bottom first. The layer's own child nodes are visited after all
  // the controls.
  for (const Ref<VControl>& control : m_controls.snapshot()) {
    if (control->isVisible()) {
      control->visit();
    }
  }
  Layer::visit();
}
