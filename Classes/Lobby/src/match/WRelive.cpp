/*
 * Offers a way back into the match for a price and sends the player's choice. The timed show
 * stores the offer and builds one row per currency or item; names, costs, boxes and labels share
 * the row index, which is also the tag of each box and label. A tap or focus keeps a single box
 * checked, and the OK button reads that row. Cancel and the timeout in visit end in the same
 * handler, which hides the window before it replies. Payment by the first currency is checked only
 * on OK.
 */
#include "Lobby/match/WRelive.h"

#include <cstdio>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/scene/GameScene.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/protocol/MatchMessages.h"
#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/time/TimeManager.h"
#include "Lobby/match/MatchTopUp.h"
#include "Platform/core/Log.h"
#include "ShopRewards/bag/WBag.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VImage.h"
#include "VKControls/windows/VWindow.h"

namespace {

constexpr const char* kRowFont = "sans";
constexpr int kRowFontSize = 24;
constexpr platform::Color3B kOptionColour{186, 104, 44};
constexpr platform::Color3B kUnusableColour{128, 128, 128};
constexpr const char* kDefaultHint =
    "<C=$ffffff>您还可以复活</><C=$00ffcf>%d</><C=$ffffff>次,复活后可以继续比赛。\n请于</><TIME=-%d "
    "C=$00ffcf><C=$ffffff>内复活！</>";
constexpr const char* kTooPoorTitle = "您的手气不足，不能复活。";
constexpr float kRowGap = 8.0f;

unsigned now() { return TimeManager::singleton()->CurrentTime(); }

}  // namespace

WRelive* WRelive::create() { return platform::createAutoreleased<WRelive>(); }

WRelive::WRelive() { setLayoutName(kWindowName); }
WRelive::~WRelive() = default;

bool WRelive::init() {
  if (!VPopupWnd::init()) {
    return false;
  }
  m_pWBack = VWindow::create();
  addChild(m_pWBack.get());
  m_pImgTitle = VImage::create();
  addChild(m_pImgTitle.get());
  m_pImgRelivePrice = VImage::create();
  addChild(m_pImgRelivePrice.get());
  m_pMsg = VRichText::create();
  addChild(m_pMsg.get());
  m_pBtnOk = VButton::create(this, &WRelive::onBtnClicked);
  addChild(m_pBtnOk.get());
  m_pBtnCancel = VButton::create(this, &WRelive::onBtnClicked);
  // Cancel and the price list sit inside the back window, while OK is a child of the popup itself;
  // their layout positions are relative to those parents.
  m_pWBack->addChild(m_pBtnCancel.get());
  m_pLvFeeItem = VListView::create();
  m_pWBack->addChild(m_pLvFeeItem.get());
  // The layout is read last because readFromPlist uses every control made above.
  readFromPlist(UIConfig::sharedDict(), kSection);
  // The base call skips this class's setVisible, which would also start the countdown clock.
  VPopupWnd::setVisible(false);
  return true;
}

void WRelive::readFromPlist(platform::Dictionary* dict, const char* key) {
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  VPopupWnd::readFromPlist(dict, key);
  m_pWBack->readFromPlist(section, "wBack");
  m_pImgTitle->readFromPlist(section, "imgTitle");
  m_pImgRelivePrice->readFromPlist(section, "imgRelivePrice");
  m_pMsg->readFromPlist(section, "Msg");
  m_pBtnOk->readFromPlist(section, "btnOk");
  m_pBtnCancel->readFromPlist(section, "btnCancel");
  m_pLvFeeItem->readFromPlist(section, "lvFeeItem");
  // This window exists only if the layout names it. It is made once, even if the layout is read
  // again, and order -1 puts it behind the other children.
  if (section->contains("wBackMiddle") && !m_pWBackMiddle) {
    m_pWBackMiddle = VWindow::create();
    m_pWBack->addChild(m_pWBackMiddle.get(), -1);
  }
  if (m_pWBackMiddle) {
    m_pWBackMiddle->readFromPlist(section, "wBackMiddle");
  }
  m_sCbxFileUp = section->string("cbxFileUp");
  m_sCbxFileDown = section->string("cbxFileDown");
  m_sCbxFileFocus = VControl::AllowNavigate ? section->string("cbxFileFocus") : "";
  m_sHintFormat = section->string("sReliveHint");
  // Kept because the rows are built later, on each offer, and take their label style from it.
  m_pFeeStyle = section;
}

void WRelive::registeControl(VUIManager* layer) {
  if (layer == nullptr) {
    return;
  }
  layer->RegisterControl("relive_btnOk", m_pBtnOk.get());
  layer->RegisterControl("relive_btnCancel", m_pBtnCancel.get());
  layer->RegisterControl("relive_lvFeeItem", m_pLvFeeItem.get());
}

// --- the offer -----------------------------------------------------------------------------------

