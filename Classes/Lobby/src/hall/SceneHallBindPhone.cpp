// The lobby's phone-binding panel: the number, a code sent to it by SMS, and
// the binding, through two signed web requests.
#include <string>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/text/SignedRequest.h"
#include "ClientCore/text/SplitReply.h"
#include "ClientCore/time/TimeManager.h"
#include "Lobby/hall/SceneHall.h"
#include "Platform/core/Clock.h"
#include "Platform/core/Log.h"
#include "Platform/core/Random.h"
#include "Platform/host/Host.h"
#include "Platform/http/HttpClient.h"
#include "ShopRewards/rewards/WGiftBagCentre.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VEditBox.h"
#include "VKControls/widgets/VImage.h"
#include "VKControls/windows/VWindow.h"

namespace {

constexpr int kPlatformCode = 2;
// The first field of the code request; kBindKind takes that place in the bind request.
constexpr int kCodeKind = 2;
constexpr int kBindKind = 1001;
// A lower limit only. The upper one is the edit box's kPhoneBytes, so numbers of 11 to 15
// characters reach the server.
constexpr std::size_t kShortestPhone = 11;
constexpr std::size_t kCodeLength = 6;
constexpr int kPhoneBytes = 15;
// The box takes up to 10 bytes, yet HttpRequest accepts exactly kCodeLength, so a code typed too
// long is reported to the player and not cut.
constexpr int kCodeBytes = 10;
constexpr int kNumericKeyboard = 1;
constexpr std::size_t kLongestUrl = 10240;
constexpr int kMsPerSecond = 1000;
constexpr float kPatternTurn = 180.0f;
constexpr platform::Point kSecondPatternAt{665, 70};
constexpr const char* kCodeTag = "Code";
constexpr const char* kBindTag = "bind";
// Compared as text with the first field of the reply; another value, even 01, counts as a failure.
constexpr const char* kSuccess = "1";
constexpr const char* kCountryPrefix = "+86";
constexpr const char* kWaitText = "请稍后。。。";
constexpr const char* kCountdownFormat = "获取验证码(%d)";

}  // namespace

// The outer and inner windows must exist before this runs, since it only fills them. A layout
// without the section still builds the controls, but leaves both request addresses empty.
void SceneHall::buildBindPanel(platform::Dictionary* hall) {
  m_pBindPhone->readFromPlist(hall, "wBindPhone");
  m_pBindPhone->setVisible(false);
  platform::Dictionary* section = VControl::getSectionByKey(hall, "wBindPhone");
  buildBindInner(section);
  if (section != nullptr) {
    m_sBindUrl = section->string("url");
    m_sAuthCodeUrl = section->string("authcodeurl");
  }
}

// Nests the parts as frame, background and edit box, each read from the title's own section, so
// the phone and the code box can be laid out separately under the same key names.
VEditBox* SceneHall::buildBindBox(platform::Dictionary* section, const char* title, const char* placeHolder,
                                  int maxBytes, bool watchChanges) {
  VWindow* frame = VWindow::create();
  frame->readFromPlist(section, title);
  m_pBindPhoneInner->addChild(frame);
  platform::Dictionary* titleSection = VControl::getSectionByKey(section, title);
  VWindow* box = VWindow::create();
  box->readFromPlist(titleSection, "boxBack");
  frame->addChild(box);
  VEditBox* edit = VEditBox::create(nullptr);
  edit->readFromPlist(titleSection, "edBox");
  edit->setPlaceHolder(placeHolder);
  edit->setMaxLength(maxBytes);
  edit->setKeyboardType(kNumericKeyboard);
  if (watchChanges) {
    edit->setOnChanged(this, &SceneHall::onEdboxChange);
  }
  edit->setOnImeShow(this, &SceneHall::onEdboxShow);
  edit->setOnImeHide(this, &SceneHall::onEdboxHide);
  // The box stays hidden by itself until the panel opens; hiding code here likewise treats the
  // boxes separately from the panel.
  edit->setVisible(false, false);
  frame->addChild(edit);
  return edit;
}

