/*
 * Shows messages one at a time in a modal box and reports the answer to each through its callback.
 * showMsg puts a message into m_queue, and displayFirst takes the front one out and copies it into
 * the controls and members that describe the message on screen. Buttons, keys and the timer all
 * lead to answer, which runs the callback and either hides the box or moves on to the next
 * message. The same buttons serve every message, so displayFirst sets their visibility and place
 * anew each time.
 */
#include "AppFrame/dialogs/WMsgBox.h"

#include <cstring>

#include "AppFrame/config/SharedLayout.h"
#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/DialogZoom.h"
#include "ClientCore/time/TimeManager.h"
#include "Platform/core/Log.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"

using platform::Point;
using platform::Ref;

WMsgBox* WMsgBox::create() { return platform::createAutoreleased<WMsgBox>(); }

WMsgBox::WMsgBox() = default;

WMsgBox::~WMsgBox() = default;

bool WMsgBox::init() {
  if (!VPopupWnd::init()) {
    return false;
  }
  // readFromPlist uses the parts without a check, so they are built before the layout is read.
  buildControls();
  setLayoutName(kNavigateLayout);
  readSharedLayout(this, "WMsgBox", kSection);
  VControl::setVisible(false);
  return true;
}

void WMsgBox::buildControls() {
  m_pBack = VWindow::create();
  m_pWindowName = VWindow::create();
  m_pWinNameBack = VWindow::create();
  m_pMiddle = VWindow::create();
  m_pSeparate = VWindow::create();
  // Both buttons share one handler, which tells them apart by the sender.
  m_pBtnOK = VButton::create(this, &WMsgBox::onBtnClicked);
  m_pBtnCancel = VButton::create(this, &WMsgBox::onBtnClicked);
  m_pBtnClose = VButton::create(this, &WMsgBox::onBackClicked);
  m_pMsg = VRichText::create();
  m_pMsg->setOnCommand(CommonLayout::singleton(), &CommonLayout::onRichTextItemClicked);
  addChild(m_pBack.get());
  m_pBack->addChild(m_pWinNameBack.get());
  m_pBack->addChild(m_pWindowName.get());
  m_pBack->addChild(m_pMiddle.get());
  m_pBack->addChild(m_pMsg.get());
  m_pBack->addChild(m_pSeparate.get());
  m_pBack->addChild(m_pBtnCancel.get());
  m_pBack->addChild(m_pBtnOK.get());
  m_pBack->addChild(m_pBtnClose.get());
  m_pSeparate->setVisible(false);
  m_pBtnClose->setVisible(false);
  // A touch on the box beside its panel is a touch outside the panel.
  setOnTouches(this, nullptr, nullptr, &WMsgBox::onBackClicked);
  // The D-pad keys reach whichever part holds the focus mark.
  for (VControl* part : {static_cast<VControl*>(m_pBack.get()), static_cast<VControl*>(m_pBtnOK.get()),
                         static_cast<VControl*>(m_pBtnCancel.get())}) {
    part->m_pfnOnNavigate = VNavigateCallback(this, &WMsgBox::onWBackNavigate);
  }
}

void WMsgBox::readFromPlist(platform::Dictionary* dict, const char* key) {
  VPopupWnd::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  m_pBack->readFromPlist(section, "back");
  // Every part is listed in the section itself; its place is inside its parent.
  m_pWinNameBack->readFromPlist(section, "winNameBack");
  m_pWindowName->readFromPlist(section, "windowName");
  m_pMiddle->readFromPlist(section, "wMiddle");
  m_pMsg->readFromPlist(section, "Msg");
  m_pSeparate->readFromPlist(section, "wSeparate");
  m_pBtnCancel->readFromPlist(section, "btnCancel");
  m_pBtnOK->readFromPlist(section, "btnOK");
  m_pBtnClose->readFromPlist(section, "btnClose");
  // The seal is drawn only where the layout asks for it.
  m_pBtnClose->setVisible(section->dictionary("btnClose") != nullptr);
  // placeOkButton and the zoom start from these places, so they are saved as soon as the layout
  // has been applied.
  m_ptOkLayout = m_pBtnOK->getPosition();
  m_ptBackLayout = m_pBack->getPosition();
  m_okCaptions = readCaptionList(section, "filenameBtnOK");
  m_cancelCaptions = readCaptionList(section, "filenameBtnCancel");
}

