#include "AppFrame/login/WLogin.h"

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/login/SceneLogin.h"
#include "ClientCore/net/NetManager.h"
#include "Platform/actions/KeyframeAnimation.h"
#include "Platform/actions/KeyframeData.h"
#include "Platform/core/Log.h"
#include "VKControls/animation/VAnimation.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VComboBox.h"
#include "VKControls/widgets/VEditBox.h"
#include "VKControls/widgets/VImage.h"

namespace {

// Adds the part only when the layout describes it.
template <typename T>
T* optionalPart(VControl* parent, platform::Dictionary* section, const char* key) {
  if (section == nullptr || section->dictionary(key) == nullptr) {
    return nullptr;
  }
  T* part = T::create();
  part->readFromPlist(section, key);
  parent->addChild(part);
  return part;
}

constexpr const char* kSection = "Login";
constexpr const char* kClickSound = "sound/mouseenter";
constexpr const char* kAccountPlaceHolder = "请输入账号";
constexpr const char* kPasswordPlaceHolder = "请输入密码";
constexpr const char* kNoAccountYet = "亲，还没账号？快来";
constexpr const char* kAutoLoginCaption = "自动登录";
constexpr int kAccountDepth = 10;
constexpr int kPasswordDepth = 20;
constexpr int kVersionFontSize = 24;
constexpr int kHintFontSize = 24;
constexpr int kIdTypeHintTag = 200;
constexpr int kRegisterHintTag = 201;
constexpr int kNoticeHintTag = 101;
constexpr int kVerTypeAndGame = 7;
constexpr int kVerTypeBaidu = 5;
constexpr int kVerType360 = 4;

bool readOnlyForm() {
  return UIConfig::verType == kVerType360 || UIConfig::verType == kVerTypeBaidu || UIConfig::newSdk;
}

bool ownAccountBuild() {
  int type = UIConfig::verType;
  return type != kVerType360 && type != kVerTypeBaidu && type != kVerTypeAndGame && !UIConfig::newSdk;
}

}  // namespace

WLogin* WLogin::create() { return platform::createAutoreleased<WLogin>(); }

WLogin* WLogin::shared() { return SceneLogin::singleton()->m_pLogin.get(); }

WLogin::WLogin() = default;

WLogin::~WLogin() {
  NetManager* net = NetManager::Singleton();
  net->m_onConnect.reset();
  net->m_onDisconnect.reset();
  net->m_onSocketError.reset();
}

bool WLogin::init() {
  if (!VWindow::init()) {
    return false;
  }
  platform::Dictionary* layout = UIConfig::sharedDict();
  readFromPlist(layout, kSection);
  VWindow::setFitScreen(true);
  platform::Dictionary* home = homeSection();
  buildInfoPanel(home);
  buildIdTypes(home);
  buildEditBoxes(home);
  buildButtons(home);
  buildDecorations(home);
  buildVersionLabel(home);
  platform::Dictionary* login = layout != nullptr ? layout->dictionary(kSection) : nullptr;
  buildLoginPanel(login);
  readAccRecord();
  buildServerList();
  installConnectionCallbacks();
  VControl::setClickSound(kClickSound);
  return true;
}

platform::Dictionary* WLogin::homeSection() const {
  platform::Dictionary* layout = UIConfig::sharedDict();
  platform::Dictionary* login = layout != nullptr ? layout->dictionary(kSection) : nullptr;
  return login != nullptr ? login->dictionary("Home") : nullptr;
}

void WLogin::buildInfoPanel(platform::Dictionary* home) {
  if (home != nullptr) {
    m_sGetPswdUrl = home->string("getpswdURL");
    m_sPushBindUrl = home->string("pushBindUrl");
    m_sShareAwardUrl = home->string("shareAwardUrl");
  }
  m_pInfoPanel = VWindow::create();
  m_pInfoPanel->readFromPlist(home, "infoPannel");
  if (UIConfig::verType == kVerTypeBaidu) {
    platform::Dictionary* panel = home != nullptr ? home->dictionary("infoPannel") : nullptr;
    std::optional<platform::Point> moved = panel != nullptr ? panel->point("pos1") : std::nullopt;
    if (moved) {
      m_pInfoPanel->setPosition(*moved);
    }
  }
  if (UIConfig::verType != kVerTypeAndGame) {
    addChild(m_pInfoPanel.get());
  }
  m_ptPanelRest = m_pInfoPanel->getPosition();
  m_pInfo = VImage::create();
  m_pInfo->readFromPlist(home, readOnlyForm() ? "imgInfo1" : "imgInfo");
  m_pInfoPanel->addChild(m_pInfo.get());
  m_pHeadPic = VImage::create();
  m_pHeadPic->readFromPlist(home, "headPic");
  m_pInfoPanel->addChild(m_pHeadPic.get());
}