void SceneHall::buildBindInner(platform::Dictionary* section) {
  VWindow* inner = m_pBindPhoneInner.get();
  inner->readFromPlist(section, "wback");
  for (const char* key : {"wtop", "wmiddle", "wbottom", "winName", "wpattern"}) {
    VWindow* part = VWindow::create();
    part->readFromPlist(section, key);
    inner->addChild(part);
  }
  // The same pattern a second time, turned by 180 degrees. Its position is set after reading the
  // layout, because reading afterwards could put it back on top of the first one.
  VWindow* mirrored = VWindow::create();
  mirrored->readFromPlist(section, "wpattern");
  mirrored->setRotation(kPatternTurn);
  mirrored->setPosition(kSecondPatternAt);
  inner->addChild(mirrored);
  m_pBtnBindClose = addButton(inner, section, "btnclose", &SceneHall::onWBindClick);
  m_pBtnBindOk = addButton(inner, section, "btnok", &SceneHall::onWBindClick);
  m_pEdPhone = buildBindBox(section, "titlePhone", "请输入手机号码", kPhoneBytes, true);
  m_pEdCode = buildBindBox(section, "titleAuthCode", "请输入验证码", kCodeBytes, false);
  m_pBtnAuthCode = addButton(inner, section, "btnAuthCode", &SceneHall::onWBindClick);
  m_pLbAuthCode = VLabelTTF::create();
  // The label's entry lies inside the button's section and the label becomes the button's child,
  // so its position is relative to the button. showAuthCodeHint relies on that when it centres the
  // caption.
  m_pLbAuthCode->readFromPlist(VControl::getSectionByKey(section, "btnAuthCode"), "lbauthcode");
  m_pBtnAuthCode->addChild(m_pLbAuthCode.get());
  VWindow* account = VWindow::create();
  account->readFromPlist(section, "titleAcc");
  inner->addChild(account);
  VRichText* hint = VRichText::create();
  hint->readFromPlist(section, "lbhint");
  hint->setCaption(section != nullptr ? section->string("strhint") : "");
  inner->addChild(hint);
  m_pLbOpHint = VLabelTTF::create();
  m_pLbOpHint->readFromPlist(section, "lbophint");
  inner->addChild(m_pLbOpHint.get());
  m_pLbAccount = VLabelTTF::create();
  m_pLbAccount->readFromPlist(section, "lbaccount");
  inner->addChild(m_pLbAccount.get());
}

// A null sender means the panel was opened by code and not by a control: the phone number is then
// not filled in, and closing the panel continues the back chain.
void SceneHall::onBtnBindClick(VControl* sender, platform::Point) {
  m_pBindPhone->setVisible(true);
  // Both boxes are emptied at each opening, so a code left from an earlier attempt cannot be sent
  // by mistake.
  for (VEditBox* box : {m_pEdPhone.get(), m_pEdCode.get()}) {
    box->setTopNode(this);
    box->setVisible(true, false);
    box->setInputText("");
  }
  showPsdHint(" ");
  m_pBtnBindOk->setEnabled(false);
  Player* myself = PlayerManager::Singleton()->Myself();
  m_pLbAccount->setCaption(myself != nullptr ? myself->m_User.m_sAccount : "");
  showAuthCodeHint(kGetCodeCaption);
  if (WGiftBagCentre* centre = WGiftBagCentre::shared()) {
    centre->hide();
  }
  m_bBindFromControl = sender != nullptr;
  if (sender == nullptr) {
    return;
  }
  std::string number = platform::Host::current().getPhoneNum();
  // Everything up to and including the prefix is cut: +8613800000000 becomes 13800000000, which
  // has the 11 characters HttpRequest asks for. A number without the prefix is taken as it is.
  std::size_t prefix = number.find(kCountryPrefix);
  if (prefix != std::string::npos) {
    number = number.substr(prefix + std::string(kCountryPrefix).size());
  }
  m_pEdPhone->setInputText(number);
}

void SceneHall::onWBindClick(VControl* sender, platform::Point) {
  if (sender == m_pBtnBindClose.get()) {
    closeBindPanel();
  } else if (sender == m_pBtnBindOk.get()) {
    HttpRequest(1);
  } else if (sender == m_pBtnAuthCode.get()) {
    HttpRequest(0);
  }
}

