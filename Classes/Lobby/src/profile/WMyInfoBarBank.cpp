// The personal centre's bank tab: the balance kept in the bank, and
// deposits and withdrawals confirmed with the second-level password.
#include <optional>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/scene/GameScene.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/text/NumberFormat.h"
#include "ClientCore/text/SignedRequest.h"
#include "ClientCore/text/SplitReply.h"
#include "Lobby/profile/WMyInfoBar.h"
#include "Platform/core/Log.h"
#include "Platform/http/HttpClient.h"
#include "ShopRewards/payment/BoxesSection.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VEditBox.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;
using platform::Ref;

namespace {

constexpr std::size_t kLongestUrl = 4096;
const std::string kQueryTag = "get";
constexpr const char* kGoldKind = "0";
constexpr const char* kSilverKind = "1";
constexpr const char* kDeposit = "0";
constexpr const char* kWithdraw = "1";
constexpr int kDescFontSize = 22;

std::string currentAccount() {
  Player* myself = PlayerManager::Singleton()->Myself();
  return myself != nullptr ? myself->m_User.m_sAccount : "";
}

WMsgBox* msgBox() { return CommonLayout::singleton()->m_pMsgBox.get(); }

VImage* addImage(VWindow* pane, platform::Dictionary* section, const char* key, bool optional) {
  if (optional && section->dictionary(key) == nullptr) {
    return nullptr;
  }
  VImage* image = VImage::create();
  pane->addChild(image);
  image->readFromPlist(section, key);
  return image;
}

// The service refuses with "0", and some of its services with a negative
// code; only a positive code is a success.
bool isSuccess(const SplitReply& reply) { return reply.number(0) > 0; }

// A query's tag is "get" and the account it was asked for, so that a late
// answer for the previous account is known as such.
constexpr char kQueryTagEnd = ':';

bool isQueryTag(const std::string& tag) { return tag.rfind(kQueryTag + kQueryTagEnd, 0) == 0; }

std::string accountOfQuery(const std::string& tag) { return tag.substr(kQueryTag.size() + 1); }

}  // namespace

std::string WMyInfoBar::bankQueryTag(const std::string& account) { return kQueryTag + kQueryTagEnd + account; }

void WMyInfoBar::onCbBankClick(VControl*, Point) {
  if (!m_pCbBank->isChecked()) {
    m_pCbBank->setChecked(true);
    return;
  }
  m_pCbBaseInfo->setChecked(false);
  m_pBaseInfo->setVisible(false);
  m_pHelpPane->setVisible(false);
  if (!m_bBankBuilt) {
    buildBankPane();
    m_pBank->setVisible(true);
    refreshBankInfo(true);
    return;
  }
  m_pBank->setVisible(true);
  if (currentAccount() != m_sBankAccount) {
    refreshBankInfo(true);
  }
}

