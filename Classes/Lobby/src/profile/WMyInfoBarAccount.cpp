// The personal centre's account requests: pay points, nickname, sex and
// password on the web services, and the change to another account.
#include <optional>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/login/WLogin.h"
#include "AppFrame/scene/GameScene.h"
#include "ClientCore/app/AppDelegate.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/text/CharsetConvert.h"
#include "ClientCore/text/NumberFormat.h"
#include "ClientCore/text/SignedRequest.h"
#include "ClientCore/text/SplitReply.h"
#include "ClientCore/text/StringUtils.h"
#include "ClientCore/time/TimeManager.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/profile/WMyInfoBar.h"
#include "Platform/core/Log.h"
#include "Platform/http/HttpClient.h"
#include "Platform/storage/Deployment.h"
#include "VKControls/base/VBaseSprite.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VComboBox.h"
#include "VKControls/widgets/VEditBox.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;
using platform::Ref;

namespace {

constexpr std::size_t kLongestUrl = 4096;
constexpr const char* kWaitText = "请稍后。。。";
constexpr const char* kPayPointTag = "PayPoint";
constexpr const char* kNicknameTag = "nikename";
constexpr const char* kSexTag = "sex";
constexpr const char* kPasswordTag = "psd";
constexpr const char* kPayPointPath = "account/selAcc.aspx";
constexpr int kNicknameKind = 1;
constexpr int kSexKind = 1002;
constexpr int kPasswordKind = 1100;
constexpr int kGameId = 4;
constexpr int kPlatform = 2;
constexpr std::size_t kNicknameField = 255;
constexpr const char* kSuccess = "1";
// The HTTP client keeps no error text of its own for a request that its
// server answered, whatever the status.
constexpr const char* kAnsweredErrorText = "the server answered with an error status";

// No answer at all: the request was never made (an address the client
// refuses) or nothing came back, as opposed to a transfer that broke.
bool noResponse(const platform::HttpResponse& response) {
  return response.status == 0 || response.status == platform::kHttpRefusedUrl;
}

// The account web server: its own setting, else the base of every web
// service.
std::string accountWebBase() {
  std::string base = platform::Deployment::shared().getOr("accountWebBase", "");
  return base.empty() ? platform::Deployment::shared().getOr("webBase", "") : base;
}

Player* myself() { return PlayerManager::Singleton()->Myself(); }

WMsgBox* msgBox() { return CommonLayout::singleton()->m_pMsgBox.get(); }

void showEdit(VEditBox* box, bool shown) {
  if (!shown) {
    box->closeIME();
  } else if (GameScene* scene = SceneManager::singleton()->scene()) {
    // The field hangs above everything on the scene that shows the window.
    box->setTopNode(scene);
  }
  box->setVisible(shown, false);
}

}  // namespace

// --- requests ---------------------------------------------------------------------------

void WMyInfoBar::sendInfoRequest(const std::string& url, const std::string& tag, bool showWaiting) {
  if (url.empty()) {
    platform::Log::write("WMyInfoBar: the %s address does not fit its format; nothing is sent", tag.c_str());
    return;
  }
  bool sent = platform::HttpClient::shared().get(url, tag, platform::HttpCallback(this, &WMyInfoBar::httpResponse));
  if (sent && showWaiting) {
    CommonLayout::singleton()->showWaiting(kWaitText, true);
  }
}

void WMyInfoBar::infoHttpRequest(int kind, bool showWaiting) {
  Player* own = myself();
  if (own == nullptr) {
    return;
  }
  std::string secret = SignedRequest::deployedSecret();
  if (kind == kInfoPayPoint) {
    SignedRequest data;
    data.add(0).add(static_cast<long long>(own->m_dwChrDBID)).add(AppDelegate::getIMEI()).add(kGameId).add(kPlatform);
    data.add(static_cast<long long>(TimeManager::singleton()->GetANSITime()));
    std::string raw = data.signingInput("|");
    // Signed as it stands, sent percent-encoded: the device id is outside
    // text.
    std::string digest = SignedRequest::digest(raw + "|", secret);
    std::string encoded;
    URLEncode(raw, encoded);
    sendInfoRequest(accountWebBase() + kPayPointPath + "?data=" + encoded + "&auth=" + digest, kPayPointTag,
                    showWaiting);
    return;
  }
  if (kind == kInfoNickname) {
    std::string account = own->m_User.m_sAccount;
    std::string nickname = m_pEdNickname->getInputText();
    std::string digest = SignedRequest::digest(std::to_string(kNicknameKind) + account + nickname, secret);
    SignedRequest fields;
    fields.add(kNicknameKind).add(account).add(nickname);
    sendInfoRequest(fields.url(m_sNicknameUrl, digest, kLongestUrl).value_or(""), kNicknameTag, showWaiting);
    return;
  }
  if (kind == kInfoSex) {
    int newSex = ownSex() == 1 ? 0 : 1;
    SignedRequest fields;
    fields.add(kSexKind).add(static_cast<long long>(own->m_dwChrDBID)).add(kPlatform).add(newSex);
    fields.add(SignedRequest::epochNonce());
    std::string digest = fields.sign("|", secret);
    sendInfoRequest(fields.url(m_sSexUrl, digest, kLongestUrl).value_or(""), kSexTag, showWaiting);
  }
}

