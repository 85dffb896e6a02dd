/*
 * Turns an offer byte from the server into a row of claim buttons and sends back the byte of the
 * button pressed. showQuestEatBar takes the offer and either closes the bar, hands over to the
 * choice boxes or calls setBtnState, which resets every button, shows those whose bits are set and
 * lays out the row. Each button carries its answer in its user value, which onBtnClick sends
 * before it hides the bar. Layout starts from positions saved by readFromPlist, so that has to run
 * before the first offer.
 */
#include "GAME/widgets/WCPGBar.h"

#include <algorithm>

#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/PlayerManager.h"
#include "GAME/messages/TableContext.h"
#include "GAME/messages/TableRequests.h"
#include "GAME/rules/CardChecker.h"
#include "GAME/rules/Tiles.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/seat/SeatTableHooks.h"
#include "GAME/seat/TableMarks.h"
#include "Platform/core/Log.h"
#include "VKControls/layer/VUIManager.h"

namespace {

constexpr const char* kWindowName = "WCPGBar";
constexpr int kMarkDepth = 540;
constexpr int kBoxDepth = 10;
constexpr int kBoxRowGap = 10;
constexpr float kButtonBackMargin = 10;

// Null when there is no player of my own or it is not a GamePlayer, so callers must test the
// result.
GamePlayer* myself() { return dynamic_cast<GamePlayer*>(PlayerManager::Singleton()->Myself()); }

void setAllHighlights(bool highlight) {
  if (GamePlayer* me = myself()) {
    for (const platform::Ref<CardSprite>& tile : me->m_vecCards) {
      if (tile) {
        tile->setHighLight(highlight);
      }
    }
  }
}

}  // namespace

// Visible and enabled are switched together because setBtnState later reads isEnabled as the sign
// that a button was offered.
void WCPGBar::hideButton(VButton* button) {
  button->setVisible(false);
  button->setEnabled(false);
}

WCPGBar* WCPGBar::create() { return platform::createAutoreleased<WCPGBar>(); }

bool WCPGBar::init() {
  if (!VPopupWnd::init()) {
    return false;
  }
  setLayoutKey(kWindowName);
  setLayoutName(kWindowName);
  m_pButtonBack = VWindow::create();
  addChild(m_pButtonBack.get());
  m_pChoiceBack = VWindow::create();
  m_pChoiceBack->setVisible(false);
  addChild(m_pChoiceBack.get());
  for (platform::Ref<VImage>& mark : m_pMarks) {
    mark = VImage::create();
    mark->setVisible(false);
    // placeOnRow centres these marks on the buttons, so they take no touches that are meant for a
    // button.
    mark->setCanTouch(false);
    addChild(mark.get(), kMarkDepth, 0);
  }
  createButtons();
  createChoiceBoxes();
  // Calls the base directly: the override would also switch the navigation layout to Main, which
  // is not wanted while the bar is only being built.
  VPopupWnd::setVisible(false);
  return true;
}

void WCPGBar::createButtons() {
  // The tag given here is a starting value. showButton overwrites it at each offer, since kong is
  // answered with 8 in the four-seat game but 4 in the two-player game, and win with 16 or 32.
  // Cancel does not pass through showButton and keeps its 0.
  auto make = [this](platform::Ref<VButton>& slot, auto member, unsigned char tag) {
    slot = VButton::create(this, member);
    slot->setUserValue(tag);
    addChild(slot.get());
  };
  make(m_pBtnEat, &WCPGBar::onBtnClick, kTagChow);
  make(m_pBtnPeng, &WCPGBar::onBtnClick, kTagPung);
  make(m_pBtnGang, &WCPGBar::onBtnClick, kTagKong);
  make(m_pBtnBu, &WCPGBar::onBtnClick, kTagBu);
  make(m_pBtnHu, &WCPGBar::onBtnClick, kTagWin);
  make(m_pBtnTing, &WCPGBar::onBtnTingClick, kTag2Ting);
  make(m_pBtnGiveUp, &WCPGBar::onBtnGiveUpClick, kTagCancel);
  make(m_pBtnDouble, &WCPGBar::onBtnClick, kTag2Double);
  make(m_pBtnCancel, &WCPGBar::onBtnClick, kTagCancel);
}

