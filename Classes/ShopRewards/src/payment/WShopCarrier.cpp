// The carrier verification window: confirm the number, ask for a code the
// carrier sends by SMS, enter it; the order service charges. Its requests
// are in WShopCarrierRequests.cpp.
#include <cstdio>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/scene/GameScene.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/text/MD5.h"
#include "ClientCore/text/SplitReply.h"
#include "ClientCore/text/StringUtils.h"
#include "ClientCore/time/TimeManager.h"
#include "Platform/core/Log.h"
#include "Platform/core/Random.h"
#include "Platform/host/Host.h"
#include "Platform/http/HttpClient.h"
#include "Platform/storage/Deployment.h"
#include "ShopRewards/payment/CarrierPayTexts.h"
#include "ShopRewards/payment/WPayChannel.h"
#include "ShopRewards/payment/WShop.h"
#include "ShopRewards/payment/WShopPopupLayer.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VEditBox.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;

namespace {

using carrierpay::kAuthCodeCaption;
using carrierpay::kMobileName;
using carrierpay::kPhoneSetting;
using carrierpay::kUnicomName;
constexpr const char* kPhonePrefix = "+86";
constexpr int kPhoneFieldLength = 15;
constexpr int kCodeFieldLength = 20;
constexpr int kNumericKeyboard = 1;
constexpr float kImeLine = 500;

std::string ownAccount() {
  Player* myself = PlayerManager::Singleton()->Myself();
  return myself != nullptr ? std::string(myself->m_User.m_sAccount) : std::string();
}

VEditBox* makeEditBox(VControl* parent, const char* placeHolder, int length, bool numeric) {
  VEditBox* box = VEditBox::create(nullptr);
  if (placeHolder != nullptr) {
    box->setPlaceHolder(placeHolder);
  }
  box->setMaxLength(length);
  if (numeric) {
    box->setKeyboardType(kNumericKeyboard);
  }
  parent->addChild(box);
  return box;
}

}  // namespace

void WShop::createVerificationControls() {
  m_pCmccPay = VWindow::create();
  m_pPopupLayer->addChild(m_pCmccPay.get());
  m_pCmccBack = VWindow::create();
  m_pCmccPay->addChild(m_pCmccBack.get());
  m_pCmccTop = VWindow::create();
  m_pCmccMiddle = VWindow::create();
  m_pCmccPattern = VWindow::create();
  m_pCmccWinName = VImage::create();
  m_pCmccPal = VImage::create();
  m_pImgPatternMid = VImage::create();
  for (VControl* part : {static_cast<VControl*>(m_pCmccTop.get()), static_cast<VControl*>(m_pCmccMiddle.get()),
                         static_cast<VControl*>(m_pCmccPattern.get()), static_cast<VControl*>(m_pCmccWinName.get()),
                         static_cast<VControl*>(m_pCmccPal.get()), static_cast<VControl*>(m_pImgPatternMid.get())}) {
    m_pCmccBack->addChild(part);
  }
  m_pCmccClose = VButton::create(this, &WShop::onWCmccClose);
  m_pCmccOk = VButton::create(this, &WShop::onSurePay);
  m_pBtnAuthCode = VButton::create(this, &WShop::onGetAuthCode);
  m_pCmccBack->addChild(m_pCmccClose.get());
  m_pCmccBack->addChild(m_pCmccOk.get());
  m_pCmccBack->addChild(m_pBtnAuthCode.get());
  m_pLbAuthCode = VLabelTTF::create();
  m_pBtnAuthCode->addChild(m_pLbAuthCode.get());
  m_pLbOpHint = VLabelTTF::create();
  m_pLbCmccPayHint = VLabelTTF::create();
  m_pCmccBack->addChild(m_pLbOpHint.get());
  m_pCmccBack->addChild(m_pLbCmccPayHint.get());
  m_pEdAcc = makeEditBox(m_pCmccBack.get(), nullptr, kCodeFieldLength, false);
  m_pEdAccReview = makeEditBox(m_pCmccBack.get(), nullptr, kCodeFieldLength, false);
  m_pEdPhoneNumber = makeEditBox(m_pCmccBack.get(), "请输入手机号码", kPhoneFieldLength, true);
  m_pEdAuthCode = makeEditBox(m_pCmccBack.get(), "请输入验证码", kCodeFieldLength, true);
  for (VEditBox* box : {m_pEdAcc.get(), m_pEdAccReview.get(), m_pEdPhoneNumber.get(), m_pEdAuthCode.get()}) {
    box->setOnImeShow(this, &WShop::onEdboxShow);
    box->setOnImeHide(this, &WShop::onEdboxHide);
  }
  m_pCmccPay->VControl::setVisible(false);
}

