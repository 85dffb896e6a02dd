#include "AppFrame/dialogs/WBindMobile.h"

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/scene/GameScene.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/protocol/LoginMessages.h"
#include "ClientCore/text/SignedRequest.h"
#include "ClientCore/text/SplitReply.h"
#include "ClientCore/time/TimeManager.h"
#include "Platform/core/Log.h"
#include "Platform/http/HttpClient.h"
#include "Platform/storage/Deployment.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VEditBox.h"
#include "VKControls/widgets/VImage.h"
#include "VKControls/widgets/VKTextFieldTTF.h"

using platform::Point;
using platform::Ref;

namespace {

constexpr const char* kBindKind = "1";
constexpr std::size_t kLongestUrl = 4096;
constexpr const char* kWrongNumber = "您输入的手机号码有误，请重新输入！";

platform::Dictionary* boxesSection() {
  platform::Dictionary* layout = UIConfig::sharedDict();
  return layout != nullptr ? layout->dictionary(CommonLayout::kBoxesSection) : nullptr;
}

void runSceneBackKey() {
  GameScene* scene = SceneManager::singleton()->scene();
  if (scene != nullptr && scene->controlLayer() != nullptr) {
    scene->controlLayer()->keyBackClicked();
  }
}

}  // namespace

WBindMobile* WBindMobile::create() { return platform::createAutoreleased<WBindMobile>(); }

WBindMobile::WBindMobile() = default;

WBindMobile::~WBindMobile() = default;

bool WBindMobile::init() {
  if (!VPopupWnd::init()) {
    return false;
  }
  m_pBack = VWindow::create();
  m_pBtnClose = VButton::create(this, &WBindMobile::onBtnCloseClicked);
  m_pBtnOk = VButton::create(this, &WBindMobile::onBtnOkClicked);
  addChild(m_pBack.get());
  m_pTop = VWindow::create();
  m_pTitle = VImage::create();
  m_pEditFrame = VImage::create();
  m_pBack->addChild(m_pTop.get());
  m_pBack->addChild(m_pTitle.get());
  m_pBack->addChild(m_pEditFrame.get());
  m_pBack->addChild(m_pBtnClose.get());
  m_pBack->addChild(m_pBtnOk.get());
  setLayoutName(kNavigateLayout);
  VControl::setVisible(false);
  return true;
}

void WBindMobile::readFromPlist(platform::Dictionary* dict, const char* key) {
  VPopupWnd::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  m_pBack->readFromPlist(section, "back");
  m_pTop->readFromPlist(section, "wtop");
  m_pTitle->readFromPlist(section, "title");
  m_pEditFrame->readFromPlist(section, "imgEdit");
  m_pBtnClose->readFromPlist(section, "btnClose");
  m_pBtnOk->readFromPlist(section, "btnOk");
  if (m_pMobile) {
    m_pMobile->readFromPlist(section, "edMobile");
    m_pMobile->setMaxLength(static_cast<int>(kNumberDigits));
  }
  m_sUrl = readPListString(dict, key, "url");
}

void WBindMobile::layOutOnFirstShow() {
  m_bLaidOut = true;
  // The field hangs above everything on the scene that shows the window.
  m_pMobile = VEditBox::create(nullptr);
  m_pBack->addChild(m_pMobile.get());
  m_pMobile->setPlaceHolder("手机号码");
  m_pMobile->setKeyboardType(kKeyboardNumber);
  m_pMobile->setMaxLength(static_cast<int>(kNumberDigits));
  GameScene* scene = SceneManager::singleton()->scene();
  if (scene != nullptr) {
    m_pMobile->setTopNode(scene);
  }
  platform::Dictionary* boxes = boxesSection();
  if (boxes == nullptr || boxes->dictionary(kSection) == nullptr) {
    platform::Log::write("WBindMobile: the layout has no \"%s\" section", kSection);
    return;
  }
  readFromPlist(boxes, kSection);
}