void WCPGBar::createChoiceBoxes() {
  for (int i = 0; i < kChoiceBoxes; ++i) {
    platform::Ref<VWindow> box = VWindow::create();
    box->setVisible(false);
    // All the boxes share the same two callbacks, and the index in the user value tells them
    // apart.
    box->setUserValue(i);
    box->m_pfnTouchEnded = VTouchCallback(this, &WCPGBar::onEatBoxClick);
    box->m_pfnOnDraw = VSenderCallback(this, &WCPGBar::onEatBoxDraw);
    addChild(box.get(), kBoxDepth, 0);
    m_boxes[static_cast<std::size_t>(i)].window = box;
  }
}

void WCPGBar::readFromPlist(platform::Dictionary* dict, const char* key) {
  VPopupWnd::readFromPlist(dict, key);
  m_layoutPos = getPosition();
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  for (int i = 0; i < kButtonMarks; ++i) {
    m_pMarks[static_cast<std::size_t>(i)]->readFromPlist(section, i == 0 ? "imgModi2" : "imgModi1");
  }
  m_pChoiceBack->readFromPlist(section, "Eatback");
  m_nChoiceBackWidth = static_cast<int>(m_pChoiceBack->getContentSize().width);
  const std::pair<VButton*, const char*> buttons[] = {
      {m_pBtnEat.get(), "btnEat"},       {m_pBtnPeng.get(), "btnPeng"},     {m_pBtnGang.get(), "btnGang"},
      {m_pBtnBu.get(), "btnBu"},         {m_pBtnHu.get(), "btnHu"},         {m_pBtnTing.get(), "btnTing"},
      {m_pBtnGiveUp.get(), "btnGiveUp"}, {m_pBtnDouble.get(), "btnDouble"}, {m_pBtnCancel.get(), "btnCancel"},
  };
  for (const auto& [button, name] : buttons) {
    button->readFromPlist(section, name);
  }
  m_cancelPos = m_pBtnCancel->getPosition();
  // The row's back has no layout of its own: it spans the cancel button's
  // height, so the row centres on the buttons.
  platform::Size cancel = m_pBtnCancel->getContentSize();
  m_pButtonBack->setPosition(platform::Point{0, m_cancelPos.y - kButtonBackMargin});
  m_pButtonBack->setContentSize(platform::Size{0, cancel.height + 2 * kButtonBackMargin});
  // A missing or malformed point falls back to 0,0.
  m_choiceCancelPos = platform::parsePoint(section->string("ccpCancelEat")).value_or(platform::Point{});
  readChoiceBoxes(section);
  if (VControl::AllowNavigate) {
    registerWithNavigation();
  }
}

void WCPGBar::readChoiceBoxes(platform::Dictionary* section) {
  // Every box reads the same layout entry and so starts at the same origin, then moves to its cell
  // in a grid of three columns. With boxes of 100 by 60, box 4 is in column 1 of the second row
  // and moves by 100 and 60 + 10 = 70.
  for (int i = 0; i < kChoiceBoxes; ++i) {
    VWindow* box = m_boxes[static_cast<std::size_t>(i)].window.get();
    box->readFromPlist(section, "eatBox");
    platform::Point origin = box->getPosition();
    platform::Size size = box->getContentSize();
    int column = i % kTilesPerChoice;
    float row = i < kTilesPerChoice ? 0 : size.height + kBoxRowGap;
    box->setPosition(platform::Point{origin.x + static_cast<float>(column) * size.width, origin.y + row});
  }
}

void WCPGBar::registerWithNavigation() {
  VUIManager* layer = currentSceneControlLayer();
  if (layer == nullptr) {
    return;
  }
  const std::pair<const char*, VControl*> controls[] = {
      {"WCPGBarbtnEat", m_pBtnEat.get()},   {"WCPGBarbtnPeng", m_pBtnPeng.get()},
      {"WCPGBarbtnGang", m_pBtnGang.get()}, {"WCPGBarbtnBu", m_pBtnBu.get()},
      {"WCPGBarbtnHu", m_pBtnHu.get()},     {"WCPGBarbtnCancel", m_pBtnCancel.get()},
  };
  for (const auto& [name, control] : controls) {
    layer->RegisterControl(name, control);
  }
  for (int i = 0; i < kChoiceBoxes; ++i) {
    layer->RegisterControl("WCPGBarm_boxEat" + std::to_string(i), getChoiceBox(i));
  }
}