std::string WRelive::hintText(int timesLeft, int seconds) const {
  std::string format = m_sHintFormat.empty() ? std::string(kDefaultHint) : m_sHintFormat;
  // The layout's format holds the times left and the seconds, in that order;
  // one that does not falls back to the built-in text.
  std::optional<std::string> text = checkedFormat(format, {timesLeft, seconds});
  if (!text) {
    text = checkedFormat(kDefaultHint, {timesLeft, seconds});
  }
  return text.value_or("");
}

// The first gold name is the currency counted in the player's gold; every other name is looked up
// in the bag. The comparison is by exact name.
bool WRelive::isFirstCurrency(const std::string& name) const {
  return name == CommonLayout::singleton()->m_asGoldName[0];
}

void WRelive::show(unsigned char seconds, unsigned char timesLeft, const int* costs,
                   const std::vector<std::string>& names) {
  // Stored before any row is built, since addOptionRow reads both lists. A null cost array makes
  // every cost 0; otherwise it must hold one cost per name.
  m_asNames = names;
  m_anCosts.assign(names.size(), 0);
  for (std::size_t i = 0; i < names.size() && costs != nullptr; ++i) {
    m_anCosts[i] = costs[i];
  }
  // The limit arrives in seconds and is kept in milliseconds: 30 becomes 30000, and the largest
  // byte, 255, becomes 255000.
  m_nTimeOutMs = static_cast<unsigned>(seconds) * 1000u;
  m_nShownAt = now();
  m_pMsg->setCaption(hintText(timesLeft, seconds));
  m_pLvFeeItem->clean();
  m_apBoxes.clear();
  m_apLabels.clear();
  // Free means no price was named, or the last revival has a first cost of 0. The empty test comes
  // first, so m_anCosts[0] is read only when it exists.
  bool free = m_asNames.empty() || (timesLeft == 1 && m_anCosts[0] == 0);
  if (free) {
    addFreeRow();
    m_pBtnOk->setEnabled(true);
  } else {
    bool anyUsable = false;
    for (std::size_t i = 0; i < m_asNames.size(); ++i) {
      // The first currency is offered whatever the balance, because a short balance leads to a
      // top-up on OK. Other items must be in the bag in the full amount.
      bool usable = isFirstCurrency(m_asNames[i]) || WBag::singleton()->haveItem(m_asNames[i], m_anCosts[i]);
      addOptionRow(static_cast<int>(i), usable);
      // Only the first usable row starts checked. If there is none, OK is disabled below, leaving
      // Cancel and the timeout.
      if (usable && !anyUsable) {
        m_apBoxes[i]->setChecked(true);
      }
      anyUsable = anyUsable || usable;
    }
    m_pBtnOk->setEnabled(anyUsable);
  }
  m_pLvFeeItem->resize();
  m_pLvFeeItem->setItemIndex(0, false);
  setVisible(true);
}

// Only the message changes; rows, costs and time limit stay from before. Showing the window
// restarts the countdown.
void WRelive::show(const char* text) {
  m_pMsg->setCaption(text != nullptr ? text : "");
  setVisible(true);
}

void WRelive::addFreeRow() {
  // With the names cleared, OK passes over the currency check: row 0 is not below size 0, so the
  // answer is 1 with no gold test.
  m_asNames.clear();
  m_anCosts.clear();
  addOptionRow(0, true);
  m_apBoxes[0]->setChecked(true);
  m_apLabels[0]->setCaption("免费复活");
  m_apLabels[0]->setColor(kOptionColour);
}

void WRelive::addOptionRow(int index, bool usable) {
  VListItem* item = VListItem::create();
  item->setContentSize(platform::Size{m_pLvFeeItem->getContentSize().width, m_pLvFeeItem->getItemHeight()});
  m_pLvFeeItem->addChild(item, 0, index);
  VCheckBox* box = VCheckBox::create(this, &WRelive::onCbxClicked);
  box->setUpFileName(m_sCbxFileUp.c_str());
  box->setDownFileName(m_sCbxFileDown.c_str());
  item->addSubitem(box, 0);
  // Tagged after it joined the row, which tags it with its column.
  box->setTag(index);
  // Longer texts are cut to fit the 96 bytes. The free row has no name, so its text stays empty
  // and addFreeRow sets the caption.
  char text[96] = "";
  if (index < static_cast<int>(m_asNames.size())) {
    std::snprintf(text, sizeof text, "%s ×%d", m_asNames[static_cast<std::size_t>(index)].c_str(),
                  m_anCosts[static_cast<std::size_t>(index)]);
  }
  VLabelTTF* label = VLabelTTF::create(text, kRowFont, kRowFontSize);
  label->setAlignment(0);
  label->setTag(index);
  float boxWidth = box->getContentSize().width;
  // The label takes what the box and the gap leave: a row 400 wide with a box of 40 gives 352,
  // starting at 48.
  label->setContentSize(
      platform::Size{item->getContentSize().width - boxWidth - kRowGap, item->getContentSize().height});
  label->setPosition(boxWidth + kRowGap, 0);
  item->addChild(label);
  if (usable) {
    // The label has the same tag and handler as the box, so tapping the text selects the row too.
    label->setOnTouches<WRelive>(this, nullptr, nullptr, &WRelive::onCbxClicked);
    if (m_pFeeStyle && m_pFeeStyle->contains("lfFeeItem")) {
      label->readFromPlist(m_pFeeStyle.get(), "lfFeeItem");
      // The style entry may bring its own caption, so the price text is set again after it.
      label->setCaption(text);
    } else {
      label->setColor(kOptionColour);
    }
  } else {
    // With the box disabled and the label untouchable, a row the player cannot pay for does not
    // react to taps.
    box->setEnabled(false);
    label->setColor(kUnusableColour);
    label->setCanTouch(false);
  }
  if (VControl::AllowNavigate) {
    box->setFocusFileName(m_sCbxFileFocus.c_str());
    box->m_pfnOnFocusOn = VSenderCallback(this, &WRelive::feeItemOnFocus);
    m_pLvFeeItem->addNavigateItem({box});
  }
  // Appended in the order show adds the rows, so the position in both lists equals the tag.
  m_apBoxes.emplace_back(box);
  m_apLabels.emplace_back(label);
}