void WShop::initCMCCPay(platform::Dictionary* layout, const char* sectionName) {
  platform::Dictionary* section = getSectionByKey(layout, sectionName);
  if (section == nullptr) {
    return;
  }
  m_pCmccPay->readFromPlist(layout, sectionName);
  readVerificationLayout(section);
  m_sMverifyUrl = section->string("mverifyurl");
  m_sUnicomMverifyUrl = section->string("UnicomMverifyurl");
  m_sCmccWndName = section->string("sCmccWndName");
  m_sUnicomWndName = section->string("sUnicomWndName");
  // The layout may name field fonts; the limits are the window's own.
  m_pEdPhoneNumber->setMaxLength(kPhoneFieldLength);
  m_pEdAuthCode->setMaxLength(kCodeFieldLength);
  showAuthCodeHint(kAuthCodeCaption);
  m_pCmccPay->VControl::setVisible(false);
}

void WShop::readVerificationLayout(platform::Dictionary* section) {
  m_pCmccBack->readFromPlist(section, "wback");
  m_pCmccTop->readFromPlist(section, "wtop");
  m_pCmccMiddle->readFromPlist(section, "wmiddle");
  m_pCmccWinName->readFromPlist(section, "winName");
  m_pCmccPattern->readFromPlist(section, "wpattern");
  m_pCmccClose->readFromPlist(section, "btnclose");
  m_pCmccOk->readFromPlist(section, "btnok");
  m_pCmccPal->readFromPlist(section, "cmccpal");
  m_pImgPatternMid->readFromPlist(section, "imgPatternMid");
  m_pEdAcc->readFromPlist(section, "edAcc");
  m_pEdAccReview->readFromPlist(section, "edAccReview");
  m_pEdPhoneNumber->readFromPlist(section, "edPhoneNumber");
  m_pEdAuthCode->readFromPlist(section, "edAuthCode");
  m_pLbOpHint->readFromPlist(section, "lbophint");
  m_pLbCmccPayHint->readFromPlist(section, "lbCmccPayHint");
  m_pBtnAuthCode->readFromPlist(section, "btnAuthCode");
  m_pLbAuthCode->readFromPlist(section, "lbauthcode");
}

bool WShop::isVerificationShown() const { return m_pCmccPay && m_pCmccPay->isVisible(); }

const std::string& WShop::hintText() const { return m_pLbOpHint->getCaption(); }
const std::string& WShop::purchaseText() const { return m_pLbCmccPayHint->getCaption(); }
const std::string& WShop::authCodeCaption() const { return m_pLbAuthCode->getCaption(); }

// --- opening -----------------------------------------------------------------------------------

void WShop::onBuyCMCCItem(PAYCHANNEL* channel, PAYSHOPITEM* goods) {
  if (channel == nullptr || goods == nullptr) {
    return;
  }
  m_pPopupLayer->setVisible(true);
  m_pCmccPay->setVisible(true);
  WPayChannel* chooser = WPayChannel::shared();
  if (chooser != nullptr && chooser->isVisible()) {
    chooser->hide();
  }
  GameScene* scene = SceneManager::singleton()->scene();
  for (VEditBox* box : {m_pEdAcc.get(), m_pEdAccReview.get(), m_pEdPhoneNumber.get(), m_pEdAuthCode.get()}) {
    box->setVisible(true, false);
    if (scene != nullptr) {
      box->setTopNode(scene);
    }
  }
  std::string account = ownAccount();
  m_pEdAcc->setInputText(account);
  m_pEdAccReview->setInputText(account);
  if (m_sRememberedPhone.size() <= 10) {
    m_sRememberedPhone = getPayPhoneNum();
  }
  m_pEdPhoneNumber->setInputText(m_sRememberedPhone);
  char text[512] = "";
  if (channel->m_sDisplayName == kMobileName) {
    std::snprintf(text, sizeof text, "购买%s,将花费%.2f元,由中国移动代扣", goods->m_sName.c_str(),
                  goods->m_nPrice / 100.0);
    m_pCmccWinName->loadImage(m_sCmccWndName.c_str());
  } else if (channel->m_sDisplayName == kUnicomName) {
    std::snprintf(text, sizeof text, "购买%s,将花费%.2f元,由中国联通代扣,并需要发送一条验证短信",
                  goods->m_sName.c_str(), goods->m_nPrice / 100.0);
    m_pCmccWinName->loadImage(m_sUnicomWndName.c_str());
  }
  m_pLbCmccPayHint->setCaption(text);
  float backWidth = m_pCmccBack->getContentSize().width;
  m_pLbCmccPayHint->setPosition((backWidth - m_pLbCmccPayHint->getContentSize().width) / 2,
                                m_pLbCmccPayHint->getPositionY());
}