void WCPGBar::showQuestEatBar(unsigned char flag) {
  if (flag == 0) {
    // isTingChoosing is true only while the bar is visible, so it has to be asked before the bar
    // is hidden.
    if (m_btChoiceMode != kChoiceNone || isTingChoosing()) {
      clearChoice();
    }
    setVisible(false);
    return;
  }
  bool fourSeat = table::gameType() != table::kGameTwoPlayer;
  // The game type must be tested too: in the two-player game the value 32 is the win bit.
  if (fourSeat && flag == kFourSeatDiceRequest) {
    table::showCallBoard();
    return;
  }
  // The bar is shown before the buttons are chosen because layOutButtonRow hides it again when the
  // offer lights no button; the other way round an empty bar would stay up.
  setVisible(true);
  if (flag == kShowChoices) {
    layOutChoices();
    return;
  }
  platform::Size back = m_pChoiceBack->getContentSize();
  m_pChoiceBack->setContentSize(platform::Size{back.width, kChoiceBackHeight});
  setBtnState(flag);
}

// Ends the state of the offer only: the buttons and boxes on show are left as they are. With the
// offered state at 0, isTingChoosing turns false as well.
void WCPGBar::clearChoice() {
  m_btChoiceMode = kChoiceNone;
  m_btOfferedState = 0;
  setAllHighlights(false);
}

// Brings the bar to a known start before each offer: back at its layout position, boxes hidden,
// and cancel the one button left visible and enabled.
void WCPGBar::resetButtons() {
  setPosition(m_layoutPos);
  for (VButton* button : {m_pBtnEat.get(), m_pBtnPeng.get(), m_pBtnGang.get(), m_pBtnBu.get(), m_pBtnHu.get(),
                          m_pBtnTing.get(), m_pBtnGiveUp.get(), m_pBtnDouble.get()}) {
    button->setDown(false);
    hideButton(button);
  }
  m_pButtonBack->setVisible(true);
  m_pChoiceBack->setVisible(false);
  for (ChoiceBox& box : m_boxes) {
    box.window->setVisible(false);
  }
  m_pBtnCancel->setVisible(true);
  m_pBtnCancel->setEnabled(true);
  m_pBtnCancel->setDown(false);
  // Centres cancel on the row's back. With cancel laid out at y 50 and 80 high, the back starts at
  // 40 and is 100 high, its middle is 90, and cancel returns to 90 - 40 = 50.
  float middle = m_pButtonBack->getPositionY() + m_pButtonBack->getContentSize().height / 2;
  float half = m_pBtnCancel->getContentSize().height / 2;
  m_pBtnCancel->setPosition(platform::Point{m_cancelPos.x, middle - half});
}

void WCPGBar::showButton(VButton* button, unsigned char tag) {
  button->setUserValue(tag);
  button->setVisible(true);
  button->setEnabled(true);
}

void WCPGBar::setBtnState(unsigned char flag) {
  resetButtons();
  m_btOfferedState = flag;
  if (table::gameType() == table::kGameTwoPlayer) {
    showTwoPlayerButtons(flag);
  } else {
    showFourSeatButtons(flag);
    // Runs before the shown buttons are collected, so that a change to the kong button still
    // counts for the row.
    if (m_pBtnGang->isEnabled()) {
      checkKong();
    }
  }
  m_vecShownButtons.clear();
  // The order of this list is the order on screen from left to right, which puts win last, next to
  // cancel.
  for (VButton* button : {m_pBtnEat.get(), m_pBtnPeng.get(), m_pBtnGang.get(), m_pBtnBu.get(), m_pBtnTing.get(),
                          m_pBtnDouble.get(), m_pBtnHu.get()}) {
    if (button->isEnabled()) {
      m_vecShownButtons.push_back(button);
    }
  }
  // All marks go first because the row may be shorter than the last one; placeOnRow shows again
  // those it uses.
  for (platform::Ref<VImage>& mark : m_pMarks) {
    mark->setVisible(false);
  }
  layOutButtonRow();
}

