// The login window's find-password windows: the service resets the password
// of an account known to this device and shows the new one, or sends the
// password to the account's bound phone; a third button opens the web page.
#include <initializer_list>
#include <string>
#include <utility>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "ClientCore/app/AppDelegate.h"
#include "ClientCore/text/SignedRequest.h"
#include "ClientCore/text/SplitReply.h"
#include "Platform/core/Log.h"
#include "Platform/http/HttpClient.h"
#include "Platform/storage/Deployment.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VEditBox.h"
#include "VKControls/widgets/VImage.h"
#include "VKControls/widgets/VKTextFieldTTF.h"

namespace {

constexpr const char* kLoginSection = "Login";
constexpr const char* kFindSection = "wFindPwd";
constexpr const char* kPhoneSection = "wInputPhone";
constexpr int kAccountBoxBytes = 15;
constexpr std::size_t kShortestAccount = 6;
constexpr std::size_t kPhoneDigits = 11;
constexpr int kByDeviceKind = 0;
constexpr int kByPhoneKind = 3;
constexpr int kPlatformCode = 2;
constexpr int kNoteCount = 3;
constexpr int kCloseButtonDepth = 100;
constexpr float kTurned = 180;
constexpr std::size_t kLongestUrl = 4096;
constexpr const char* kDeviceTag = "device";
constexpr const char* kPhoneTag = "phone";
constexpr platform::Point kFindPatternTurnedAt{665, 3};
constexpr platform::Point kPhonePatternTurnedAt{467, 37};

platform::Dictionary* loginLayout() {
  platform::Dictionary* layout = UIConfig::sharedDict();
  return layout != nullptr ? layout->dictionary(kLoginSection) : nullptr;
}

std::string signingSecret() { return platform::Deployment::shared().getOr("signingSecret", ""); }

// A part the layout may leave out: made only when it is there.
template <class T>
T* optionalPart(VControl* parent, platform::Dictionary* section, const char* key) {
  if (section == nullptr || section->dictionary(key) == nullptr) {
    return nullptr;
  }
  T* part = T::create();
  parent->addChild(part);
  part->readFromPlist(section, key);
  return part;
}

// The numbered notes of the find window, when its layout has them.
void addFindNotes(VWindow* window, platform::Dictionary* find) {
  if (find == nullptr || find->dictionary("wfPsdDi1") == nullptr) {
    return;
  }
  for (int i = 0; i < kNoteCount; ++i) {
    std::string picture = "wfPsdDi" + std::to_string(i);
    std::string note = "lfPsdNote" + std::to_string(i);
    optionalPart<VImage>(window, find, picture.c_str());
    if (VRichText* text = optionalPart<VRichText>(window, find, note.c_str())) {
      text->setCaption(VControl::readPListString(find, note.c_str(), "note"));
    }
  }
}

// Gives the controls the names the D-pad navigation finds them by, on a
// device with keys.
void registerForKeys(std::initializer_list<std::pair<const char*, VControl*>> controls) {
  GameScene* scene = SceneLogin::singleton();
  if (!UIConfig::keyboard || scene == nullptr || scene->controlLayer() == nullptr) {
    return;
  }
  for (const auto& [name, control] : controls) {
    scene->controlLayer()->RegisterControl(name, control);
  }
}

}  // namespace

void WLogin::readFindFrame(VWindow* window, platform::Dictionary* section, const char* const* keys, std::size_t count,
                           platform::Point turnedPatternAt) {
  for (std::size_t i = 0; i < count; ++i) {
    optionalPart<VWindow>(window, section, keys[i]);
  }
  if (optionalPart<VWindow>(window, section, "wpattern") != nullptr) {
    VWindow* turned = optionalPart<VWindow>(window, section, "wpattern");
    turned->setRotation(kTurned);
    turned->setPosition(turnedPatternAt);
  }
}