void SceneHall::closeBindPanel() {
  for (VEditBox* box : {m_pEdPhone.get(), m_pEdCode.get()}) {
    box->closeIME();
    box->setVisible(false, false);
  }
  // Called directly in case closing the input method reported no hide. If it did, m_bBindRaised is
  // already false and this call changes nothing.
  onEdboxHide(nullptr);
  if (m_bBindFromControl) {
    m_pBindPhone->setVisible(false);
    return;
  }
  // Opened by no control: the back chain goes on past the panel, which is
  // hidden first so that the chain does not come back here.
  m_pBindPhone->setVisible(false);
  onReLoginClick(nullptr, {});
}

// Raises the panel once per showing: from y = 100 to 150, and a second report leaves it at 150.
// Without the flag, each tap in a box would push it up another 50.
void SceneHall::onEdboxShow(VControl*) {
  if (m_bBindRaised) {
    return;
  }
  m_bBindRaised = true;
  m_pBindPhoneInner->setPosition(m_pBindPhoneInner->getPositionX(), m_pBindPhoneInner->getPositionY() + kBindMoveUp);
}

// Lowers the panel only if it stands raised; otherwise repeated hide reports would sink it by 50
// each time.
void SceneHall::onEdboxHide(VControl*) {
  if (!m_bBindRaised) {
    return;
  }
  m_bBindRaised = false;
  m_pBindPhoneInner->setPosition(m_pBindPhoneInner->getPositionX(), m_pBindPhoneInner->getPositionY() - kBindMoveUp);
}

void SceneHall::showPsdHint(const std::string& text) { m_pLbOpHint->setCaption(text); }

void SceneHall::showAuthCodeHint(const std::string& text) {
  m_pLbAuthCode->setCaption(text);
  // Measured after the new caption is set, since the label's width depends on it. A button 160
  // wide and a label 100 wide give x = (160 - 100) / 2 = 30.
  float buttonWidth = m_pBtnAuthCode->getContentSize().width;
  float labelWidth = m_pLbAuthCode->getContentSize().width;
  m_pLbAuthCode->setPosition((buttonWidth - labelWidth) / 2, m_pLbAuthCode->getPositionY());
}

// The checks stop at the first failure and show one message. Sizes are counted in bytes, which for
// digits is the number of digits.
void SceneHall::HttpRequest(int bind) {
  std::string phone = m_pEdPhone->getInputText();
  if (phone.size() < kShortestPhone) {
    showPsdHint("请输入正确的手机号码");
    return;
  }
  if (bind == 0) {
    sendCodeRequest(m_pLbAccount->getCaption(), phone);
    return;
  }
  std::string code = m_pEdCode->getInputText();
  if (code.size() != kCodeLength) {
    showPsdHint("请输入6位验证码");
    return;
  }
  // A code belongs to the number it was sent to, so editing the number afterwards calls for a new
  // code. Before the first request m_sCodePhone is empty, and no number that passed the length
  // check equals it.
  if (phone != m_sCodePhone) {
    showPsdHint("手机号码已更改，请重新获取验证码。");
    return;
  }
  sendBindRequest(code, phone);
}

void SceneHall::sendCodeRequest(const std::string& account, const std::string& phone) {
  SignedRequest signing;
  signing.add(kCodeKind).add(account);
  std::string digest = signing.sign("", SignedRequest::deployedSecret());
  // A second builder is needed because the address carries more fields than the digest is made
  // from. The order of the add calls is part of the request, so neither list may be rearranged.
  SignedRequest address;
  address.add(kCodeKind).add(account).add(phone).add(kPlatformCode);
  std::optional<std::string> url = address.url(m_sAuthCodeUrl, digest, kLongestUrl);
  if (!url) {
    platform::Log::write("SceneHall: the binding-code address does not fit its format");
    return;
  }
  // Set only once an address exists, and taken from the argument, because the player can still
  // edit the box while the reply is on its way.
  m_sCodePhone = phone;
  sendBindingGet(*url, kCodeTag);
}

void SceneHall::sendBindRequest(const std::string& code, const std::string& phone) {
  Player* myself = PlayerManager::Singleton()->Myself();
  long long chrId = myself != nullptr ? myself->m_dwChrDBID : 0;
  // The nonce joins the clock's seconds and a random number with an underscore, as in 1000_42, so
  // two requests within one second will usually still differ.
  std::string nonce = std::to_string(platform::Clock::current().epochSeconds()) + "_" +
                      std::to_string(platform::Random::next() % SignedRequest::kNonceRandomBound);
  SignedRequest request;
  // One builder serves both the digest and the address here, so a field added to this line enters
  // both, in the same place. Without a player the character id is 0.
  request.add(kBindKind).add(chrId).add(kPlatformCode).add(code).add(phone).add(nonce);
  std::string digest = request.sign("|", SignedRequest::deployedSecret());
  std::optional<std::string> url = request.url(m_sBindUrl, digest, kLongestUrl);
  if (!url) {
    platform::Log::write("SceneHall: the binding address does not fit its format");
    return;
  }
  showAuthCodeHint(kGetCodeCaption);
  sendBindingGet(*url, kBindTag);
}

