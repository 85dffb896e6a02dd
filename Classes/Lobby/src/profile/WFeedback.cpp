/*
 * Collects a written message about the game and sends it as one HTTP request whose address carries
 * the account and the text. init reads the layout, which builds the controls once and fills the
 * problem list from the configuration. Showing the window clears the old text and ticks and
 * disables the submit button; closing the keyboard decides whether it is enabled. Submitting hides
 * the window, composes the message from the edit box and the ticked boxes, and thanks the player.
 * A box's tag is its line's index in m_problems, which ties list, clicks and message together.
 */
#include "Lobby/profile/WFeedback.h"

#include <algorithm>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/scene/GameScene.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/text/CharsetConvert.h"
#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/text/StringUtils.h"
#include "Platform/core/Log.h"
#include "Platform/http/HttpClient.h"
#include "ShopRewards/payment/BoxesSection.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VEditBox.h"

using platform::Point;
using platform::Ref;

namespace {

// The ten characters asked for here are what kShortestMessage checks: ten Chinese characters take
// 30 UTF-8 bytes, which is more than 29, while nine take 27. Change the two together.
constexpr const char* kPlaceHolder =
    "请输入您要提交的留言，任何BUG或建议我们都会认真拜读！\n您可以留下联系方式，便于我们与您联系。(中文不少于10字)";
constexpr const char* kThanks = "感谢您提交的问题，我们会及时为您解决，感谢您对我们游戏的支持。";
constexpr const char* kSending = "正在发送。。。。。";
constexpr const char* kProblemFont = "sans";
constexpr int kProblemFontSize = 24;

// Converts to GBK first and escapes afterwards, because the escaping works on the bytes it is
// given. In the other order the address would carry escaped UTF-8 bytes.
std::string encodedGbk(const std::string& utf8) {
  std::string encoded;
  URLEncode(u2g(utf8), encoded);
  return encoded;
}

}  // namespace

WFeedback* WFeedback::create() { return platform::createAutoreleased<WFeedback>(); }

WFeedback::WFeedback() = default;

WFeedback::~WFeedback() = default;

bool WFeedback::init() {
  if (!VPopupWnd::init()) {
    return false;
  }
  readFromPlist(boxesSection(), kSection);
  return true;
}

void WFeedback::readFromPlist(platform::Dictionary* dict, const char* key) {
  // Hides through VControl so that the override, which also closes the keyboard and detaches the
  // text field, does not run while the layout is being read.
  VControl::setVisible(false);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    platform::Log::write("WFeedback: the layout has no \"%s\" section", key);
    return;
  }
  VPopupWnd::readFromPlist(dict, key);
  m_pSection = platform::Ref<platform::Dictionary>(section);
  // Controls are created, parented and wired once. A second read of the layout skips this block
  // and applies the sections below to the same controls.
  if (!m_bBuilt) {
    m_bBuilt = true;
    m_pBack = VWindow::create();
    addChild(m_pBack.get());
    m_pBtnSubmit = VButton::create(this, &WFeedback::onBtnSubmitClick);
    m_pTop = VWindow::create();
    m_pWindowName = VWindow::create();
    m_pLbYourAccount = VLabelTTF::create();
    m_pMidBack = VWindow::create();
    m_pEdtSuggestion = VEditBox::create(nullptr);
    m_pBtnClose = VButton::create(this, &WFeedback::onBtnCloseClick);
    m_pLbQuickFeedback = VLabelTTF::create();
    m_pLvProblems = VListView::create();
    m_pRtService = VRichText::create();
    m_pBack->addChild(m_pTop.get());
    m_pTop->addChild(m_pWindowName.get());
    m_pBack->addChild(m_pLbYourAccount.get());
    m_pBack->addChild(m_pMidBack.get());
    m_pMidBack->addChild(m_pEdtSuggestion.get());
    m_pBack->addChild(m_pLbQuickFeedback.get());
    m_pBack->addChild(m_pLvProblems.get());
    m_pBack->addChild(m_pRtService.get());
    m_pBack->addChild(m_pBtnSubmit.get());
    m_pBack->addChild(m_pBtnClose.get());
    m_pEdtSuggestion->setMaxLength(kMessageBytes);
    m_pEdtSuggestion->setKeyboardType(0);
    m_pEdtSuggestion->setPlaceHolder(kPlaceHolder);
    m_pEdtSuggestion->setOnImeHide(this, &WFeedback::onImeHide);
    m_pRtService->setOnCommand(CommonLayout::singleton(), &CommonLayout::onRichTextItemClicked);
  }
  m_pBack->readFromPlist(section, "wBack");
  platform::Dictionary* back = section->dictionary("wBack");
  m_pBtnSubmit->readFromPlist(back != nullptr ? back : section, "btnSubmit");
  m_pTop->readFromPlist(section, "wintop");
  m_pWindowName->readFromPlist(section->dictionary("wintop"), "windowName");
  m_pLbYourAccount->readFromPlist(section, "lbYourAccount");
  m_pMidBack->readFromPlist(section, "midBack");
  m_pEdtSuggestion->readFromPlist(section->dictionary("midBack"), "edtSuggestion");
  m_pBtnClose->readFromPlist(section, "btnClose");
  m_pLbQuickFeedback->readFromPlist(section, "lbQuickFeedback");
  m_pLbQuickFeedback->setCaption("一键反馈");
  m_pLvProblems->readFromPlist(section, "lvProblems");
  m_pRtService->readFromPlist(section, "rtService");
  platform::Dictionary* config = UIConfig::sharedConfig();
  platform::Dictionary* strings = config != nullptr ? config->dictionary("strings") : nullptr;
  if (strings != nullptr) {
    m_pRtService->setCaption(strings->string("service"));
    m_problems = readProblems(strings->dictionary("feedback"));
  }
  m_sUrl = section->string("url");
  // Needs m_problems and m_pSection, both set above, since the rows are made from them. Without
  // configuration texts m_problems keeps what it had, which is nothing on a first read.
  showProblemList();
  VControl::setVisible(false);
}