void WLogin::buildFindPassword() {
  platform::Dictionary* login = loginLayout();
  platform::Dictionary* find = login != nullptr ? login->dictionary(kFindSection) : nullptr;
  m_pFindPwd = VWindow::create();
  addChild(m_pFindPwd.get());
  if (find == nullptr) {
    platform::Log::write("WLogin: the layout has no \"%s\" section", kFindSection);
  } else {
    m_pFindPwd->readFromPlist(login, kFindSection);
  }
  m_pFindPwd->setOnVisible(this, &WLogin::onWinEdVisible);
  static constexpr const char* kFrame[] = {"wback", "wtop", "wmiddle", "wbottom"};
  readFindFrame(m_pFindPwd.get(), find, kFrame, std::size(kFrame), kFindPatternTurnedAt);
  for (const char* key : {"winName", "imgway", "titleAcc"}) {
    optionalPart<VImage>(m_pFindPwd.get(), find, key);
  }
  VWindow* boxBack = optionalPart<VWindow>(m_pFindPwd.get(), find, "boxBack");
  m_pFindAccount = VEditBox::create(nullptr);
  (boxBack != nullptr ? static_cast<VControl*>(boxBack) : m_pFindPwd.get())->addChild(m_pFindAccount.get());
  if (find != nullptr) {
    m_pFindAccount->readFromPlist(find, "edBox");
  }
  m_pFindAccount->setMaxLength(kAccountBoxBytes);
  m_pFindAccount->setPlaceHolder("请输入账号");
  m_pFindHint = VLabelTTF::create();
  m_pFindPwd->addChild(m_pFindHint.get());
  if (find != nullptr) {
    m_pFindHint->readFromPlist(find, "lbophint");
  }
  addFindNotes(m_pFindPwd.get(), find);
  m_pBtnByDevice = addButton(m_pFindPwd.get(), find, "btnByDevice", &WLogin::onBtnFindPwdClick);
  m_pBtnByWeb = addButton(m_pFindPwd.get(), find, "btnByGW", &WLogin::onBtnFindPwdClick);
  m_pBtnByPhone = addButton(m_pFindPwd.get(), find, "btnByPhone", &WLogin::onBtnFindPwdClick);
  m_pBtnFindClose = addButton(m_pFindPwd.get(), find, "btnclose", &WLogin::onBtnCloseClick);
  buildPhoneWindow(find);
  m_pFindPwd->VControl::setVisible(false);
  m_pFindAccount->setVisible(false, false);
  registerForKeys({{"web", m_pBtnByWeb.get()},
                   {"device", m_pBtnByDevice.get()},
                   {"phone", m_pBtnByPhone.get()},
                   {"closeget", m_pBtnFindClose.get()},
                   {"inputget", m_pFindAccount.get()}});
}

void WLogin::buildPhoneWindow(platform::Dictionary* find) {
  platform::Dictionary* phone = find != nullptr ? find->dictionary(kPhoneSection) : nullptr;
  // The phone window lies over the find window, in the same place on the
  // screen: both hang from the login window.
  m_pInputPhone = VWindow::create();
  addChild(m_pInputPhone.get());
  if (phone != nullptr) {
    m_pInputPhone->readFromPlist(find, kPhoneSection);
  }
  m_pInputPhone->setOnVisible(this, &WLogin::onWinEdVisible);
  static constexpr const char* kFrame[] = {"back", "wtitle", "wmiddle"};
  readFindFrame(m_pInputPhone.get(), phone, kFrame, std::size(kFrame), kPhonePatternTurnedAt);
  VWindow* boxBack = optionalPart<VWindow>(m_pInputPhone.get(), phone, "boxBack");
  optionalPart<VImage>(m_pInputPhone.get(), phone, "edinputup");
  optionalPart<VImage>(m_pInputPhone.get(), phone, "acchint");
  m_pFindPhone = VEditBox::create(nullptr);
  (boxBack != nullptr ? static_cast<VControl*>(boxBack) : m_pInputPhone.get())->addChild(m_pFindPhone.get());
  if (phone != nullptr) {
    m_pFindPhone->readFromPlist(phone, "edinput");
  }
  m_pFindPhone->setKeyboardType(kKeyboardNumber);
  m_pPhoneHint = VLabelTTF::create();
  m_pInputPhone->addChild(m_pPhoneHint.get());
  if (phone != nullptr) {
    m_pPhoneHint->readFromPlist(phone, "lbophint");
  }
  m_pBtnPhoneOk = addButton(m_pInputPhone.get(), phone, "btninputok", &WLogin::onBtnFindPwdClick);
  m_pBtnPhoneClose = addButton(m_pInputPhone.get(), phone, "btninputclose", &WLogin::onBtnCloseClick);
  m_pBtnPhoneClose->setZOrder(kCloseButtonDepth);
  m_pInputPhone->VControl::setVisible(false);
  m_pFindPhone->setVisible(false, false);
}

