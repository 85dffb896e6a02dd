/*
 * Shows and hides a window as a pop-up and keeps the current scene's control layer in step with
 * it. Closing by the back key runs through onClose into setVisible, so an override of either takes
 * part. Without a control layer, only the visibility changes.
 */
#include "VKControls/windows/VPopupWnd.h"

#include "VKControls/layer/VUIManager.h"
#include "VKControls/navigation/FocusTarget.h"

VPopupWnd* VPopupWnd::create() { return platform::createAutoreleased<VPopupWnd>(); }

VPopupWnd::~VPopupWnd() = default;

void VPopupWnd::setVisible(bool visible) {
  platform::Ref<VControl> keep(this);
  // Read before the base call changes it: hiding a pop-up that was already hidden must not bring
  // up another window.
  bool wasVisible = isVisible();
  VWindow::setVisible(visible);
  VUIManager* layer = currentSceneControlLayer();
  if (layer == nullptr) {
    return;
  }
  if (visible) {
    layer->bringToFront(this);
  } else if (wasVisible && layer->hasControl(this)) {
    layer->showTopWnd();
  }
}

void VPopupWnd::registerAndUseLayout(std::initializer_list<std::pair<const char*, VControl*>> controls) {
  VUIManager* layer = currentSceneControlLayer();
  if (layer == nullptr) {
    return;
  }
  for (const auto& [name, control] : controls) {
    layer->RegisterControl(name, control);
  }
  layer->useLayout(m_sLayoutName);
}

void VPopupWnd::keepFocusShown(std::initializer_list<VControl*> candidates) {
  // A focus that can still be taken stays where it is.
  if (canTakeFocus(VControl::FocusControl.get())) {
    return;
  }
  for (VControl* candidate : candidates) {
    if (canTakeFocus(candidate)) {
      candidate->setFocus();
      return;
    }
  }
}

void VPopupWnd::onClose() { setVisible(false); }

bool VPopupWnd::onSceneTouchBack() {
  if (!isVisible()) {
    return false;
  }
  platform::Ref<VControl> keep(this);
  onClose();
  return true;
}