std::vector<std::string> WFeedback::readProblems(platform::Dictionary* feedback) {
  std::vector<std::string> problems;
  if (feedback == nullptr) {
    return problems;
  }
  // Counts up until a key yields no text, so a gap ends the list: with keys "0", "1" and "3" two
  // problems are returned and "3" is not reached.
  for (int index = 0;; ++index) {
    std::string text = feedback->string(std::to_string(index));
    if (text.empty()) {
      return problems;
    }
    problems.push_back(text);
  }
}

void WFeedback::showProblemList() {
  if (!m_pLvProblems) {
    return;
  }
  m_pLvProblems->clean();
  // The references are dropped along with the rows, so m_problemBoxes and the visible list stay in
  // step; composedMessage relies on that.
  m_problemBoxes.clear();
  // A layout without columns still gets one column rather than a division
  // by zero.
  int columns = std::max(1, m_pLvProblems->getColumnCount());
  platform::Dictionary* list = m_pSection ? m_pSection->dictionary("lvProblems") : nullptr;
  Ref<VListItem> row;
  for (std::size_t index = 0; index < m_problems.size(); ++index) {
    int tag = static_cast<int>(index);
    // Problems fill the rows from left to right. With two columns and five problems, rows start at
    // tags 0, 2 and 4, and tag 3 lands in the second row, column 1.
    if (tag % columns == 0) {
      row = VListItem::create();
      m_pLvProblems->addChild(row.get());
    }
    VWindow* cell = VWindow::create();
    cell->readFromPlist(list, "wBar");
    VCheckBox* box = VCheckBox::create(this, &WFeedback::onProblemClick);
    box->readFromPlist(list, "cbx");
    box->setTag(tag);
    box->setChecked(false);
    cell->addChild(box);
    m_problemBoxes.emplace_back(box);
    VLabelTTF* text = VLabelTTF::create(m_problems[index].c_str(), kProblemFont, kProblemFontSize);
    text->readFromPlist(list, "lbProblem");
    text->setCaption(m_problems[index]);
    text->setTag(tag);
    // Touches on the words reach onProblemClick too, and the tag shared with the box tells it
    // which one to toggle.
    text->setOnTouches(this, nullptr, nullptr, &WFeedback::onProblemClick);
    cell->addChild(text);
    row->addSubitem(cell, tag % columns);
    cell->setTag(tag);
  }
  m_pLvProblems->resize();
}