// Reads the entries "0", "1", "2" and so on up to the first empty one, so a gap ends the list. The
// position in the result is the number that showMsg takes as okImage or cancelImage.
std::vector<std::string> WMsgBox::readCaptionList(platform::Dictionary* section, const char* key) {
  std::vector<std::string> files;
  platform::Dictionary* list = section->dictionary(key);
  if (list == nullptr) {
    return files;
  }
  for (int index = 0;; ++index) {
    std::string file = list->string(std::to_string(index).c_str());
    if (file.empty()) {
      return files;
    }
    files.push_back(file);
  }
}

// --- queue ---------------------------------------------------------------------------

void WMsgBox::showMsg(const char* text, bool ok, bool cancel, VSenderCallback callback, int autoCloseMs, int okImage,
                      int cancelImage) {
  // A null text is shown as an empty message.
  const char* message = text != nullptr ? text : "";
  // The length is in bytes. A longer text is not cut: the message is dropped, and its callback is
  // never called.
  if (std::strlen(message) > msgInfo::kMaxTextLength) {
    platform::Log::write("showMsg too long!!!!!!!!!");
    return;
  }
  auto info = std::make_unique<msgInfo>();
  std::strncpy(info->text, message, msgInfo::kMaxTextLength);
  info->showOk = ok;
  info->showCancel = cancel;
  info->selector = std::move(callback);
  info->autoCloseMs = autoCloseMs;
  info->okImage = okImage;
  info->cancelImage = cancelImage;
  m_queue.push_back(std::move(info));
  // While a message is showing, the new one waits in the queue until answer, onBackClicked or
  // dismissShownMessage moves on.
  if (!isVisible()) {
    displayFirst();
  }
  // Needed on every call, because hiding the box gives the keys back and the scene may have
  // changed since the last message.
  registerKeys();
}

void WMsgBox::registerKeys() {
  VUIManager* layer = currentSceneControlLayer();
  if (layer == nullptr) {
    return;
  }
  // The keys are given back to the old layer first, so that the box does not stay registered with
  // two layers.
  if (m_pKeyLayer.get() != layer) {
    releaseKeys();
  }
  layer->setOnKeypadInWindow(this, &WMsgBox::onKeypadBackClicked, &WMsgBox::onKeypadMenuClicked);
  m_pKeyLayer = layer;
}

void WMsgBox::releaseKeys() {
  if (VUIManager* layer = m_pKeyLayer.get()) {
    layer->clearWindowKeysOf(this);
  }
  m_pKeyLayer.reset();
}

void WMsgBox::displayFirst() {
  if (m_queue.empty()) {
    return;
  }
  Ref<VControl> keep(this);
  // The entry leaves the queue before it is shown, so m_queue holds only waiting messages and an
  // empty queue means that the one on screen is the last.
  std::unique_ptr<msgInfo> info = std::move(m_queue.front());
  m_queue.pop_front();
  applyCaptions(*info);
  m_pBtnOK->setVisible(info->showOk);
  m_pBtnCancel->setVisible(info->showCancel);
  // OK is centred only when it is the sole button.
  placeOkButton(info->showOk && !info->showCancel);
  m_selector = std::move(info->selector);
  // Copied, because info is destroyed when this method returns.
  m_sShownText = info->text;
  m_pMsg->setCaption(m_sShownText);
  m_nShownAt = TimeManager::singleton()->CurrentTime();
  m_nAutoCloseMs = info->autoCloseMs;
  // A time of 0 means that the message stays until it is answered.
  m_bAutoClose = info->autoCloseMs != 0;
  // Cancel is the result until something else is chosen.
  m_nModalResult = kResultCancel;
  onMessageShown();
  showModal();
  if (VControl::AllowNavigate) {
    registerWithNavigation();
  }
}