void WMyInfoBar::psdHttpRequest(VControl*, Point) {
  const std::string& oldPassword = m_pEdOldPsd->getInputText();
  const std::string& newPassword = m_pEdNewPsd->getInputText();
  const std::string& repeated = m_pEdNewPsd2->getInputText();
  if (oldPassword.empty()) {
    showPsdHint("请输入原密码");
    return;
  }
  if (newPassword.size() < kShortestPassword) {
    showPsdHint("请正确输入新密码！");
    return;
  }
  if (repeated.size() < kShortestPassword) {
    showPsdHint("请再次输入新密码！");
    return;
  }
  if (newPassword != repeated) {
    showPsdHint("两次输入的密码不一致");
    return;
  }
  Player* own = myself();
  if (own == nullptr) {
    return;
  }
  SignedRequest fields;
  fields.add(kPasswordKind).add(static_cast<long long>(own->m_dwChrDBID)).add(kPlatform);
  fields.add(oldPassword).add(newPassword).add(SignedRequest::epochNonce());
  std::string digest = fields.sign("|", SignedRequest::deployedSecret());
  sendInfoRequest(fields.url(m_sPsdUrl, digest, kLongestUrl).value_or(""), kPasswordTag, true);
}

// --- replies ----------------------------------------------------------------------------------

void WMyInfoBar::httpResponse(const platform::HttpResponse& response) {
  CommonLayout::singleton()->hideWaiting();
  if (noResponse(response)) {
    platform::Log::write("0000");
    return;
  }
  if (response.status < 0) {
    platform::Log::write("1111");
    return;
  }
  if (response.status != 200) {
    platform::Log::write(" ERROR %d = %s", response.status, kAnsweredErrorText);
    return;
  }
  SplitReply reply(response.body);
  if (reply.count() < 2) {
    return;
  }
  const std::vector<std::string>& fields = reply.fields();
  if (response.tag == kPayPointTag) {
    onPayPointReply(fields);
  } else if (response.tag == kNicknameTag) {
    onNicknameReply(fields);
  } else if (response.tag == kSexTag) {
    onSexReply(fields);
  } else if (response.tag == kPasswordTag) {
    onPasswordReply(fields);
  }
}

void WMyInfoBar::onPayPointReply(const std::vector<std::string>& fields) {
  if (fields[0] != kSuccess || fields[1].empty()) {
    return;
  }
  m_nPayPoint = strToInt(fields[1].c_str());
  if (m_nPayPoint >= 0 && m_pLbPayPoint) {
    m_pLbPayPoint->setCaption(fields[1]);
  }
}

void WMyInfoBar::onNicknameReply(const std::vector<std::string>& fields) {
  if (fields[0] != kSuccess) {
    msgBox()->showMsg(fields[1].c_str(), true, false);
    return;
  }
  Player* own = myself();
  if (own == nullptr) {
    return;
  }
  std::string nickname = fields[1].substr(0, utf8PrefixLength(fields[1], kNicknameField));
  std::snprintf(own->m_User.m_sNickName, sizeof(own->m_User.m_sNickName), "%s", nickname.c_str());
  label("nickname")->setCaption(nickname);
  if (VLabelTTF* lobbyName = SceneHall::singleton()->nicknameLabel()) {
    lobbyName->setCaption(nickname);
  }
  m_pBtnEdit->setVisible(false);
  std::string text = "修改成功！您的昵称已修改为：" + nickname + "，重新登录后生效! 点击确定按钮立即重新登录!";
  msgBox()->showMsg(text.c_str(), true, true, this, &WMyInfoBar::Relogin);
}