void WMyInfoBar::buildBankPane() {
  m_bBankBuilt = true;
  platform::Dictionary* boxes = boxesSection();
  platform::Dictionary* bank = getSectionByKey(getSectionByKey(boxes, kSection), "wBank");
  if (bank == nullptr) {
    platform::Log::write("WMyInfoBar: the layout has no bank pane");
    return;
  }
  m_sBankUrl = bank->string("url");
  VWindow* pane = m_pBank.get();
  for (const char* key : {"wBankDesk", "wBankDesk1", "wATMDesk", "wBankInfoBack"}) {
    if (bank->dictionary(key) != nullptr) {
      VWindow* part = VWindow::create();
      pane->addChild(part, -1);
      part->readFromPlist(bank, key);
    }
  }
  addImage(pane, bank, "bankGirl", true);
  m_pATM = addImage(pane, bank, "ATM", false);
  m_pATMCap = addImage(pane, bank, "ATMCap", false);
  VImage* gold = addImage(pane, bank, "imgGold", false);
  VImage* silver = addImage(pane, bank, "imgSilver", false);
  gold->setStretch(true);
  silver->setStretch(true);
  addImage(pane, bank, "takeGold", false)->setVisible(true);
  addImage(pane, bank, "takeSilver", false)->setVisible(true);
  addImage(pane, bank, "saveGold", false)->setVisible(false);
  addImage(pane, bank, "saveSilver", false)->setVisible(false);
  for (const char* key : {"edBoxBg1", "edBoxBg2", "edBoxBg3", "imgPswd2"}) {
    addImage(pane, bank, key, true);
  }
  m_pRtBankGold = VLabelTTF::create();
  m_pRtBankSilver = VLabelTTF::create();
  for (auto [labelControl, key] :
       {std::pair{m_pRtBankGold.get(), "rtBankGold"}, std::pair{m_pRtBankSilver.get(), "rtBankSilver"}}) {
    pane->addChild(labelControl);
    labelControl->readFromPlist(bank, key);
    labelControl->setCaption("0");
  }
  m_pBtnBankSave = VButton::create(this, &WMyInfoBar::onBtnBankOkClick);
  m_pBtnBankLoad = VButton::create(this, &WMyInfoBar::onBtnBankOkClick);
  m_pBtnBankOk = VButton::create(this, &WMyInfoBar::onBtnBankOkClick);
  for (auto [button, key] :
       {std::pair{m_pBtnBankSave.get(), "btnBankSave"}, std::pair{m_pBtnBankLoad.get(), "btnBankLoad"},
        std::pair{m_pBtnBankOk.get(), "btnBankOk"}}) {
    if (bank->dictionary(key) != nullptr) {
      pane->addChild(button);
      button->readFromPlist(bank, key);
    }
  }
  m_pEdBankGold->readFromPlist(bank, "edBankGold");
  m_pEdBankSilver->readFromPlist(bank, "edBankSilver");
  m_pEdPswd2->readFromPlist(bank, "edPswd2");
  m_pEdPswd2->setPassword(true);
  VRichText* desc = VRichText::create();
  pane->addChild(desc);
  desc->readFromPlist(bank, "rtPswd2Desc");
  desc->setFontSize(kDescFontSize);
  desc->setCaption("提示：如果您没有设置二级密码，系统将默认为登录密码。");
}

void WMyInfoBar::refreshBankInfo(bool) {
  if (!m_bBankBuilt) {
    return;
  }
  std::string account = currentAccount();
  if (account != m_sBankAccount) {
    // Another account's figures are never shown for this one.
    m_bBankLoaded = false;
    m_nBankGold = 0;
    m_nBankSilver = 0;
    showBankFigures();
  }
  CommonLayout::singleton()->showWaiting("正在查询银行数据，请稍候...", true);
  if (m_pATM) {
    m_pATM->setVisible(false);
    m_pATMCap->setVisible(true);
  }
  m_sBankAccount = account;
  // The bank service checks a digest of the tag alone; the account is not
  // part of what it signs.
  std::string digest = SignedRequest::digest(kQueryTag, SignedRequest::deployedSecret());
  SignedRequest fields;
  fields.add(kQueryTag).add(account).add("").add(kGoldKind).add("").add("0");
  std::optional<std::string> url = fields.url(m_sBankUrl, digest, kLongestUrl);
  bool sent = url.has_value() &&
              platform::HttpClient::shared().get(*url, bankQueryTag(account),
                                                 platform::HttpCallback(this, &WMyInfoBar::onHttpGetCompleted));
  if (!sent) {
    m_sBankAccount.clear();
    msgBox()->showMsg("查询银行数据失败：无法创建网络连接，请稍候再试。", true, false);
    CommonLayout::singleton()->hideWaiting();
  }
}

void WMyInfoBar::onBtnBankOkClick(VControl* sender, Point) {
  if (!m_bBankLoaded) {
    msgBox()->showMsg("未获取您当前银行存款金额，无法执行相关操作。", true, false);
    return;
  }
  const std::string goldText = m_pEdBankGold->getInputText();
  const std::string silverText = m_pEdBankSilver->getInputText();
  int gold = strToInt(goldText.c_str());
  int silver = strToInt(silverText.c_str());
  if (gold >= 1 && silver >= 1) {
    msgBox()->showMsg("手气值或墨竹点输入一次只能输入1个项目。", true, false);
    return;
  }
  if (gold < 1 && silver < 1) {
    msgBox()->showMsg("请输入需要操作的手气值或墨竹点数额，两个项目至少需要输入一项。", true, false);
    return;
  }
  const std::string password = m_pEdPswd2->getInputText();
  if (password.empty()) {
    msgBox()->showMsg("请输入二级密码。", true, false);
    return;
  }
  CommonLayout::singleton()->showWaiting("正在执行银行操作，请稍候...", true);
  std::string direction = sender != nullptr && sender == m_pBtnBankLoad.get() ? kWithdraw : kDeposit;
  std::string kind = gold >= 1 ? kGoldKind : kSilverKind;
  std::string amount = gold >= 1 ? goldText : silverText;
  std::string secret = SignedRequest::deployedSecret();
  // Signed over the values as typed; the address carries them
  // percent-encoded, so "&" or "#" in a password cannot cut the query.
  std::string digest = SignedRequest::digest(password + kind + direction + amount, secret);
  SignedRequest fields;
  fields.add("").add(currentAccount()).add(password).add(kind).add(direction).add(amount);
  std::optional<std::string> url = fields.url(m_sBankUrl, digest, kLongestUrl);
  bool sent =
      url.has_value() && platform::HttpClient::shared().get(
                             *url, direction + kind, platform::HttpCallback(this, &WMyInfoBar::onHttpGetCompleted));
  if (!sent) {
    msgBox()->showMsg("执行银行操作失败：无法创建网络连接，请稍候再试。", true, false);
    CommonLayout::singleton()->hideWaiting();
  }
}