void WCPGBar::showTwoPlayerButtons(unsigned char flag) {
  const std::pair<VButton*, unsigned char> offers[] = {
      {m_pBtnEat.get(), kTagChow},   {m_pBtnPeng.get(), kTagPung},      {m_pBtnGang.get(), kTag2Kong},
      {m_pBtnTing.get(), kTag2Ting}, {m_pBtnDouble.get(), kTag2Double}, {m_pBtnHu.get(), kTag2Win},
  };
  // An offer can set several bits: 12 is 4 + 8 and shows both kong and ting.
  for (const auto& [button, tag] : offers) {
    if ((flag & tag) != 0) {
      showButton(button, tag);
    }
  }
  // A win or ting offer drops cancel from the row, and layOutButtonRow then gives it no slot. Only
  // its visibility changes, so it still counts as enabled.
  if (m_pBtnHu->isVisible() || m_pBtnTing->isVisible()) {
    m_pBtnCancel->setVisible(false);
  }
}

void WCPGBar::showFourSeatButtons(unsigned char flag) {
  const std::pair<VButton*, unsigned char> offers[] = {
      {m_pBtnEat.get(), kTagChow},
      {m_pBtnPeng.get(), kTagPung},
      {m_pBtnBu.get(), kTagBu},
      {m_pBtnGang.get(), kTagKong},
  };
  for (const auto& [button, tag] : offers) {
    if ((flag & tag) != 0) {
      showButton(button, tag);
    }
  }
  // Any bit outside the mask means a win, and the answer is 16 whichever bit was set. An offer of
  // 17 shows chow for bit 1 and win for bit 16.
  if ((flag & ~kFourSeatNoWinBits) != 0) {
    showButton(m_pBtnHu.get(), kTagWin);
  }
}

void WCPGBar::layOutButtonRow() {
  if (m_vecShownButtons.empty()) {
    setVisible(false);
    return;
  }
  int slots = static_cast<int>(m_vecShownButtons.size()) + (m_pBtnCancel->isVisible() ? 1 : 0);
  // Two claims and cancel make 3 slots, so the width is 3 * 112 + 30 = 366.
  float width = static_cast<float>(slots * kButtonPitch + kButtonRowPadding);
  platform::Size back = m_pButtonBack->getContentSize();
  m_pButtonBack->setContentSize(platform::Size{width, back.height});
  // The bar's own x is taken off because the back is placed relative to the bar. With the bar at x
  // 100 and a width of 366, backX is 960 - 72 - 100 - 366 = 422, and the right end lies at 100 +
  // 422 + 366 = 888, which is 960 - 72.
  float backX = kDesignWidth - kRowRightMargin - m_layoutPos.x - width;
  m_pButtonBack->setPosition(platform::Point{backX, m_pButtonBack->getPositionY()});
  for (std::size_t i = 0; i < m_vecShownButtons.size(); ++i) {
    placeOnRow(m_vecShownButtons[i], static_cast<int>(i), backX);
  }
  if (m_pBtnCancel->isVisible()) {
    placeOnRow(m_pBtnCancel.get(), static_cast<int>(m_vecShownButtons.size()), backX);
  }
}

void WCPGBar::placeOnRow(VButton* button, int slot, float backX) {
  float x = backX + static_cast<float>(slot * kButtonPitch + kButtonInset);
  button->setPosition(platform::Point{x, button->getPositionY()});
  // There are six marks, so a button in a seventh slot gets none and the array is not overrun.
  if (slot < kButtonMarks) {
    VImage* mark = m_pMarks[static_cast<std::size_t>(slot)].get();
    // Half the difference in width: a mark 120 wide over a button 100 wide starts 10 to its left.
    float centring = (mark->getContentSize().width - button->getContentSize().width) / 2;
    mark->setPosition(platform::Point{x - centring, mark->getPositionY()});
    mark->setVisible(true);
  }
}

// Points at three bytes inside the bar, to be read and not kept, since a later offer can change
// them. An index out of range gives null.
const unsigned char* WCPGBar::getChoice(int index) const {
  if (index < 0 || index >= kChoiceBoxes) {
    return nullptr;
  }
  return m_btChoices[static_cast<std::size_t>(index)].data();
}

// An index out of range gives 0, the same answer as a box without a claimed tile.
int WCPGBar::getClaimedPosition(int index) const {
  if (index < 0 || index >= kChoiceBoxes) {
    return 0;
  }
  return m_boxes[static_cast<std::size_t>(index)].claimedPosition;
}