void WLogin::buildIdTypes(platform::Dictionary* home) {
  m_pIdTypes = VComboBox::create();
  m_pIdTypes->readFromPlist(home, "cmbidtypes");
  m_pIdTypes->setHintTag(kIdTypeHintTag);
  // The caption and the drop button cover the box and take its touches;
  // the change callback is what sees the list open and close.
  m_pIdTypes->setOnChange(this, &WLogin::onCmBoxChange);
  platform::Dictionary* config = UIConfig::sharedConfig();
  platform::Dictionary* types = config != nullptr ? config->dictionary("IDType") : nullptr;
  int count = types != nullptr ? static_cast<int>(types->integer("count")) : 0;
  m_btIdTypeCount = 0;
  for (int i = 0; i < count && i < kMaxIdTypes; ++i) {
    platform::Dictionary* type = types->dictionary(std::to_string(i));
    if (type == nullptr) {
      break;
    }
    m_pIdTypes->addItem(type->string("name").c_str());
    m_abtIdCode[i] = static_cast<std::uint8_t>(type->integer("idcode"));
    ++m_btIdTypeCount;
  }
  int stored = UIConfig::readInt("IDCode", 0);
  selectIdType(stored == 0 || stored == 1 ? stored : 0);
  m_pIdTypes->setVisible(!readOnlyForm());
  m_pInfoPanel->addChild(m_pIdTypes.get());
}

void WLogin::buildEditBoxes(platform::Dictionary* home) {
  m_pAccount = VEditBox::create(nullptr);
  m_pAccount->readFromPlist(home, "account");
  m_pAccount->setPlaceHolder(kAccountPlaceHolder);
  m_pAccount->setMaxLength(kEditBoxBytes);
  m_pAccount->setOnChanged(this, &WLogin::onAccountChanged);
  m_pAccount->setOnImeShow(this, &WLogin::onImeShow);
  m_pAccount->setOnImeHide(this, &WLogin::onImeHide);
  m_pPassword = VEditBox::create(nullptr);
  m_pPassword->readFromPlist(home, "password");
  m_pPassword->setPassword(true);
  m_pPassword->setPlaceHolder(kPasswordPlaceHolder);
  m_pPassword->setMaxLength(kEditBoxBytes);
  m_pPassword->setOnChanged(this, &WLogin::onPasswordChanged);
  m_pPassword->setOnImeShow(this, &WLogin::onImeShow);
  m_pPassword->setOnImeHide(this, &WLogin::onImeHide);
  if (readOnlyForm()) {
    m_pAccount->setCanTouch(false);
    m_pPassword->setCanTouch(false);
  }
  m_pInfo->addChild(m_pAccount.get(), kAccountDepth);
  m_pInfo->addChild(m_pPassword.get(), kPasswordDepth);
}

VButton* WLogin::addButton(VControl* parent, platform::Dictionary* section, const char* key,
                           void (WLogin::*member)(VControl*, platform::Point)) {
  VButton* button = VButton::create(this, member);
  button->readFromPlist(section, key);
  parent->addChild(button);
  return button;
}

void WLogin::buildButtons(platform::Dictionary* home) {
  m_pBtnStart = addButton(m_pInfoPanel.get(), home, "btnStart", &WLogin::onBtnStartClicked);
  m_pBtnRegister = addButton(this, home, "btnRegister", &WLogin::onRegisterClick);
  m_pBtnRegister->setHintTag(kRegisterHintTag);
  m_pBtnRegister->setVisible(ownAccountBuild());
  m_pBtnGetPswd = addButton(this, home, "btnGetPswd", &WLogin::onBtnGetpswdClick);
  m_pBtnGetPswd->setVisible(ownAccountBuild());
  m_pBtnMyAccount = addButton(this, home, "btnMyAccount", &WLogin::onBtnMyAccountClicked);
  m_pBtnMyAccount->setVisible(UIConfig::verType == kVerType360 || UIConfig::switchAccount);
  m_pBtnNotice = addButton(this, home, "btnNotice", &WLogin::onBtnNoticeClick);
  m_pBtnNotice->setHintTag(kNoticeHintTag);
  platform::Dictionary* notice = home != nullptr ? home->dictionary("btnNotice") : nullptr;
  m_bNoticeRangeChecked = notice != nullptr && notice->integer("boSetOnCheckInRange") == 1;
  if (m_bNoticeRangeChecked) {
    m_pBtnNotice->m_pfnInRange = VRangeCallback(this, &WLogin::onNoticeInRange);
  }
  m_pBtnNotice->m_pfnOnDraw = VSenderCallback(this, &WLogin::onBtnNoticeOnDraw);
}

