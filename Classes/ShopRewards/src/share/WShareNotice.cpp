/*
 * Shows the best activity's picture as one large button and opens that activity's page when it is
 * tapped. show() asks WActivity for the activity, settles the page address and reveals the window
 * only if the picture is already stored locally. The window then takes the size of the picture
 * button and is centred on the screen. The layout gives a fallback page, so it must be read before
 * show().
 */
#include "ShopRewards/share/WShareNotice.h"

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/login/WLogin.h"
#include "Lobby/casino/WebAddress.h"
#include "Platform/core/Log.h"
#include "Platform/host/Host.h"
#include "Platform/scene/Director.h"
#include "ShopRewards/notice/WActivity.h"
#include "ShopRewards/payment/BoxesSection.h"
#include "ShopRewards/share/WShareActivity.h"
#include "VKControls/widgets/VButton.h"

using platform::Point;

WShareNotice* WShareNotice::create() { return platform::createAutoreleased<WShareNotice>(); }

WShareNotice* WShareNotice::shared() {
  CommonLayout* common = CommonLayout::singleton();
  return common != nullptr ? common->m_pShareNotice.get() : nullptr;
}

WShareNotice::WShareNotice() { m_sLayoutName = kNavigateLayout; }

WShareNotice::~WShareNotice() = default;

bool WShareNotice::init() {
  if (!VPopupWnd::init()) {
    return false;
  }
  m_pBack = VWindow::create();
  m_pBtnOK = VButton::create(this, &WShareNotice::onBtnOKClicked);
  m_pBtnClose = VButton::create(this, &WShareNotice::onBtnCloseClicked);
  addChild(m_pBack.get());
  m_pBack->addChild(m_pBtnOK.get());
  m_pBack->addChild(m_pBtnClose.get());
  // This window's section lies inside the one of WShareActivity.
  readFromPlist(getSectionByKey(boxesSection(), WShareActivity::kSection), kSection);
  VControl::setVisible(false);
  return true;
}

void WShareNotice::readFromPlist(platform::Dictionary* dict, const char* key) {
  VPopupWnd::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  m_pBack->readFromPlist(section, "wBack");
  platform::Dictionary* back = getSectionByKey(section, "wBack");
  // Both buttons are described inside "wBack", not beside it.
  m_pBtnClose->readFromPlist(back, "btnClose");
  m_pBtnOK->readFromPlist(back, "btnOK");
  m_sLayoutUrl = section->string("shareNoticeUrl");
  m_sPageUrl = m_sLayoutUrl;
}

void WShareNotice::show() {
  WActivity* activities = WActivity::shared();
  int best = activities != nullptr ? activities->bestIndex() : -1;
  // No activity window or no suitable activity: the notice stays as it was.
  if (best < 0) {
    return;
  }
  const ACTINFO& activity = activities->activities()[best];
  // The activity's url is a page path of the signed login link; before a
  // login there is no link and the layout's page stands in.
  std::string link = activities->linkForMyself(activity);
  m_sPageUrl = link.empty() ? m_sLayoutUrl : link;
  std::string picture = CommonLayout::getLocalPathByUrl(activity.pic.c_str(), WActivity::kPicturePrefix);
  // Until the picture is downloaded there is nothing to show.
  if (picture.empty() || !m_pBtnOK->setFileName(picture.c_str())) {
    return;
  }
  setVisible(true);
  platform::Size design = platform::Director::shared().designSize();
  platform::Size button = m_pBtnOK->getContentSize();
  // The back window shrinks or grows to the button. A 600 by 400 button on a 1136 by 640 design
  // puts it at (268, 120), with the close button at (580, 380) inside it.
  m_pBack->setContentSize(button);
  m_pBtnOK->setPosition({0, 0});
  m_pBack->setPosition({(design.width - button.width) / 2, (design.height - button.height) / 2});
  m_pBtnClose->setPosition({button.width - kCloseInset, button.height - kCloseInset});
  if (VControl::AllowNavigate) {
    registerAndUseLayout({{"shareNoticeOK", m_pBtnOK.get()}, {"shareNoticeClose", m_pBtnClose.get()}});
  }
}

void WShareNotice::onBtnOKClicked(VControl*, Point) {
  // The address comes from a layout or an activity, so it is checked before it reaches the host's
  // browser.
  if (!isWebAddress(m_sPageUrl)) {
    platform::Log::write("WShareNotice: the page is not a web address");
    return;
  }
  platform::Host::current().WebBrowser(m_sPageUrl, kPageTitle, true);
}

void WShareNotice::onBtnCloseClicked(VControl*, Point) {
  setVisible(false);
  // The login window may not exist; if it does, its edit boxes are shown again.
  if (WLogin* login = WLogin::shared()) {
    login->setEditBoxesVisible(true);
  }
}
