// The login window's controls: the form, its buttons and the light sweep.
#include <algorithm>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "AppFrame/login/WRegister.h"
#include "ClientCore/app/AppDelegate.h"
#include "ClientCore/time/TimeManager.h"
#include "Platform/core/Log.h"
#include "Platform/host/Host.h"
#include "ShopRewards/notice/WNotice.h"
#include "VKControls/base/VBaseSprite.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VComboBox.h"
#include "VKControls/widgets/VEditBox.h"
#include "VKControls/widgets/VImage.h"

namespace {

enum PromptScene : int { kPromptLogin = 0, kPromptAccount = 1, kPromptRegister = 2 };
enum KitCommand : int { kKitLogin = 5, kKitSwitchAccount = 7 };
enum VersionTap : int { kTapShowsChannel = 5, kTapOpensPromoter = 6 };

constexpr unsigned kSweepMs = 1500;
constexpr unsigned kSweepHalfMs = 750;
constexpr unsigned kBackLightRiseMs = 300;
constexpr float kPanelRaise = 150;
constexpr float kLowPanel = 450;
constexpr int kPasswordImeDelayMs = 200;
constexpr int kPromoterBytes = 16;
constexpr const char* kRegisterLayout = "WRegister";

std::string kitCommand(int type) {
  return "{\"sdkName\":\"" + UIConfig::targetSdkName + "\",\"comndType\":" + std::to_string(type) + "}";
}

}  // namespace

std::string WLogin::getUserID() const { return m_pAccount->getInputText(); }

std::string WLogin::getPassword() const { return m_pPassword->getInputText(); }

void WLogin::setAccountText(const std::string& account) { m_pAccount->setInputText(account); }

void WLogin::setPasswordText(const std::string& password) { m_pPassword->setInputText(password); }

void WLogin::selectIdType(int index) {
  if (index < 0 || index >= m_btIdTypeCount) {
    index = 0;
  }
  m_pIdTypes->setItemIndex(index);
}

int WLogin::idTypeIndex() const { return std::max(0, m_pIdTypes->itemIndex()); }

void WLogin::showHeadPic(const char* file) { m_pHeadPic->loadImage(file); }

VControl* WLogin::startButton() const { return m_pBtnStart.get(); }

VControl* WLogin::loginButton() const { return m_pBtnLogin.get(); }

void WLogin::registeControls(VUIManager* layer) {
  layer->RegisterControl("idtype", m_pIdTypes.get());
  layer->RegisterControl("account", m_pAccount.get());
  layer->RegisterControl("pswd", m_pPassword.get());
  layer->RegisterControl("start", m_pBtnStart.get());
  layer->RegisterControl("notice", m_pBtnNotice.get());
  layer->RegisterControl("register", m_pBtnRegister.get());
  layer->RegisterControl("getpswd", m_pBtnGetPswd.get());
}

void WLogin::onBtnStartClicked(VControl*, platform::Point) {
  if (UIConfig::newSdk) {
    platform::Host::current().sendSDKComnd(kitCommand(kKitLogin));
    return;
  }
  switch (UIConfig::verType) {
    case 4:
      platform::Host::current().login360();
      return;
    case 5:
      platform::Host::current().loginBaidu();
      return;
    case 6:
      platform::Host::current().loginQifan();
      return;
    case 7:
      platform::Host::current().loginAndGame();
      return;
    default:
      break;
  }
  if (!getUserID().empty() && !getPassword().empty()) {
    onLoginClick(m_pBtnLogin.get(), {});
    return;
  }
  onRegisterClick(nullptr, {});
  setEditBoxesVisible(false);
  WRegister* window = WRegister::open();
  window->setVisible(true);
  window->autoRegister();
  if (UIConfig::functionPrompt) {
    CommonLayout::singleton()->showPrompt(kPromptRegister, false, -1);
  }
}

