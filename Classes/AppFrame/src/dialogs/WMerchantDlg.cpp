/*
 * Shows a speaker's rich text in a panel that zooms in over a dimmed screen. merchantSay fills in
 * the text and makes the dialog visible; setVisible starts the clock and registers the close
 * button for key navigation, and visit reads that clock in each frame to drive the zoom. The close
 * button and the touch handler of the dialog both end in hide.
 */
#include "AppFrame/dialogs/WMerchantDlg.h"

#include "AppFrame/config/SharedLayout.h"
#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/DialogZoom.h"
#include "AppFrame/dialogs/DimScreen.h"
#include "ClientCore/time/TimeManager.h"
#include "Platform/core/Log.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;
using platform::Ref;

WMerchantDlg* WMerchantDlg::create() { return platform::createAutoreleased<WMerchantDlg>(); }

WMerchantDlg::WMerchantDlg() = default;

WMerchantDlg::~WMerchantDlg() = default;

bool WMerchantDlg::init() {
  if (!VPopupWnd::init()) {
    return false;
  }
  // The parts must be there before the layout is read, since readFromPlist calls into each of them
  // without a check.
  buildControls();
  setLayoutName(kNavigateLayout);
  readSharedLayout(this, "WMerchantDlg", kSection);
  VControl::setVisible(false);
  return true;
}

void WMerchantDlg::buildControls() {
  m_pBack = VWindow::create();
  m_pImgTitle = VImage::create();
  m_pMiddle = VWindow::create();
  m_pWindowName = VWindow::create();
  m_pLbNpcName = VLabelTTF::create();
  m_pBtnCancel = VButton::create(this, &WMerchantDlg::onCloseClicked);
  m_pMsg = VRichText::create();
  // Commands inside the text go to the shared layout object and not to this dialog.
  m_pMsg->setOnCommand(CommonLayout::singleton(), &CommonLayout::onRichTextItemClicked);
  addChild(m_pBack.get());
  m_pBack->addChild(m_pMiddle.get());
  m_pBack->addChild(m_pWindowName.get());
  m_pBack->addChild(m_pImgTitle.get());
  m_pBack->addChild(m_pLbNpcName.get());
  m_pBack->addChild(m_pMsg.get());
  m_pBack->addChild(m_pBtnCancel.get());
  m_pMiddle->setVisible(false);
  m_pWindowName->setVisible(false);
  setOnTouches(this, nullptr, nullptr, &WMerchantDlg::onCloseClicked);
}

void WMerchantDlg::readFromPlist(platform::Dictionary* dict, const char* key) {
  VPopupWnd::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  m_pBack->readFromPlist(section, "back");
  // Every part is listed in the section itself; its place is inside its parent.
  m_pImgTitle->readFromPlist(section, "imgTitle");
  m_pMiddle->readFromPlist(section, "wMiddle");
  m_pWindowName->readFromPlist(section, "windowName");
  m_pLbNpcName->readFromPlist(section, "lbNpcName");
  m_pMsg->readFromPlist(section, "Msg");
  m_pBtnCancel->readFromPlist(section, "btnCancel");
  // The zoom works on m_pBack itself, so its resting place is saved here for visit to pass on.
  m_ptBackLayout = m_pBack->getPosition();
}

// Null counts as empty text. A call while the dialog is open replaces the text without restarting
// the zoom.
void WMerchantDlg::merchantSay(const char* name, const char* text) {
  m_pLbNpcName->setCaption(name != nullptr ? name : "");
  // The name is stored in the label, but the label stays hidden.
  m_pLbNpcName->setVisible(false);
  m_pMsg->setCaption(text != nullptr ? text : "");
  setVisible(true);
}

void WMerchantDlg::hide() {
  m_nShownAt = TimeManager::singleton()->CurrentTime();
  m_bClosing = true;
  setVisible(false);
}

void WMerchantDlg::onCloseClicked(VControl*, Point) { hide(); }

void WMerchantDlg::setVisible(bool visible) {
  // Holds a reference until the method returns, so the dialog outlives whatever the base class
  // sets off.
  Ref<VControl> keep(this);
  // Has to be worked out before the base call changes the state; only a change from hidden to
  // visible restarts the clock and the layout.
  bool showing = visible && !isVisible();
  VPopupWnd::setVisible(visible);
  if (!showing) {
    return;
  }
  m_nShownAt = TimeManager::singleton()->CurrentTime();
  m_bClosing = false;
  if (VUIManager* layer = currentSceneControlLayer()) {
    layer->RegisterControl("btnCancel", m_pBtnCancel.get());
    layer->useLayout(getLayoutName());
  }
}

void WMerchantDlg::visit() {
  if (!isVisible()) {
    return;
  }
  Ref<VControl> keep(this);
  // Drawn before the dialog's own parts, so the dimming lies behind them.
  DimScreen::draw(kDimOpacity);
  unsigned elapsed = TimeManager::singleton()->CurrentTime() - m_nShownAt;
  DialogZoom::apply(*m_pBack, m_ptBackLayout, elapsed, kZoomMs);
  VPopupWnd::visit();
}