void WMyInfoBar::onSexReply(const std::vector<std::string>& fields) {
  Player* own = myself();
  if (fields[0] != kSuccess || own == nullptr) {
    m_pSexBox->setItemIndex(ownSex());
    msgBox()->showMsg(fields[1].c_str(), true, false);
    return;
  }
  int newSex = ownSex() == 1 ? 0 : 1;
  own->m_User.m_btFlags = static_cast<std::uint8_t>((own->m_User.m_btFlags & ~CLIENTUSER::kFlagGirl) |
                                                    (newSex == 1 ? CLIENTUSER::kFlagGirl : 0));
  m_pSexBox->setItemIndex(newSex);
  UIConfig::writeInt("sex", newSex);
  applyAvatarChoice();
  msgBox()->showMsg("性别修改成功！重新登录后生效! 点击确定按钮立即重新登录!", true, true, this, &WMyInfoBar::Relogin);
}

void WMyInfoBar::onPasswordReply(const std::vector<std::string>& fields) {
  std::string text = fields[1];
  if (fields[0] == kSuccess) {
    text += "! 确定用新密码立即重新登录吗？";
    msgBox()->showMsg(text.c_str(), true, true, this, &WMyInfoBar::Relogin);
    closePasswordDialog();
    if (WLogin* login = WLogin::shared()) {
      login->setPasswordText("");
    }
  }
  showPsdHint(text.c_str());
}

// --- pay points ---------------------------------------------------------------------------------

void WMyInfoBar::onBtnPayPointClick(VControl*, Point) {
  if (!m_sPayPointPage.empty()) {
    AppDelegate::openUrl(m_sPayPointPage);
  }
}

// --- nickname ------------------------------------------------------------------------------------

void WMyInfoBar::onBtnEditClick(VControl*, Point) {
  Player* own = myself();
  label("nickname")->setVisible(false);
  m_pEdNickname->setInputText(own != nullptr ? own->m_User.m_sNickName : "");
  showEdit(m_pEdNickname.get(), true);
  m_pEdNickname->openIME();
}

void WMyInfoBar::onNicknameEdboxhide(VControl*) {
  showEdit(m_pEdNickname.get(), false);
  label("nickname")->setVisible(true);
  Player* own = myself();
  const std::string& typed = m_pEdNickname->getInputText();
  if (own == nullptr || typed == own->m_User.m_sNickName) {
    return;
  }
  if (typed.size() < kShortestNickname) {
    msgBox()->showMsg("昵称不能小于6个字符", true, false);
    return;
  }
  infoHttpRequest(kInfoNickname, true);
}

// --- sex ------------------------------------------------------------------------------------------

void WMyInfoBar::onCbSexClick(VControl*) {
  if (m_pSexBox->m_btDropState != VComboBox::kChosen) {
    return;
  }
  int current = ownSex();
  if (m_pSexBox->itemIndex() == current) {
    return;
  }
  m_pSexBox->setItemIndex(current);
  const char* question = current == 1 ? "确定要将性别修改为 男 吗？" : "确定要将性别修改为 女 吗？";
  msgBox()->showMsg(question, true, true, this, &WMyInfoBar::onMsgResult);
}

void WMyInfoBar::onMsgResult(VControl* sender) {
  auto* box = dynamic_cast<WMsgBox*>(sender);
  if (box != nullptr && box->getModalResult() == WMsgBox::kResultOk) {
    infoHttpRequest(kInfoSex, true);
    return;
  }
  m_pSexBox->setItemIndex(ownSex());
}

// --- password ----------------------------------------------------------------------------------

void WMyInfoBar::onBtnPsdModiClick(VControl*, Point) {
  m_pPsdModi->setVisible(true);
  for (VEditBox* box : {m_pEdOldPsd.get(), m_pEdNewPsd.get(), m_pEdNewPsd2.get()}) {
    showEdit(box, true);
    box->setInputText("");
  }
  showPsdHint(" ");
}

void WMyInfoBar::showPsdHint(const char* text) {
  m_pLbPsdHint->setCaption(text != nullptr ? text : "");
  float bodyWidth = m_pPsdBody->getContentSize().width;
  float labelWidth = m_pLbPsdHint->getBoxSize().width;
  m_pLbPsdHint->setPosition(Point{(bodyWidth - labelWidth) / 2, m_pLbPsdHint->getPositionY()});
}