void WLogin::onBtnGetpswdClick(VControl*, platform::Point) {
  bool built = m_pFindPwd != nullptr;
  if (!built) {
    buildFindPassword();
  }
  hideLoginPanel();
  setEditBoxesVisible(false);
  showOpHint(" ", false);
  GameScene* scene = SceneLogin::singleton();
  if (scene != nullptr) {
    m_pFindAccount->setTopNode(scene);
    m_pFindPhone->setTopNode(scene);
  }
  m_pFindPwd->setVisible(true);
  m_pFindAccount->setInputText(getUserID());
  m_pFindAccount->setVisible(true, false);
  m_pInputPhone->setVisible(false);
  if (UIConfig::keyboard && scene != nullptr && scene->controlLayer() != nullptr) {
    scene->controlLayer()->useLayout("GetPswd");
  }
}

void WLogin::onBtnFindPwdClick(VControl* sender, platform::Point) {
  if (sender == m_pBtnByDevice.get()) {
    if (m_pFindAccount->getInputText().size() >= kShortestAccount) {
      HttpRequest(false);
    } else {
      showOpHint("请正确输入账号", false);
    }
  } else if (sender == m_pBtnByWeb.get()) {
    if (!m_sGetPswdUrl.empty()) {
      AppDelegate::openUrl(m_sGetPswdUrl);
    }
  } else if (sender == m_pBtnByPhone.get()) {
    m_pFindAccount->setVisible(false, false);
    m_pInputPhone->setVisible(true);
    m_pFindPhone->setVisible(true, false);
    m_pFindPhone->setPlaceHolder("请输入手机号码");
    m_pFindPhone->setInputText("");
    showOpHint(" ", true);
  } else if (sender == m_pBtnPhoneOk.get()) {
    HttpRequest(true);
  }
}

void WLogin::onBtnCloseClick(VControl* sender, platform::Point) {
  if (sender == m_pBtnPhoneClose.get()) {
    m_pInputPhone->setVisible(false);
    m_pFindPhone->setVisible(false, false);
    m_pFindAccount->setVisible(true, false);
    return;
  }
  m_pFindPwd->setVisible(false);
  m_pFindAccount->setVisible(false, false);
  setEditBoxesVisible(true);
  m_pInfoPanel->setPosition(m_ptPanelRest);
}

void WLogin::onWinEdVisible(VControl* sender, bool visible) {
  if (visible) {
    return;
  }
  if (sender == m_pFindPwd.get()) {
    m_pFindAccount->setVisible(false, false);
    GameScene* scene = SceneLogin::singleton();
    if (UIConfig::keyboard && scene != nullptr && scene->controlLayer() != nullptr) {
      scene->controlLayer()->useLayout("Main");
    }
  } else if (sender == m_pInputPhone.get()) {
    m_pFindPhone->setVisible(false, false);
  }
}

