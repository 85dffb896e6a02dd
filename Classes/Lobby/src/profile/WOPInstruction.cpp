/*
 * Builds a popup around one picture window and keeps it hidden until setVisible(true). Showing it
 * also hands the picture to the current scene's control layer when key navigation is on, and the
 * touch callback set while reading the layout hides it again.
 */
#include "Lobby/profile/WOPInstruction.h"

#include "AppFrame/scene/GameScene.h"
#include "ClientCore/app/SceneManager.h"
#include "Platform/core/Log.h"
#include "ShopRewards/payment/BoxesSection.h"
#include "VKControls/layer/VUIManager.h"

WOPInstruction* WOPInstruction::create() { return platform::createAutoreleased<WOPInstruction>(); }

WOPInstruction::WOPInstruction() = default;

WOPInstruction::~WOPInstruction() = default;

bool WOPInstruction::init() {
  if (!VPopupWnd::init()) {
    return false;
  }
  setLayoutName(kNavigateLayout);
  m_pBack = platform::Ref<VWindow>(VWindow::create());
  addChild(m_pBack.get());
  readFromPlist(boxesSection(), kSection);
  // Starts hidden. The qualified call goes straight to VControl's version, so neither this class's
  // override nor its navigation step runs during init.
  VControl::setVisible(false);
  return true;
}

void WOPInstruction::readFromPlist(platform::Dictionary* dict, const char* key) {
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    // Without its picture the window stays empty and takes no touch, but
    // the table's back key can still hide it.
    platform::Log::write("WOPInstruction: the layout has no \"%s\" section", key);
    return;
  }
  VPopupWnd::readFromPlist(dict, key);
  m_pBack->readFromPlist(section, "back");
  m_pBack->setOnTouches<WOPInstruction>(this, nullptr, nullptr, &WOPInstruction::onBtnCloseClick);
}

void WOPInstruction::onBtnCloseClick(VControl*, platform::Point) { setVisible(false); }

void WOPInstruction::registeControls(VUIManager* layer) {
  layer->RegisterControl(kCloseName, m_pBack.get());
  layer->useLayout(kNavigateLayout);
}

void WOPInstruction::setVisible(bool visible) {
  // Holds a reference for the whole call, so the window outlives the base call even if hiding it
  // releases the last reference held elsewhere.
  platform::Ref<VControl> keep(this);
  VPopupWnd::setVisible(visible);
  if (!visible || !VControl::AllowNavigate) {
    return;
  }
  // With no scene or no control layer the popup is still shown; just the key registration is
  // skipped.
  GameScene* scene = SceneManager::singleton()->scene();
  if (scene != nullptr && scene->controlLayer() != nullptr) {
    registeControls(scene->controlLayer());
  }
}
