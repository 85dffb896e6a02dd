/*
 * Shows a modal panel with a text and a turning picture over a screen that can be dimmed. showMsg
 * sets the text, restarts the spinner and makes the window modal, and may be called again while it
 * is shown to change the text. On each frame visit draws the dimming first, then the panel, zoomed
 * by the time since it appeared.
 */
#include "AppFrame/dialogs/WWaiting.h"

#include "AppFrame/config/SharedLayout.h"
#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/DialogZoom.h"
#include "AppFrame/dialogs/DimScreen.h"
#include "ClientCore/time/TimeManager.h"
#include "Platform/actions/CallFunc.h"
#include "Platform/actions/Repeat.h"
#include "Platform/actions/Sequence.h"
#include "Platform/actions/TransformActions.h"
#include "Platform/core/Log.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VImage.h"

WWaiting* WWaiting::create() { return platform::createAutoreleased<WWaiting>(); }

WWaiting::WWaiting() = default;

WWaiting::~WWaiting() = default;

bool WWaiting::init() {
  if (!VWindow::init()) {
    return false;
  }
  m_pBack = VWindow::create();
  m_pMsg = VRichText::create();
  m_pImgWaiting = VImage::create();
  addChild(m_pBack.get());
  m_pBack->addChild(m_pImgWaiting.get());
  m_pBack->addChild(m_pMsg.get());
  readSharedLayout(this, "WWaiting", kSection);
  VControl::setVisible(false);
  return true;
}

void WWaiting::readFromPlist(platform::Dictionary* dict, const char* key) {
  VWindow::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  m_pBack->readFromPlist(section, "back");
  // Every part is listed in the section itself; its place is inside its parent.
  m_pMsg->readFromPlist(section, "Msg");
  m_pImgWaiting->readFromPlist(section, "imgWaiting");
  // The panel's resting place, which visit passes to the zoom on each frame.
  m_ptLayout = m_pBack->getPosition();
}

void WWaiting::showMsg(const char* text, bool dim) {
  m_bDim = dim;
  m_sText = text != nullptr ? text : "";
  m_pMsg->setCaption(m_sText);
  // A new text on a shown box keeps the old time, so the panel does not zoom in again.
  if (!isVisible()) {
    m_nShownAt = TimeManager::singleton()->CurrentTime();
  }
  restartSpinner();
  showModal();
}

void WWaiting::restartSpinner() {
  // Without this, the endless turn from an earlier call would run on beside the new one and the
  // picture would turn at twice the speed.
  m_pImgWaiting->stopAllActions();
  m_pImgWaiting->setRotation(0);
  // The turn starts from a callback after a delay of 0.01 seconds, as a separate action and not as
  // a step of this sequence.
  auto* start = platform::CallFunc::create(platform::Callback<void()>(this, &WWaiting::startSpin));
  m_pImgWaiting->runAction(platform::Sequence::create({platform::DelayTime::create(kSpinStartSeconds), start}));
}

void WWaiting::startSpin() {
  // One full turn a second: -360 degrees over 1.0 second, repeated until restartSpinner stops it.
  m_pImgWaiting->runAction(platform::RepeatForever::create(platform::RotateBy::create(1.0f, kSpinDegreesPerSecond)));
}

void WWaiting::setVisible(bool visible) {
  if (visible != isVisible()) {
    m_nShownAt = TimeManager::singleton()->CurrentTime();
  }
  VWindow::setVisible(visible);
}

void WWaiting::setColor(platform::Color3B color) {
  // While this is the modal window, colour changes are ignored, so tinting the windows around it
  // leaves the spinner and text as they are.
  if (getModalWindow() == this) {
    return;
  }
  VWindow::setColor(color);
}

void WWaiting::visit() {
  if (!isVisible()) {
    return;
  }
  // Keeps the window alive until its drawing is finished.
  platform::Ref<VControl> keep(this);
  if (m_bDim) {
    // Drawn before the children, so the dimming lies under the panel.
    DimScreen::draw(kDimOpacity);
  }
  unsigned elapsed = TimeManager::singleton()->CurrentTime() - m_nShownAt;
  DialogZoom::apply(*m_pBack, m_ptLayout, elapsed, kZoomMs);
  VWindow::visit();
}