void WLogin::onRegisterClick(VControl*, platform::Point) {
  WRegister* window = WRegister::open();
  window->setOnVisible(this, &WLogin::onWRegisterVisible);
  setEditBoxesVisible(false);
  window->setVisible(true);
  window->autoRegister();
  if (UIConfig::functionPrompt) {
    CommonLayout::singleton()->showPrompt(kPromptRegister, false, -1);
  }
  m_pPanelFrame->setVisible(false);
}

void WLogin::onWRegisterVisible(VControl*, bool visible) {
  setEditBoxesVisible(!visible);
  if (!visible) {
    m_pPanelFrame->setVisible(true);
    platform::Size size = m_pPanelFrame->getContentSize();
    m_pPanelFrame->setContentSize({size.width, m_fPanelFrameRestHeight});
  }
  if (VControl::AllowNavigate) {
    SceneLogin::singleton()->controlLayer()->useLayout(visible ? kRegisterLayout : GameScene::kNavigateLayoutMain);
  }
}

void WLogin::onBtnMyAccountClicked(VControl*, platform::Point) {
  if (UIConfig::switchAccount) {
    platform::Host::current().sendSDKComnd(kitCommand(kKitSwitchAccount));
  } else if (UIConfig::verType == 4) {
    platform::Host::current().switchAccount360();
  } else if (UIConfig::verType == 5) {
    platform::Host::current().switchAccountBaidu();
  } else if (UIConfig::functionPrompt) {
    CommonLayout::singleton()->showPrompt(kPromptAccount, false, -1);
  }
}

void WLogin::onMyAccountBtnReturnClicked(VControl*, platform::Point) {
  hideLoginPanel();
  if (UIConfig::functionPrompt) {
    CommonLayout::singleton()->hidePrompt(0, true);
  }
}

void WLogin::onBtnNoticeClick(VControl*, platform::Point) {
  if (UIConfig::verType == 7) {
    WNotice::shared()->showFreeGift();
  } else {
    WNotice::shared()->showNotice();
  }
}

void WLogin::onVersionClick(VControl*, platform::Point) {
  ++m_nVersionTaps;
  if (m_nVersionTaps == kTapShowsChannel) {
    m_pVersion->setCaption(AppDelegate::getChannelName());
  } else if (m_nVersionTaps == kTapOpensPromoter) {
    buildPromoterWindow();
    m_pPromoterEdit->setInputText(UIConfig::readStr("extMan", ""));
    m_pPromoter->setVisible(true);
    m_pPromoterEdit->setVisible(true);
  }
}

void WLogin::buildPromoterWindow() {
  if (m_pPromoter != nullptr) {
    return;
  }
  platform::Dictionary* layout = UIConfig::sharedDict();
  platform::Dictionary* login = layout != nullptr ? layout->dictionary("Login") : nullptr;
  platform::Dictionary* section = login != nullptr ? login->dictionary("wExtMan") : nullptr;
  m_pPromoter = VWindow::create();
  m_pPromoter->readFromPlist(login, "wExtMan");
  addChild(m_pPromoter.get());
  m_pPromoterEdit = VEditBox::create(nullptr);
  m_pPromoterEdit->readFromPlist(section, "extman");
  m_pPromoterEdit->setPlaceHolder("推广员");
  m_pPromoterEdit->setMaxLength(kPromoterBytes);
  m_pPromoter->addChild(m_pPromoterEdit.get());
  addButton(m_pPromoter.get(), section, "btnOk", &WLogin::onBtnExtmanClick);
}

void WLogin::onBtnExtmanClick(VControl*, platform::Point) {
  m_pPromoter->setVisible(false);
  m_pPromoterEdit->setVisible(false);
  UIConfig::writeStr("extMan", m_pPromoterEdit->getInputText());
  UIConfig::flush();
}

void WLogin::onChkAutoLoginClicked(VControl*, platform::Point) {
  UIConfig::autoLogin = m_pChkAutoLogin->isChecked();
  UIConfig::writeBool("AutoLogin", UIConfig::autoLogin);
  UIConfig::flush();
}