void WLogin::buildDecorations(platform::Dictionary* home) {
  if (home == nullptr) {
    return;
  }
  buildLogo(home);
  buildLoginAnimation(home);
  if (home->dictionary("imgMoveLight") != nullptr) {
    m_pBackLight = VImage::create();
    m_pBackLight->readFromPlist(home, "imgBackLight");
    m_pBackLight->setCanTouch(false);
    std::string backLight = home->string("backLight");
    if (!backLight.empty() && m_pBackLight->loadImage(backLight.c_str())) {
      m_pBackLight->setBlendFunc(platform::BlendMode::Additive);
    }
    m_pInfoPanel->addChild(m_pBackLight.get());
    m_pMoveLight = VImage::create();
    m_pMoveLight->readFromPlist(home, "imgMoveLight");
    m_pMoveLight->setCanTouch(false);
    m_pInfoPanel->addChild(m_pMoveLight.get());
  }
  if (home->dictionary("imgLogo") != nullptr) {
    m_pLogo = VImage::create();
    m_pLogo->readFromPlist(home, "imgLogo");
    addChild(m_pLogo.get());
  }
  if (home->dictionary("PLmeimei") != nullptr) {
    m_pDecoration = VImage::create();
    m_pDecoration->readFromPlist(home, "PLmeimei");
    addChild(m_pDecoration.get());
  }
}

void WLogin::buildLogo(platform::Dictionary* home) {
  platform::Dictionary* section = home->dictionary("logo");
  if (section == nullptr) {
    return;
  }
  m_pLogoWindow = VWindow::create();
  m_pLogoWindow->readFromPlist(home, "logo");
  addChild(m_pLogoWindow.get());
  std::string script = section->string("anifile");
  if (script.empty()) {
    return;
  }
  m_pLogoAnimation = VAnimation::create(m_pLogoWindow.get());
  m_pLogoAnimation->loadFromFile(script.c_str());
  m_pLogoAnimation->play();
}

void WLogin::buildLoginAnimation(platform::Dictionary* home) {
  platform::Dictionary* section = home->dictionary("loginAni");
  if (section == nullptr) {
    return;
  }
  platform::KeyframeCache::shared().addFile(section->string("csbFile"));
  m_pLoginAni = platform::KeyframeAnimation::create(section->string("name"));
  if (!m_pLoginAni) {
    platform::Log::write("WLogin: the login animation could not be made");
    return;
  }
  m_pLoginAni->setPosition(section->point("pos").value_or(platform::Point{}));
  addChild(m_pLoginAni.get());
  // Movement 0 loops or not as the movement itself says.
  m_pLoginAni->play(0);
}

void WLogin::buildVersionLabel(platform::Dictionary* home) {
  m_pVersionBack = VWindow::create();
  m_pVersionBack->readFromPlist(home, "versionback");
  addChild(m_pVersionBack.get());
  m_pVersion = VLabelTTF::create(("V" + UIConfig::versionName).c_str(), "sans", kVersionFontSize);
  m_pVersion->readFromPlist(home, "lbVersion");
  m_pVersion->setCaption("V" + UIConfig::versionName);
  // Labels take no touches unless told to; the taps open the promoter window.
  m_pVersion->setCanTouch(true);
  m_pVersion->setOnTouches(this, nullptr, nullptr, &WLogin::onVersionClick);
  m_pVersionBack->addChild(m_pVersion.get());
}