void SceneHall::sendBindingGet(const std::string& url, const char* tag) {
  bool queued = platform::HttpClient::shared().get(url, tag, platform::HttpCallback(this, &SceneHall::httpResponse));
  if (!queued) {
    platform::Log::write("SceneHall: the %s request could not be sent", tag);
    return;
  }
  // Shown only after the request was queued: httpResponse takes the waiting display down, and
  // without a queued request it would never be called.
  CommonLayout::singleton()->showWaiting(kWaitText, true);
}

void SceneHall::httpResponse(const platform::HttpResponse& response) {
  // Done before any check, so that a failed or malformed reply does not leave the waiting display
  // up and the back key blocked.
  CommonLayout::singleton()->hideWaiting();
  if (!response.succeeded()) {
    platform::Log::write(" ERROR %d = %s", response.status, response.errorText());
    return;
  }
  SplitReply reply(response.body);
  // Field 0 is the result and field 1 the text to show. A reply with fewer fields is dropped
  // without a message, since field 1 could not be read.
  if (reply.count() < 2) {
    return;
  }
  bool success = reply.field(0) == kSuccess;
  if (success && response.tag == kCodeTag) {
    answerCodeReply();
  } else if (success && response.tag == kBindTag) {
    answerBindReply(reply.field(1));
  }
  // Shows the server's text for failures as well as successes. After a binding the panel is
  // already closed, and the next opening clears the line.
  showPsdHint(reply.field(1));
}

void SceneHall::answerCodeReply() {
  // The time counts from the reply, not from the request, so a slow answer does not shorten the
  // wait.
  m_dwGetCodeTime = TimeManager::singleton()->CurrentTime();
  m_bCountdown = true;
  m_pBtnBindOk->setEnabled(true);
  m_pBtnAuthCode->setEnabled(false);
  // Called at once so that the button shows the count starting from 180 without waiting for the
  // next step.
  bindCountdownStep();
}

void SceneHall::answerBindReply(const std::string& text) {
  CommonLayout::singleton()->m_pMsgBox->showMsg(text.c_str(), true, false);
  m_pBindPhone->setVisible(false);
  m_pEdPhone->setVisible(false, false);
  m_pEdCode->setVisible(false, false);
  m_pLbAccount->setCaption("");
  if (Player* myself = PlayerManager::Singleton()->Myself()) {
    // The stored number is m_sCodePhone and not the box's text; HttpRequest has checked that the
    // two were equal when the binding was sent.
    myself->m_sPhoneNum = m_sCodePhone;
  }
  // Still needed although the panel is hidden above: it closes the input method, lowers the inner
  // panel and, when no control opened the panel, continues the back chain.
  closeBindPanel();
}

void SceneHall::bindCountdownStep() {
  if (!m_bCountdown) {
    return;
  }
  // Unsigned subtraction stays right if the millisecond counter wraps: a start of 4294967000 and a
  // current time of 704 give 1000.
  unsigned elapsed = TimeManager::singleton()->CurrentTime() - m_dwGetCodeTime;
  int remaining = kBindCountdownSeconds - static_cast<int>(elapsed / kMsPerSecond);
  // At 180500 ms the division gives 180 and 0 remains, so the button is freed below with the flag
  // still set. From 181000 ms the result is -1, and the flag is cleared and the value brought back
  // to 0.
  if (remaining < 0) {
    m_bCountdown = false;
    remaining = 0;
  }
  if (remaining == 0) {
    showAuthCodeHint(kGetCodeCaption);
    m_pBtnAuthCode->setEnabled(true);
    return;
  }
  // The button stays disabled while seconds remain; only its caption changes. After 30 seconds the
  // number in brackets is 150.
  showAuthCodeHint(checkedFormatOf(kCountdownFormat, remaining).value_or(kGetCodeCaption));
}