void WMyInfoBar::onHttpGetCompleted(const platform::HttpResponse& response) {
  bool query = isQueryTag(response.tag);
  // The waiting box then belongs to the newer query.
  if (query && accountOfQuery(response.tag) != currentAccount()) {
    platform::Log::write("银行数据的回复属于之前的账号，已丢弃");
    return;
  }
  CommonLayout::singleton()->hideWaiting();
  if (response.status != 200) {
    platform::Log::write(query ? "获取银行信息失败，错误码：%d" : "提交银行存取操作失败，错误码：%d", response.status);
    if (query) {
      // Reopening the tab asks again: one lost answer does not close the
      // bank for the run.
      m_sBankAccount.clear();
    }
    return;
  }
  if (!query) {
    onBankOperationReply(response.tag, response.body);
    return;
  }
  SplitReply reply(response.body);
  // A refusal ("-1|reason|…") is no balance, however many fields it has.
  if (reply.count() < 3 || !isSuccess(reply)) {
    platform::Log::write("获取银行数据错误，内容：%s", response.body.c_str());
    m_sBankAccount.clear();
    return;
  }
  m_nBankGold = reply.number(1);
  m_nBankSilver = reply.number(2);
  m_bBankLoaded = true;
  showBankFigures();
  if (m_pATM) {
    m_pATM->setVisible(true);
    m_pATMCap->setVisible(false);
  }
}

void WMyInfoBar::onBankOperationReply(const std::string& tag, const std::string& body) {
  SplitReply reply(body);
  if (reply.count() < 2) {
    return;
  }
  msgBox()->showMsg(reply.field(1).c_str(), true, false);
  if (!isSuccess(reply) || !reply.has(2) || tag.size() < 2) {
    return;
  }
  int amount = reply.number(2);
  bool withdrawn = tag.substr(0, 1) == kWithdraw;
  bool gold = tag.substr(1, 1) == kGoldKind;
  int change = gold ? amount / kBankMillion : amount;
  int& figure = gold ? m_nBankGold : m_nBankSilver;
  figure += withdrawn ? -change : change;
  CommonLayout::singleton()->updateGoldShow();
  showBankFigures();
}

void WMyInfoBar::showBankFigures() {
  if (!m_pRtBankGold) {
    return;
  }
  m_pRtBankGold->setCaption(checkedFormatOf("%d百万", m_nBankGold).value_or(""));
  m_pRtBankSilver->setCaption(std::to_string(m_nBankSilver));
}

void WMyInfoBar::onBankVisible(VControl* sender, bool visible) {
  bool paneShown = sender == m_pBank.get() && visible && isVisible();
  if (sender == this && visible) {
    return;
  }
  if (paneShown) {
    for (VEditBox* box : {m_pEdBankGold.get(), m_pEdBankSilver.get(), m_pEdPswd2.get()}) {
      if (GameScene* scene = SceneManager::singleton()->scene()) {
        box->setTopNode(scene);
      }
      box->setVisible(true, false);
    }
    return;
  }
  clearBankFields();
  CommonLayout::singleton()->hideWaiting();
}

void WMyInfoBar::clearBankFields() {
  for (VEditBox* box : {m_pEdBankGold.get(), m_pEdBankSilver.get(), m_pEdPswd2.get()}) {
    box->closeIME();
    box->setVisible(false, false);
    box->setInputText("");
  }
}

// Opening the input method moves nothing: the desktop has no keyboard
// over the window.
void WMyInfoBar::onImeShow(VControl*) {}

void WMyInfoBar::onImeHide(VControl*) { setPosition(Point{getPositionX(), 0}); }