void WLogin::buildLoginPanel(platform::Dictionary* login) {
  platform::Dictionary* section = login != nullptr ? login->dictionary("login") : nullptr;
  m_pLoginPanel = VWindow::create();
  m_pLoginPanel->readFromPlist(section, "login");
  m_pLoginPanel->setOnVisible(this, &WLogin::onLoginPanelVisible);
  addChild(m_pLoginPanel.get());
  m_pBtnLogin = addButton(m_pLoginPanel.get(), section, "btnLogin", &WLogin::onLoginClick);
  addButton(m_pLoginPanel.get(), section, "btnReturn", &WLogin::onMyAccountBtnReturnClicked);
  m_pHintMsg = VLabelTTF::create("", "sans", kHintFontSize);
  m_pHintMsg->readFromPlist(section, "hintMsg");
  m_pLoginPanel->addChild(m_pHintMsg.get());
  m_pChkAutoLogin = VCheckBox::create(this, &WLogin::onChkAutoLoginClicked);
  m_pChkAutoLogin->readFromPlist(section, "chkAutoLogin");
  m_pChkAutoLogin->setChecked(UIConfig::autoLogin);
  m_pLoginPanel->addChild(m_pChkAutoLogin.get());
  buildLoginPanelLooks(section);
}

void WLogin::buildLoginPanelLooks(platform::Dictionary* section) {
  VControl* panel = m_pLoginPanel.get();
  m_pPanelFrame = VWindow::create();
  m_pPanelFrame->readFromPlist(section, "wback");
  panel->addChild(m_pPanelFrame.get());
  m_fPanelFrameRestHeight = m_pPanelFrame->getContentSize().height;
  for (const char* key : {"wtop", "wmiddle", "wbottom", "wshadow"}) {
    optionalPart<VWindow>(panel, section, key);
  }
  for (const char* key : {"imgBack", "title"}) {
    VImage* picture = VImage::create();
    picture->readFromPlist(section, key);
    panel->addChild(picture);
  }
  VLabelTTF* noAccount = VLabelTTF::create(kNoAccountYet, "sans", kHintFontSize);
  noAccount->readFromPlist(section, "lbregister");
  noAccount->setCaption(kNoAccountYet);
  panel->addChild(noAccount);
  addButton(panel, section, "btnRegister", &WLogin::onRegisterClick);
  if (section != nullptr && section->dictionary("imgautologin") != nullptr) {
    optionalPart<VImage>(panel, section, "imgautologin");
  } else {
    VLabelTTF* autoLogin = VLabelTTF::create(kAutoLoginCaption, "sans", kHintFontSize);
    autoLogin->readFromPlist(section, "lbautologin");
    autoLogin->setCaption(kAutoLoginCaption);
    panel->addChild(autoLogin);
  }
  VRichText* service = VRichText::create();
  service->readFromPlist(section, "rtService");
  platform::Dictionary* config = UIConfig::sharedConfig();
  platform::Dictionary* strings = config != nullptr ? config->dictionary("strings") : nullptr;
  service->setCaption(strings != nullptr ? strings->string("service") : "");
  service->setOnCommand(CommonLayout::singleton(), &CommonLayout::onRichTextItemClicked);
  panel->addChild(service);
}

void WLogin::buildServerList() {
  m_vecLoginConfig.clear();
  platform::Dictionary* config = UIConfig::sharedConfig();
  if (config == nullptr) {
    return;
  }
  if (platform::Dictionary* server = config->dictionary("Server")) {
    m_sHost = server->string("Address");
    m_wPort = static_cast<std::uint16_t>(server->integer("Port"));
    m_vecLoginConfig.push_back({0, UIConfig::kGameId, m_sHost, static_cast<std::int16_t>(m_wPort)});
  }
  for (int type = 0; type <= 2; ++type) {
    platform::Dictionary* server = config->dictionary("Server" + std::to_string(type));
    if (server == nullptr) {
      continue;
    }
    m_vecLoginConfig.push_back({type, static_cast<std::int32_t>(server->integer("GameID")), server->string("Address"),
                                static_cast<std::int16_t>(server->integer("Port"))});
  }
}

void WLogin::installConnectionCallbacks() {
  NetManager* net = NetManager::Singleton();
  net->m_onConnect = platform::Callback<void(platform::Object*)>(this, &WLogin::onConnect);
  net->m_onDisconnect = platform::Callback<void(platform::Object*)>(this, &WLogin::onDisconnect);
  net->m_onSocketError = platform::Callback<void(platform::Object*, SOCKETEVENT)>(this, &WLogin::onSocketError);
}

void WLogin::visit() {
  VWindow::visit();
  testConnectState();
  toHigherVist();
}