VCheckBox* WRelive::optionBox(int row) const {
  return row >= 0 && row < static_cast<int>(m_apBoxes.size()) ? m_apBoxes[static_cast<std::size_t>(row)].get()
                                                              : nullptr;
}

VLabelTTF* WRelive::optionLabel(int row) const {
  return row >= 0 && row < static_cast<int>(m_apLabels.size()) ? m_apLabels[static_cast<std::size_t>(row)].get()
                                                               : nullptr;
}

// --- choosing and answering ----------------------------------------------------------------------

void WRelive::onCbxClicked(VControl* sender, platform::Point) {
  if (sender == nullptr) {
    return;
  }
  // The tag names the row, and checking it unchecks all others, so the boxes act as one choice.
  // Tapping the checked row again leaves it checked.
  int row = sender->getTag();
  m_pLvFeeItem->setItemIndex(row, false);
  for (std::size_t i = 0; i < m_apBoxes.size(); ++i) {
    m_apBoxes[i]->setChecked(static_cast<int>(i) == row);
  }
}

void WRelive::feeItemOnFocus(VControl* sender) { onCbxClicked(sender, {}); }

// Returns row 0 when nothing is checked, as in an offer where no row is usable.
int WRelive::checkedRow() const {
  for (std::size_t i = 0; i < m_apBoxes.size(); ++i) {
    if (m_apBoxes[i]->isChecked()) {
      return static_cast<int>(i);
    }
  }
  return 0;
}

void WRelive::onBtnClicked(VControl* sender, platform::Point) {
  setVisible(false);
  int chosen = checkedRow();
  platform::Log::write("当前选择的复活费用序号是：%d", chosen + 1);
  // Every sender other than OK refuses, including the timeout, which passes the Cancel button.
  if (sender != m_pBtnOk.get()) {
    answer(Packets::CSRelive::kRefuse);
    return;
  }
  if (chosen < static_cast<int>(m_asNames.size()) && isFirstCurrency(m_asNames[static_cast<std::size_t>(chosen)])) {
    Player* myself = PlayerManager::Singleton()->Myself();
    int cost = m_anCosts[static_cast<std::size_t>(chosen)];
    // Too little gold, or no own player, opens the top-up for the cost instead; no answer is sent
    // on this path and the window is already hidden.
    if (myself == nullptr || myself->m_User.m_nGold < cost) {
      offerMatchTopUp(kQuickPayPoint, cost, kTooPoorTitle);
      return;
    }
  }
  // Choices are sent counting from 1, so row 0 goes out as 1 and row 2 as 3.
  answer(chosen + 1);
}

void WRelive::answer(int choice) {
  Packets::CSRelive request;
  request.m_btChoice = static_cast<std::uint8_t>(choice);
  NetManager::SendPacket(&request);
  ++m_nAnswers;
}

void WRelive::setVisible(bool visible) {
  VPopupWnd::setVisible(visible);
  // Each change of visibility restarts the countdown, so the limit always runs from the latest
  // showing.
  m_nShownAt = now();
  if (visible && VControl::AllowNavigate) {
    GameScene* scene = SceneManager::singleton()->scene();
    if (scene != nullptr && scene->controlLayer() != nullptr) {
      scene->controlLayer()->useLayout(kWindowName);
    }
  }
}

void WRelive::visit() {
  if (!isVisible()) {
    return;
  }
  // The limit itself still counts as in time: with 30 seconds, 30000 ms keeps the offer open and
  // 30001 refuses it.
  if (now() - m_nShownAt > m_nTimeOutMs) {
    // The time ran out: refused, as by the Cancel button; hiding first
    // makes this the only answer.
    onBtnClicked(m_pBtnCancel.get(), {});
    return;
  }
  VPopupWnd::visit();
}