void WLogin::showOpHint(const char* text, bool phoneWindow) {
  VLabelTTF* label = phoneWindow ? m_pPhoneHint.get() : m_pFindHint.get();
  VWindow* frame = phoneWindow ? m_pInputPhone.get() : m_pFindPwd.get();
  std::string& kept = phoneWindow ? m_sPhoneHint : m_sFindHint;
  kept = text != nullptr ? text : "";
  if (label == nullptr || frame == nullptr) {
    return;
  }
  label->setCaption(kept);
  float x = (frame->getContentSize().width - label->getContentSize().width) / 2;
  label->setPosition(platform::Point{x, label->getPositionY()});
}

const std::string& WLogin::findHint(bool phoneWindow) const { return phoneWindow ? m_sPhoneHint : m_sFindHint; }

void WLogin::HttpRequest(bool byPhone) {
  std::string account = m_pFindAccount->getInputText();
  std::string format = readPListString(loginLayout(), kFindSection, byPhone ? "urlphone" : "urldevice");
  SignedRequest fields;
  std::string signature;
  if (byPhone) {
    std::string phone = m_pFindPhone->getInputText();
    if (phone.size() < kPhoneDigits) {
      showOpHint("请正确输入手机号码", true);
      return;
    }
    signature = SignedRequest::digest(std::to_string(kByPhoneKind) + account, signingSecret());
    fields.add(kByPhoneKind).add(account).add(phone).add(kPlatformCode);
  } else {
    std::string device = AppDelegate::getIMEI();
    signature = SignedRequest::digest(std::to_string(kByDeviceKind) + account + device + std::to_string(kPlatformCode),
                                      signingSecret());
    fields.add(kByDeviceKind).add(account).add(device).add(kPlatformCode);
  }
  std::optional<std::string> url = fields.url(format, signature, kLongestUrl);
  if (!url) {
    platform::Log::write("the find-password address does not fit its format");
    return;
  }
  CommonLayout::singleton()->showWaiting("请稍后。。。", false);
  bool sent = platform::HttpClient::shared().get(*url, byPhone ? kPhoneTag : kDeviceTag,
                                                 platform::HttpCallback(this, &WLogin::httpResponse));
  if (!sent) {
    CommonLayout::singleton()->hideWaiting();
  }
}

void WLogin::httpResponse(const platform::HttpResponse& response) {
  CommonLayout::singleton()->hideWaiting();
  if (!response.succeeded()) {
    platform::Log::write("find password (%s): status %d", response.tag.c_str(), response.status);
    return;
  }
  SplitReply reply(response.body);
  if (reply.count() < 2) {
    return;
  }
  bool done = reply.field(0) == "1";
  const std::string& text = reply.field(1);
  if (response.tag == kPhoneTag) {
    if (done) {
      CommonLayout::singleton()->m_pMsgBox->showMsg(text.c_str(), true, false);
      onBtnCloseClick(m_pBtnPhoneClose.get(), {});
    }
    showOpHint(text.c_str(), true);
  } else if (response.tag == kDeviceTag) {
    if (done) {
      // The new password goes to the box, the form and the hint only: the
      // log and the files see it when the player logs in with it.
      std::string message = "该账号的密码已重置为：" + text + " ，请使用新密码登录游戏并不定时修改！";
      CommonLayout::singleton()->m_pMsgBox->showMsg(message.c_str(), true, false);
      setPasswordText(text);
    }
    showOpHint(text.c_str(), false);
  }
}

bool WLogin::isFindPasswordVisible() const { return m_pFindPwd != nullptr && m_pFindPwd->isVisible(); }

bool WLogin::isPhoneWindowVisible() const { return m_pInputPhone != nullptr && m_pInputPhone->isVisible(); }

void WLogin::closeFindPassword() {
  if (isPhoneWindowVisible()) {
    onBtnCloseClick(m_pBtnPhoneClose.get(), {});
  } else if (isFindPasswordVisible()) {
    onBtnCloseClick(m_pBtnFindClose.get(), {});
  }
}