void WBindMobile::setVisible(bool visible) {
  Ref<VControl> keep(this);
  bool showing = visible && !isVisible();
  if (visible && !m_bLaidOut) {
    layOutOnFirstShow();
  }
  VPopupWnd::setVisible(visible);
  if (m_pMobile) {
    m_pMobile->setVisible(visible, false);
    if (!visible) {
      m_pMobile->closeIME();
    }
  }
  m_nShownAt = TimeManager::singleton()->CurrentTime();
  if (showing && VControl::AllowNavigate) {
    registerWithNavigation();
  }
}

void WBindMobile::registerWithNavigation() {
  registerAndUseLayout(
      {{"bindbtnClose", m_pBtnClose.get()}, {"edMobile", m_pMobile.get()}, {"bindbtnOk", m_pBtnOk.get()}});
}

bool WBindMobile::isValidNumber(const std::string& number) {
  if (number.size() != kNumberDigits || number[0] != '1') {
    return false;
  }
  for (char c : number) {
    if (c < '0' || c > '9') {
      return false;
    }
  }
  char second = number[1];
  return second == '3' || second == '4' || second == '5' || second == '8';
}

void WBindMobile::onBtnOkClicked(VControl*, Point) {
  std::string number = m_pMobile ? m_pMobile->getInputText() : "";
  if (number.empty()) {
    runSceneBackKey();
    setVisible(false);
    return;
  }
  if (!isValidNumber(number)) {
    CommonLayout::singleton()->m_pMsgBox->showMsg(kWrongNumber, true, false);
    return;
  }
  if (m_sUrl.empty()) {
    bindOnServer(number);
  } else {
    bindOnWeb(number);
  }
  setVisible(false);
}

void WBindMobile::bindOnWeb(const std::string& number) {
  Player* myself = PlayerManager::Singleton()->Myself();
  if (myself == nullptr) {
    platform::Log::write("phone binding before login: nothing is sent");
    return;
  }
  std::string account = myself->m_User.m_sAccount;
  std::string secret = platform::Deployment::shared().getOr("signingSecret", "");
  std::string signature = SignedRequest::digest(std::string(kBindKind) + account + number, secret);
  SignedRequest fields;
  fields.add(kBindKind).add(account).add(number);
  std::optional<std::string> url = fields.url(m_sUrl, signature, kLongestUrl);
  CommonLayout::singleton()->showWaiting("正在绑定手机，请稍候...", true);
  bool sent =
      url.has_value() && platform::HttpClient::shared().get(
                             *url, number, platform::HttpCallback(this, &WBindMobile::onHttpBindMobileCompleted));
  if (!sent) {
    CommonLayout::singleton()->hideWaiting();
    CommonLayout::singleton()->m_pMsgBox->showMsg("绑定手机失败，请稍候再试。", true, false);
  }
}

void WBindMobile::bindOnServer(const std::string& number) {
  Packets::CSMobileData request;
  request.m_btKind = Packets::CSMobileData::kKindBindPhone;
  request.setData(number.data(), static_cast<unsigned>(number.size()));
  NetManager::SendPacket(&request);
  if (Player* myself = PlayerManager::Singleton()->Myself()) {
    myself->m_sPhoneNum = number;
  }
}

void WBindMobile::onHttpBindMobileCompleted(const platform::HttpResponse& response) {
  CommonLayout::singleton()->hideWaiting();
  if (!response.succeeded()) {
    platform::Log::write("绑定手机失败，错误码：%d,号码：%s", response.status, response.tag.c_str());
    return;
  }
  SplitReply reply(response.body);
  if (reply.count() < 2) {
    return;
  }
  CommonLayout::singleton()->m_pMsgBox->showMsg(reply.field(1).c_str(), true, false);
  // Only a binding the service took is kept; a refusal leaves the number
  // in the field for the player to mend.
  if (reply.field(0) != "1") {
    return;
  }
  if (Player* myself = PlayerManager::Singleton()->Myself()) {
    myself->m_sPhoneNum = response.tag;
  }
  if (m_pMobile) {
    m_pMobile->setInputText("");
  }
}

void WBindMobile::onBtnCloseClicked(VControl*, Point) {
  runSceneBackKey();
  setVisible(false);
}