// An index outside the list, such as -1, leaves the button's label untouched.
void WMsgBox::applyCaptions(const msgInfo& info) {
  if (info.okImage >= 0 && static_cast<std::size_t>(info.okImage) < m_okCaptions.size()) {
    m_pBtnOK->setLabelFileName(m_okCaptions[static_cast<std::size_t>(info.okImage)].c_str());
  }
  if (info.cancelImage >= 0 && static_cast<std::size_t>(info.cancelImage) < m_cancelCaptions.size()) {
    m_pBtnCancel->setLabelFileName(m_cancelCaptions[static_cast<std::size_t>(info.cancelImage)].c_str());
  }
}

void WMsgBox::placeOkButton(bool alone) {
  // The layout place has to be restored, since an earlier message may have left the button
  // centred.
  if (!alone) {
    m_pBtnOK->setPosition(m_ptOkLayout);
    return;
  }
  // A panel 400 wide and a button 120 wide give x = 140; the height stays as in the layout.
  float x = (m_pBack->getContentSize().width - m_pBtnOK->getContentSize().width) * 0.5f;
  m_pBtnOK->setPosition(Point{x, m_ptOkLayout.y});
}

void WMsgBox::registerWithNavigation() {
  VUIManager* layer = currentSceneControlLayer();
  if (layer == nullptr) {
    return;
  }
  layer->RegisterControl("btnOk", m_pBtnOK.get());
  layer->RegisterControl("btnCancel", m_pBtnCancel.get());
  layer->RegisterControl("msgbox", m_pBack.get());
  // Must come before useLayout, after which the current layout is the box's own.
  rememberNavigateLayout(layer);
  layer->useLayout(getLayoutName());
  // Applying a layout picks its own focus: the mark goes on the box's buttons after.
  if (m_pBtnOK->isVisible()) {
    m_pBtnOK->setFocus();
  } else {
    m_pBtnCancel->setFocus();
  }
}

void WMsgBox::rememberNavigateLayout(VUIManager* layer) {
  const std::string& current = layer->getCurrentLayoutName();
  // The box's own layout is never kept as the previous one; an empty name takes its place.
  m_sPreviousLayoutName = current == getLayoutName() ? std::string() : current;
}

// --- answers ---------------------------------------------------------------------------

void WMsgBox::onBtnClicked(VControl* sender, Point) { answer(sender == m_pBtnOK.get() ? kResultOk : kResultCancel); }

// Ends the message on screen with the given result. The reference held here keeps the box alive
// while the callback runs.
void WMsgBox::answer(int result) {
  Ref<VControl> keep(this);
  m_nModalResult = result;
  m_bAutoClose = false;
  // Taken out of the member first, because the callback or displayFirst may put the next message's
  // callback there.
  VSenderCallback callback = std::move(m_selector);
  // A moved-from callback need not be empty, and onBackClicked tests the member.
  m_selector.reset();
  if (m_queue.empty()) {
    // Hidden before the callback, so that a showMsg made inside it finds the box free and displays
    // its message at once.
    setVisible(false);
    if (callback) {
      callback(this);
    }
    return;
  }
  if (callback) {
    // The box is still visible here, so a message added by the callback goes behind those already
    // waiting.
    callback(this);
  }
  displayFirst();
}

// A touch outside the panel or on the close button closes only messages without a callback.
void WMsgBox::onBackClicked(VControl*, Point) {
  Ref<VControl> keep(this);
  m_nModalResult = kResultOutside;
  if (m_selector) {
    // A message that expects an answer stays until it gets one.
    platform::Log::write("点击确定 或者取消");
    return;
  }
  m_bAutoClose = false;
  if (m_queue.empty()) {
    setVisible(false);
  } else {
    displayFirst();
  }
}

// Drops the message on screen without calling its callback, then shows the next one or hides the
// box.
void WMsgBox::dismissShownMessage() {
  Ref<VControl> keep(this);
  m_bAutoClose = false;
  m_selector.reset();
  if (m_queue.empty()) {
    setVisible(false);
  } else {
    displayFirst();
  }
}