void WFeedback::onProblemClick(VControl* sender, Point) {
  // A box toggles itself; a label toggles the box of its line.
  if (sender == nullptr || dynamic_cast<VCheckBox*>(sender) != nullptr) {
    return;
  }
  int tag = sender->getTag();
  if (tag < 0) {
    return;
  }
  for (const Ref<VCheckBox>& box : m_problemBoxes) {
    if (box->getTag() == tag) {
      box->setChecked(!box->isChecked());
    }
  }
}

void WFeedback::setVisible(bool visible) {
  Ref<VControl> keep(this);
  VPopupWnd::setVisible(visible);
  if (!m_bBuilt) {
    return;
  }
  if (!visible) {
    m_pEdtSuggestion->closeIME();
    m_pEdtSuggestion->setVisible(false, false);
    // The text field was hung on the scene when the window was shown, so it is taken off its
    // parent here as well as hidden.
    m_pEdtSuggestion->getTextField()->removeFromParent(false);
    return;
  }
  if (Player* myself = PlayerManager::Singleton()->Myself()) {
    std::optional<std::string> text = checkedFormatOf("您的游戏账号：%s", myself->m_User.m_sAccount);
    m_pLbYourAccount->setCaption(text.value_or(""));
  }
  if (GameScene* scene = SceneManager::singleton()->scene()) {
    m_pEdtSuggestion->setTopNode(scene);
  }
  m_pEdtSuggestion->setVisible(true, false);
  // Each showing starts afresh: empty text, no ticks and a disabled submit button, which is
  // enabled again from onImeHide.
  m_pEdtSuggestion->setInputText("");
  for (const Ref<VCheckBox>& box : m_problemBoxes) {
    box->setChecked(false);
  }
  m_pBtnSubmit->setEnabled(false);
}

void WFeedback::onImeHide(VControl*) {
  // Bytes are counted, not characters, and ticked problems do not count. Thirty Latin letters pass
  // just as ten Chinese characters do.
  bool longEnough = m_pEdtSuggestion->getInputText().size() > kShortestMessage;
  m_pBtnSubmit->setEnabled(longEnough);
}

void WFeedback::onBtnSubmitClick(VControl*, Point) {
  Ref<VControl> keep(this);
  // Hiding keeps the typed text (only showing empties it), so the request
  // still carries it.
  setVisible(false);
  httpRequest(kFeedbackKind, false);
  CommonLayout::singleton()->m_pMsgBox->showMsg(kThanks, true, false);
}

void WFeedback::onBtnCloseClick(VControl*, Point) { setVisible(false); }

std::string WFeedback::composedMessage() const {
  std::string message = m_pEdtSuggestion ? m_pEdtSuggestion->getInputText() : "";
  for (const Ref<VCheckBox>& box : m_problemBoxes) {
    int index = box->getTag();
    if (box->isChecked() && index >= 0 && static_cast<std::size_t>(index) < m_problems.size()) {
      message += "\n" + m_problems[static_cast<std::size_t>(index)];
    }
  }
  return message;
}

std::string WFeedback::requestUrl() const {
  Player* myself = PlayerManager::Singleton()->Myself();
  std::string account = myself != nullptr ? myself->m_User.m_sAccount : "";
  // The layout's format receives the kind, the encoded account, an empty field, the encoded
  // message and the platform number, in this order. A format that does not fit yields an empty
  // address, which httpRequest takes as nothing to send.
  std::optional<std::string> url =
      checkedFormatOf(m_sUrl, kFeedbackKind, encodedGbk(account), "", encodedGbk(composedMessage()), kPlatform);
  return url.value_or("");
}

void WFeedback::httpRequest(int kind, bool showWaiting) {
  if (kind != kFeedbackKind) {
    return;
  }
  std::string url = requestUrl();
  if (url.empty()) {
    platform::Log::write("WFeedback: no feedback address; nothing is sent");
    return;
  }
  // Nobody reads the answer: the player has been thanked already.
  if (!platform::HttpClient::shared().get(url, kTag, platform::HttpCallback())) {
    platform::Log::write("WFeedback: the feedback request could not be sent");
    return;
  }
  if (showWaiting) {
    CommonLayout::singleton()->showWaiting(kSending, false);
  }
}

void WFeedback::httpResponse(const platform::HttpResponse& response) {
  if (response.tag == kTag) {
    platform::Log::write("WFeedback::httpResponse %s", response.body.c_str());
  }
}