void WLogin::onCmBoxClick(VControl*, platform::Point) { m_pAccount->setVisible(!m_pIdTypes->isOpen()); }

void WLogin::onCmBoxChange(VControl* sender) { onCmBoxClick(sender, {}); }

void WLogin::onImeShow(VControl*) {
  if (m_ptPanelRest.y < kLowPanel) {
    m_pInfoPanel->setPosition(m_ptPanelRest.x, m_ptPanelRest.y + kPanelRaise);
  }
}

void WLogin::onImeHide(VControl*) { m_pInfoPanel->setPosition(m_ptPanelRest); }

void WLogin::onPasswordChanged(VControl*) { m_pInfoPanel->setPosition(m_ptPanelRest); }

void WLogin::onAccountChanged(VControl*) {
  if (getUserID().empty()) {
    return;
  }
  VBaseSprite* later = VBaseSprite::create();
  if (later != nullptr) {
    later->setLifeLen(kPasswordImeDelayMs);
    later->setOnDead(this, &WLogin::onPasswordImeDue);
  }
}

void WLogin::onPasswordImeDue(VControl*) { WLogin::shared()->onPassWordIME(); }

void WLogin::onPassWordIME() { m_pPassword->openIME(); }

bool WLogin::checkUsefulRange(VControl* node, platform::Point point, bool& inside) {
  platform::Size size = node->getContentSize();
  inside = point.x > 0 && point.x < size.width && point.y > size.height * 17 / 20 && point.y < size.height;
  return inside;
}

void WLogin::onNoticeInRange(VControl* sender, platform::Point at, bool* inRange) {
  bool inside = false;
  checkUsefulRange(sender, at, inside);
  *inRange = inside;
}

void WLogin::onBtnNoticeOnDraw(VControl* sender) { static_cast<VButton*>(sender)->doDraw(); }

void WLogin::hideLoginPanel() { m_pLoginPanel->setVisible(false); }

void WLogin::hideStatusHint() { m_pHintMsg->setVisible(false); }

void WLogin::setEditBoxesVisible(bool visible) {
  m_pAccount->setVisible(visible);
  m_pPassword->setVisible(visible);
}

void WLogin::restartLightSweep() { m_dwLightStart = TimeManager::singleton()->RunTick(); }

std::uint8_t WLogin::moveLightOpacity(unsigned t) {
  double value = t <= kSweepHalfMs ? t * 510.0 / kSweepMs : (1.0 - static_cast<double>(t) / kSweepMs) * 510.0;
  return static_cast<std::uint8_t>(static_cast<int>(std::clamp(value, 0.0, 255.0)));
}

std::uint8_t WLogin::backLightOpacity(unsigned t) {
  double value = t <= kBackLightRiseMs ? t * 320.0 / kSweepMs : (1.0 - static_cast<double>(t) / kSweepMs) * 80.0;
  return static_cast<std::uint8_t>(static_cast<int>(std::clamp(value, 0.0, 255.0)));
}

double WLogin::backLightScale(unsigned t) { return 1.6 + 0.4 * static_cast<double>(t) / kSweepMs; }

void WLogin::toHigherVist() {
  if (m_pMoveLight == nullptr) {
    return;
  }
  unsigned now = TimeManager::singleton()->RunTick();
  unsigned t = now - m_dwLightStart;
  platform::Point start = m_pBtnStart->getPosition();
  if (t > kSweepMs) {
    m_pMoveLight->setPosition(start.x - 20, start.y - 16);
    m_dwLightStart = now;
    return;
  }
  float width = m_pBtnStart->getContentSize().width;
  m_pMoveLight->setPosition(start.x - 10 + (width - 60) * static_cast<float>(t) / kSweepMs, start.y);
  m_pMoveLight->setOpacity(moveLightOpacity(t));
  m_pBackLight->setOpacity(backLightOpacity(t));
  m_pBackLight->setScale(static_cast<float>(backLightScale(t)));
}
