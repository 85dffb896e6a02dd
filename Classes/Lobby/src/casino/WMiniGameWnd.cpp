/*
 * Starts as a hidden pop-up and hands a close request to the first visible child pop-up, hiding
 * itself only when it finds no such child.
 */
#include "Lobby/casino/WMiniGameWnd.h"

#include "Platform/core/Ref.h"

WMiniGameWnd* WMiniGameWnd::create() { return platform::createAutoreleased<WMiniGameWnd>(); }

bool WMiniGameWnd::init() {
  if (!VPopupWnd::init()) {
    return false;
  }
  VControl::setVisible(false);
  return true;
}

void WMiniGameWnd::onClose() {
  platform::Ref<VControl> keep(this);
  for (const platform::Ref<platform::Node>& child : getChildren()) {
    auto* game = dynamic_cast<VPopupWnd*>(child.get());
    if (game != nullptr && game->isVisible()) {
      game->onClose();
      return;
    }
  }
  setVisible(false);
}