std::string WShop::getPayPhoneNum() {
  if (UIConfig::payMobileNum.size() < 2) {
    std::string answer = platform::Host::current().getPhoneNum();
    std::size_t prefix = answer.find(kPhonePrefix);
    if (prefix != std::string::npos) {
      answer = answer.substr(prefix + std::char_traits<char>::length(kPhonePrefix));
    }
    UIConfig::payMobileNum = answer;
    UIConfig::writeStr(kPhoneSetting, answer);
    UIConfig::flush();
  }
  return UIConfig::payMobileNum;
}

void WShop::showPsdHint(const std::string& text) { m_pLbOpHint->setCaption(text); }

void WShop::showAuthCodeHint(const std::string& text) {
  m_pLbAuthCode->setCaption(text);
  placeAuthCodeCaption();
}

void WShop::placeAuthCodeCaption() {
  platform::Size button = m_pBtnAuthCode->getContentSize();
  platform::Size caption = m_pLbAuthCode->getContentSize();
  m_pLbAuthCode->setPosition(Point{(button.width - caption.width) / 2, (button.height - caption.height) / 2});
}

// --- closing and the input method ------------------------------------------------------------

void WShop::onWCmccClose(VControl* sender, Point) {
  bool ownButton = sender != nullptr && sender == m_pCmccClose.get();
  closeVerification(ownButton);
}

void WShop::closeVerification(bool reopenChooser) {
  if (!m_pCmccPay) {
    return;
  }
  m_pCmccPay->setVisible(false);
  WPayChannel* chooser = WPayChannel::shared();
  // Quick pay opens this window with the shop closed: there is no chooser
  // of this purchase to go back to then.
  if (reopenChooser && isVisible() && chooser != nullptr && !chooser->isVisible()) {
    chooser->setVisible(true);
  }
  for (VEditBox* box : {m_pEdAcc.get(), m_pEdAccReview.get(), m_pEdPhoneNumber.get(), m_pEdAuthCode.get()}) {
    box->setVisible(false, false);
  }
  m_pEdAuthCode->setInputText("");
  static_cast<WShopPopupLayer*>(m_pPopupLayer.get())->hideWhenEmpty();
  doQuickPayFinish();
}

void WShop::setCMCCAuthCode() {
  if (m_pEdAuthCode) {
    m_pEdAuthCode->setInputText(m_sCMCCAuthCode);
  }
}

void WShop::onEdboxShow(VControl* sender) {
  if (sender == nullptr) {
    return;
  }
  float boxY = sender->getPositionY();
  if (boxY >= kImeLine) {
    return;
  }
  float lifted = kImeLine - boxY - m_pCmccPay->getPositionY();
  if (lifted <= kImeLine) {
    m_pCmccPay->setPosition(m_pCmccPay->getPositionX(), lifted);
  }
}

void WShop::onEdboxHide(VControl*) { m_pCmccPay->setPosition(m_pCmccPay->getPositionX(), 0); }

void WShop::closeTopPopup() {
  if (isVerificationShown()) {
    closeVerification(false);
    return;
  }
  if (isQifanShown()) {
    onWCPClose(nullptr, {});
  }
}