VWindow* WCPGBar::getChoiceBox(int index) const {
  if (index < 0 || index >= kChoiceBoxes) {
    return nullptr;
  }
  return m_boxes[static_cast<std::size_t>(index)].window.get();
}

VWindow* WCPGBar::firstShownChoiceBox() const {
  for (const ChoiceBox& box : m_boxes) {
    if (box.window->isVisible()) {
      return box.window.get();
    }
  }
  return nullptr;
}

VButton* WCPGBar::button(const char* key) const {
  for (VButton* candidate : {m_pBtnEat.get(), m_pBtnPeng.get(), m_pBtnGang.get(), m_pBtnBu.get(), m_pBtnHu.get(),
                             m_pBtnTing.get(), m_pBtnGiveUp.get(), m_pBtnDouble.get(), m_pBtnCancel.get()}) {
    if (candidate->layoutKey() == key) {
      return candidate;
    }
  }
  return nullptr;
}

bool WCPGBar::isHuChoosing() const { return isVisible() && m_pBtnHu->isVisible(); }

// The visible give-up button is the sign of this state: resetButtons hides it and no offer lights
// it, so the ting bit alone is not enough. The game type is tested because bit 8 means kong in the
// four-seat game.
bool WCPGBar::isTingChoosing() const {
  return table::gameType() == table::kGameTwoPlayer && isVisible() && m_pBtnGiveUp->isVisible() &&
         (m_btOfferedState & kTag2Ting) != 0;
}

bool WCPGBar::isChowChoosing() const { return isVisible() && m_btChoiceMode == kChoiceChow; }

// In navigation mode this also swaps the key layout and moves the focus, to the first choice box
// when choices are up and otherwise to the first button of the row. Without navigation, or without
// a control layer, only the base call is left.
void WCPGBar::setVisible(bool visible) {
  VUIManager* layer = VControl::AllowNavigate ? currentSceneControlLayer() : nullptr;
  if (layer != nullptr && visible) {
    layer->useLayout(kWindowName);
    VWindow* first = firstShownChoiceBox();
    if (m_pChoiceBack->isVisible() && first != nullptr) {
      first->setFocus();
    } else if (!m_vecShownButtons.empty()) {
      m_vecShownButtons.front()->setFocus();
    }
  } else if (layer != nullptr) {
    layer->useLayout("Main");
  }
  VPopupWnd::setVisible(visible);
}

void WCPGBar::onBtnClick(VControl* sender, platform::Point) {
  if (sender == nullptr) {
    return;
  }
  sendRetEat(static_cast<unsigned char>(sender->getUserValue()));
  setVisible(false);
}

void WCPGBar::onClose() {
  if (isTingChoosing()) {
    onBtnGiveUpClick(m_pBtnGiveUp.get(), platform::Point{});
    return;
  }
  // Both tests are needed, since showTwoPlayerButtons hides cancel without disabling it.
  if (m_pBtnCancel->isVisible() && m_pBtnCancel->isEnabled()) {
    onBtnClick(m_pBtnCancel.get(), platform::Point{});
  }
}

void WCPGBar::onBtnClickOnTV(int n) {
  VButton* buttons[] = {m_pBtnEat.get(),  m_pBtnPeng.get(), m_pBtnBu.get(),
                        m_pBtnGang.get(), m_pBtnHu.get(),   m_pBtnCancel.get()};
  if (!VControl::AllowNavigate || n < 0 || n >= static_cast<int>(std::size(buttons))) {
    return;
  }
  VButton* button = buttons[n];
  // A key can name a button that is not part of the current offer, and this check keeps its tag
  // from being sent.
  if (button->isVisible() && button->isEnabled()) {
    onBtnClick(button, platform::Point{});
  }
}

void WCPGBar::sendRetEat(unsigned char tag) {
  Packets::CSRetEat answer;
  answer.m_btTag = tag;
  NetManager::SendPacket(&answer);
}

// Names a tile instead of a button tag, and leaves the bar open; closing it is up to the caller.
void WCPGBar::sendSelectCard(unsigned char tile) {
  Packets::CSSelectCard choice;
  choice.m_btCard = tile;
  NetManager::SendPacket(&choice);
}