void WMyInfoBar::onBtnPsdCloseClick(VControl*, Point) { closePasswordDialog(); }

void WMyInfoBar::closePasswordDialog() {
  if (m_bPsdRaised) {
    onPsdImeHide(nullptr);
  }
  m_pPsdModi->setVisible(false);
  for (VEditBox* box : {m_pEdOldPsd.get(), m_pEdNewPsd.get(), m_pEdNewPsd2.get()}) {
    showEdit(box, false);
  }
}

void WMyInfoBar::moveDialog(VControl* dialog, float dy) {
  dialog->setPosition(Point{dialog->getPositionX(), dialog->getPositionY() + dy});
}

void WMyInfoBar::onPsdImeShow(VControl*) {
  if (!m_bPsdRaised) {
    m_bPsdRaised = true;
    moveDialog(m_pPsdBody.get(), kDialogLift);
  }
}

void WMyInfoBar::onPsdImeHide(VControl*) {
  if (m_bPsdRaised) {
    m_bPsdRaised = false;
    moveDialog(m_pPsdBody.get(), -kDialogLift);
  }
}

void WMyInfoBar::Relogin(VControl* sender) {
  auto* box = dynamic_cast<WMsgBox*>(sender);
  if (box != nullptr && box->getModalResult() == WMsgBox::kResultOk) {
    NetManager::Singleton()->Close();
  }
}

// --- change of account ----------------------------------------------------------------------------

void WMyInfoBar::onBtnChangeAccount(VControl*, Point) {
  m_pChangeAccount->setVisible(true);
  showEdit(m_pEdtAccount.get(), true);
  showEdit(m_pEdtPwd.get(), true);
  m_pImgHint->setVisible(false);
  m_pChkAutoLogin->setChecked(UIConfig::autoLogin);
  fillIdTypes();
}

void WMyInfoBar::onCloseChangeAccount(VControl*, Point) { closeChangeAccount(); }

void WMyInfoBar::closeChangeAccount() {
  if (m_bAccountRaised) {
    onAccountImeHide(nullptr);
  }
  m_pChangeAccount->setVisible(false);
  showEdit(m_pEdtAccount.get(), false);
  showEdit(m_pEdtPwd.get(), false);
}

void WMyInfoBar::onCmBoxClick(VControl*) {
  bool open = m_pCmbIdTypes->isOpen();
  m_pEdtAccount->setVisible(!open, false);
  if (WLogin* login = WLogin::shared()) {
    login->selectIdType(m_pCmbIdTypes->itemIndex());
  }
}

void WMyInfoBar::onChkAutoLoginClicked(VControl*, Point) {
  bool on = m_pChkAutoLogin->isChecked();
  UIConfig::writeBool("AutoLogin", on);
  UIConfig::flush();
  UIConfig::autoLogin = on;
}

void WMyInfoBar::onAccountImeShow(VControl*) {
  if (!m_bAccountRaised) {
    m_bAccountRaised = true;
    moveDialog(m_pChangeAccount.get(), kDialogLift);
  }
}

void WMyInfoBar::onAccountImeHide(VControl*) {
  if (m_bAccountRaised) {
    m_bAccountRaised = false;
    moveDialog(m_pChangeAccount.get(), -kDialogLift);
  }
}

void WMyInfoBar::onBtnLoginClick(VControl*, Point) {
  Ref<VControl> keep(this);
  const std::string account = m_pEdtAccount->getInputText();
  const std::string password = m_pEdtPwd->getInputText();
  if (account.empty() || password.empty()) {
    m_pImgHint->setVisible(true);
    return;
  }
  WLogin* login = WLogin::shared();
  if (login == nullptr) {
    return;
  }
  login->setAccountText(account);
  login->setPasswordText(password);
  // No longer logged in: the coming disconnection asks nothing and does
  // not reconnect.
  login->setConnected(false);
  NetManager::Singleton()->Close();
  if (VBaseSprite* later = VBaseSprite::create()) {
    later->setLifeLen(static_cast<int>(kReloginDelayMs));
    later->setOnDead(this, &WMyInfoBar::onEnableRelogin);
  }
  closeChangeAccount();
  VPopupWnd::setVisible(false);
}

void WMyInfoBar::onEnableRelogin(VControl*) {
  if (WLogin* login = WLogin::shared()) {
    login->onBtnStartClicked(nullptr, Point{});
  }
}