void WMsgBox::onKeypadBackClicked(VUIManager*) {
  platform::Log::write("-----WMsgBox::onKeypadBackClicked");
  // A back key pressed too soon after the message appeared is ignored, so it cannot close a
  // message that has only just come up.
  if (!isVisible() || elapsedSinceShown() < kBackKeyGraceMs) {
    return;
  }
  onBtnClicked(m_pBtnCancel.get(), Point{});
}

int WMsgBox::onWBackNavigate(VControl*, int key) {
  if (key == VKEY_BACK) {
    onBtnClicked(m_pBtnCancel.get(), Point{});
  } else if (key == VKEY_CENTER) {
    // OK wins when it is visible and either has the focus or neither button has it; with OK hidden
    // the answer is Cancel.
    bool okHasFocus = m_pBtnOK->isVisible() && (m_pBtnOK->isFocusControl() || !m_pBtnCancel->isFocusControl());
    onBtnClicked(okHasFocus ? m_pBtnOK.get() : m_pBtnCancel.get(), Point{});
  } else {
    // Any other key moves the focus to the other button, unless that one is hidden.
    VButton* other = m_pBtnOK->isFocusControl() ? m_pBtnCancel.get() : m_pBtnOK.get();
    if (other->isVisible()) {
      other->setFocus();
    }
  }
  return 1;
}

// --- showing and the frame --------------------------------------------------------------

void WMsgBox::setVisible(bool visible) {
  // Without a change nothing happens, so the clock is not restarted and the keys are not released
  // twice.
  if (visible == isVisible()) {
    return;
  }
  Ref<VControl> keep(this);
  m_nShownAt = TimeManager::singleton()->CurrentTime();
  VPopupWnd::setVisible(visible);
  if (!visible) {
    releaseKeys();
    return;
  }
  VUIManager* layer = currentSceneControlLayer();
  if (layer != nullptr && VControl::AllowNavigate) {
    rememberNavigateLayout(layer);
    m_pBtnOK->setFocus();
  }
}

void WMsgBox::setColor(platform::Color3B color) {
  // While the box is the modal window it ignores colour changes.
  if (getModalWindow() == this) {
    return;
  }
  VPopupWnd::setColor(color);
}

unsigned WMsgBox::elapsedSinceShown() const { return TimeManager::singleton()->CurrentTime() - m_nShownAt; }

void WMsgBox::visit() {
  if (!isVisible()) {
    return;
  }
  Ref<VControl> keep(this);
  unsigned elapsed = elapsedSinceShown();
  // The cast turns a negative time into a huge one, so such a message does not close by itself in
  // practice: -1 becomes 4294967295 with 32 bits.
  if (m_bAutoClose && elapsed > static_cast<unsigned>(m_nAutoCloseMs)) {
    autoClose();
    // The answer may have hidden the box, and then there is nothing to draw. Otherwise the next
    // message is up with a clock of its own, so the elapsed time is read again.
    if (!isVisible()) {
      return;
    }
    elapsed = elapsedSinceShown();
  }
  if (elapsed < kZoomWatchMs) {
    zoomIn(elapsed);
  }
  VPopupWnd::visit();
}

// Goes through the button handler, so the callback runs as if the user had pressed Cancel or,
// where that is hidden, OK. Without either button the box is just hidden.
void WMsgBox::autoClose() {
  m_bAutoClose = false;
  if (m_pBtnCancel->isVisible()) {
    onBtnClicked(m_pBtnCancel.get(), Point{});
  } else if (m_pBtnOK->isVisible()) {
    onBtnClicked(m_pBtnOK.get(), Point{});
  } else {
    setVisible(false);
  }
}

// Passes the place saved from the layout, not the panel's current one, which the zoom may have
// changed in an earlier frame.
void WMsgBox::zoomIn(unsigned elapsed) { DialogZoom::apply(*m_pBack, m_ptBackLayout, elapsed, kZoomMs); }
