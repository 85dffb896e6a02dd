/*
 * Runs a modal question with one text field. showMsg stores the callback, resets the result and
 * shows the box; a press on either button hides it, records which button it was and calls back
 * with the box itself, from which the callback reads m_bOk and the text. Reading the layout leaves
 * the panel's resting place in m_ptBackLayout, and visit uses it with the time noted by setVisible
 * to zoom the panel in.
 */
#include "AppFrame/dialogs/WMsgBoxInput.h"

#include "AppFrame/config/SharedLayout.h"
#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/DialogZoom.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/scene/GameScene.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/time/TimeManager.h"
#include "Platform/core/Log.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VEditBox.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;
using platform::Ref;

WMsgBoxInput* WMsgBoxInput::create() { return platform::createAutoreleased<WMsgBoxInput>(); }

WMsgBoxInput::WMsgBoxInput() = default;

WMsgBoxInput::~WMsgBoxInput() = default;

bool WMsgBoxInput::init() {
  if (!VPopupWnd::init()) {
    return false;
  }
  // The parts must exist before the shared layout is read, because readFromPlist works on them
  // directly.
  buildControls();
  setLayoutName(kNavigateLayout);
  readSharedLayout(this, "WMsgBoxInput", kSection);
  // Goes past the override, so no time is stamped and no input method is closed here. The override
  // would also have hidden the text field, so that is done separately on the next line.
  VControl::setVisible(false);
  m_pInputTxt->setVisible(false, false);
  return true;
}

void WMsgBoxInput::buildControls() {
  m_pBack = VWindow::create();
  m_pBtnOK = VButton::create(this, &WMsgBoxInput::onBtnClicked);
  m_pBtnCancel = VButton::create(this, &WMsgBoxInput::onBtnClicked);
  m_pMsg = VRichText::create();
  m_pInputBg = VImage::create();
  m_pInputTxt = VEditBox::create(nullptr);
  m_pInputTxt->setMaxLength(kMaxInputBytes);
  addChild(m_pBack.get());
  m_pBack->addChild(m_pMsg.get());
  m_pBack->addChild(m_pInputBg.get());
  m_pBack->addChild(m_pInputTxt.get());
  m_pBack->addChild(m_pBtnCancel.get());
  m_pBack->addChild(m_pBtnOK.get());
  setOnTouches(this, nullptr, nullptr, &WMsgBoxInput::onBackClicked);
}

void WMsgBoxInput::readFromPlist(platform::Dictionary* dict, const char* key) {
  VPopupWnd::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  m_pBack->readFromPlist(section, "back");
  // Every part is listed in the section itself; its place is inside its parent.
  m_pMsg->readFromPlist(section, "Msg");
  m_pInputBg->readFromPlist(section, "inputBg");
  m_pInputTxt->readFromPlist(section, "inputTxt");
  m_pBtnCancel->readFromPlist(section, "btnCancel");
  m_pBtnOK->readFromPlist(section, "btnOK");
  // The layout may name a field font; the byte limit is the box's own.
  m_pInputTxt->setMaxLength(kMaxInputBytes);
  // Taken after the panel has read its place, since visit hands this point to the zoom as the
  // panel's position.
  m_ptBackLayout = m_pBack->getPosition();
}

void WMsgBoxInput::showMsg(const char* prompt, VSenderCallback callback) {
  m_selector = std::move(callback);
  m_bOk = false;
  m_pBtnOK->setVisible(true);
  m_pBtnCancel->setVisible(true);
  m_pMsg->setCaption(prompt != nullptr ? prompt : "");
  attachFieldToScene();
  showModal();
  if (VControl::AllowNavigate) {
    registerWithNavigation();
  }
}

void WMsgBoxInput::registerWithNavigation() {
  registerAndUseLayout(
      {{"inputTxt", m_pInputTxt.get()}, {"inputbtnCancel", m_pBtnCancel.get()}, {"inputbtnOK", m_pBtnOK.get()}});
}

void WMsgBoxInput::attachFieldToScene() {
  // The text field hangs above everything on the scene, where its input
  // method attaches.
  GameScene* scene = SceneManager::singleton()->scene();
  if (scene != nullptr) {
    m_pInputTxt->setTopNode(scene);
  }
}

const std::string& WMsgBoxInput::getInputText() const { return m_pInputTxt->getInputText(); }

void WMsgBoxInput::onBtnClicked(VControl* sender, Point) {
  // Keeps the box alive to the end of the method, as hiding it or running the callback may drop
  // other references.
  Ref<VControl> keep(this);
  setVisible(false);
  // Must be set before the callback runs, which reads it to tell OK from Cancel.
  m_bOk = sender == m_pBtnOK.get();
  // Called through a copy: the callback may call showMsg for a further question, which replaces
  // m_selector while it is still running.
  VSenderCallback callback = m_selector;
  if (callback) {
    callback(this);
  }
}

void WMsgBoxInput::onBackClicked(VControl*, Point) {
  // With a callback waiting the box wants an answer from its buttons.
  if (!m_selector) {
    setVisible(false);
  }
}

void WMsgBoxInput::setVisible(bool visible) {
  Ref<VControl> keep(this);
  // Only a real change restarts the clock, so a repeated setVisible(true) on a shown box does not
  // replay the zoom.
  if (visible != isVisible()) {
    m_nShownAt = TimeManager::singleton()->CurrentTime();
  }
  VPopupWnd::setVisible(visible);
  m_pInputTxt->setVisible(visible, false);
  if (!visible) {
    m_pInputTxt->closeIME();
  }
}

void WMsgBoxInput::visit() {
  if (!isVisible()) {
    return;
  }
  unsigned elapsed = TimeManager::singleton()->CurrentTime() - m_nShownAt;
  // The zoom takes 200 ms but is applied until 3000 ms have passed. A first frame that comes late,
  // say at 400 ms, still gets a call with the zoom's time over; frames from 3000 ms on leave the
  // panel alone.
  if (elapsed < WMsgBox::kZoomWatchMs) {
    DialogZoom::apply(*m_pBack, m_ptBackLayout, elapsed, WMsgBox::kZoomMs);
  }
  VPopupWnd::visit();
}
