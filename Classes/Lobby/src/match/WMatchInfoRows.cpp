// The match-information window's rows: rounds, fee options and prizes, and
// the match view built from them.
#include <algorithm>
#include <cstdio>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WFunctionPrompt.h"
#include "ClientCore/text/NumberFormat.h"
#include "ClientCore/text/StringUtils.h"
#include "ClientCore/time/TimeManager.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/match/WMatchInfo.h"
#include "Platform/core/Log.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VImage.h"

namespace {

// The round, fee and prize rows share this font name; it goes to VLabelTTF::create before a label
// reads its layout section.
constexpr const char* kRowFont = "sans";
constexpr int kFeeFontSize = 24;
constexpr int kDefaultRoundFontSize = 22;
constexpr const char* kNoRoundText = "当前无开赛场次";
constexpr platform::Color3B kOpenRoundColour{255, 229, 0};
constexpr platform::Color3B kUnusableColour{128, 128, 128};
constexpr int kRoundBoxTag = 1;
constexpr int kSecondsPerDay = 86400;

std::int64_t epochNow() { return static_cast<std::int64_t>(TimeManager::singleton()->GetANSITime()); }

// A row of a list: a list item the list's width and row height.
VListItem* addRowItem(VListView* list, int row) {
  // The size is set after the picture is loaded, so the list's width and row height have the last
  // word over the item's size. The row number serves twice, as the item's own tag and as the tag
  // it is added under.
  VListItem* item = VListItem::create();
  std::string picture = list->getItemImgName();
  if (!picture.empty()) {
    item->loadImage(picture.c_str());
  }
  item->setContentSize(platform::Size{list->getContentSize().width, list->getItemHeight()});
  item->setTag(row);
  list->addChild(item, 0, row);
  return item;
}

std::string roundText(const MATCHROOMINFO& round) {
  // A round open for sign-up shows an invitation instead of a time. For the others the start is
  // already in wall-clock seconds, so the remainder of a day gives the time of day without a zone
  // shift: a remainder of 70200 gives 70200 / 3600 = 19 and (70200 / 60) % 60 = 30, hence "19:30".
  if (round.m_btState == MATCHROOMINFO::kStateSignUp) {
    return "报名当前场比赛";
  }
  int seconds = static_cast<int>(round.m_dwStartTime % kSecondsPerDay);
  char text[16];
  std::snprintf(text, sizeof text, "%.2d:%.2d", seconds / 3600, (seconds / 60) % 60);
  return text;
}

const char* roundStateText(std::uint8_t state) {
  switch (state) {
    case MATCHROOMINFO::kStateRunning:
      return "进行中";
    case MATCHROOMINFO::kStateEnded:
      return "已结束";
    // Any state other than running or ended reads as being prepared. Rounds open for sign-up don't
    // get here, because addRoundRow gives them no state label.
    default:
      return "准备中";
  }
}

template <class T>
void tapCalls(VControl* control, T* target, void (T::*member)(VControl*, platform::Point), int row) {
  control->setTag(row);
  control->setOnTouches<T>(target, nullptr, nullptr, member);
}

// A row's cell is tagged with its column when it is added; the row number
// that its taps report is set afterwards.
template <class T>
void addTappedCell(VListItem* item, VControl* cell, T* target, void (T::*member)(VControl*, platform::Point), int row) {
  item->addSubitem(cell, 0);
  // Without a member the cell gets its row number but its touch handlers stay as they are.
  // addFeeRow relies on this for its check box, which received its callback when it was created.
  if (member != nullptr) {
    tapCalls(cell, target, member, row);
  } else {
    cell->setTag(row);
  }
}

}  // namespace

// --- rounds --------------------------------------------------------------------------------------

void WMatchInfo::showMatchRoomList(unsigned short matchId, int count, const MATCHROOMINFO* rounds) {
  if (matchId != m_wMatchID) {
    platform::Log::write("WMatchInfo: rounds of match %d dropped; match %d is shown", matchId, m_wMatchID);
    return;
  }
  showMatchRoomList(count, rounds);
}

void WMatchInfo::showMatchRoomList(int count, const MATCHROOMINFO* rounds) {
  loadUI();
  // The selected position is read before the old rows are cleared, so that a refresh of the same
  // match can put the selection back. It is the position that is kept, not the round: if the new
  // list has its rounds in other places, another round ends up selected.
  int remembered = m_pLvMatchRooms->getItemIndex();
  if (VControl::AllowNavigate) {
    m_pLvMatchRooms->onFocusOff();
  }
  clearRounds();
  if (count == 0) {
    addEmptyRoundRow();
  }
  // The rounds are stored last to first, so input A, B, C gives rows C, B, A. From here on a row
  // number is an index into m_aRounds and not into the caller's array. A null array adds nothing,
  // whatever the count.
  for (int i = count - 1; i >= 0 && rounds != nullptr; --i) {
    m_aRounds.push_back(rounds[i]);
  }
  for (std::size_t row = 0; row < m_aRounds.size(); ++row) {
    addRoundRow(m_aRounds[row], static_cast<int>(row));
  }
  // A remembered row that no longer exists falls back to the first one: with row 2 remembered and
  // two rounds left, 2 < 2 fails and row 0 is taken. Without rounds the selection is kNoRound,
  // which eventOnTv ignores.
  int selected = kNoRound;
  if (!m_aRounds.empty()) {
    selected = remembered >= 0 && remembered < static_cast<int>(m_aRounds.size()) ? remembered : 0;
  }
  m_pLvMatchRooms->resize();
  m_pLvMatchRooms->setItemIndex(selected, false);
  eventOnTv(nullptr, selected);
  // This comes after setItemIndex because the view takes its start time and state from the
  // selected round.
  showMatchRoomInfo();
  showRoundsHint(!m_aRounds.empty());
}

// Puts one line of text in place of the rounds. The row has no tap handler and no entry in
// m_aRounds or m_apRoundBoxes, so it must not be counted as a round.
void WMatchInfo::addEmptyRoundRow() {
  int fontSize = m_pRoundStyle ? static_cast<int>(m_pRoundStyle->integer("listLbFontSize", kDefaultRoundFontSize))
                               : kDefaultRoundFontSize;
  VListItem* item = addRowItem(m_pLvMatchRooms.get(), 0);
  VLabelTTF* label = VLabelTTF::create(kNoRoundText, kRowFont, fontSize);
  label->setContentSize(item->getContentSize());
  label->setAlignment(1);
  label->setCanTouch(false);
  item->addSubitem(label, 0);
}

// Builds one round as an item holding a bar, which in turn holds the check box, the time and, for
// some states, a state label. The item, bar and labels report taps with the row number as tag; the
// box has its own callback. Rows have to be added in order from 0, because roundRowOf finds a
// box's row by its place in m_apRoundBoxes.
void WMatchInfo::addRoundRow(const MATCHROOMINFO& round, int row) {
  int fontSize = m_pRoundStyle ? static_cast<int>(m_pRoundStyle->integer("listLbFontSize", kDefaultRoundFontSize))
                               : kDefaultRoundFontSize;
  platform::Dictionary* style = m_pRoundStyle.get();
  VListItem* item = addRowItem(m_pLvMatchRooms.get(), row);
  tapCalls(item, this, &WMatchInfo::onMatchRoomSelected, row);
  VImage* bar = VImage::create();
  bar->readFromPlist(style, "itemBar");
  addTappedCell(item, bar, this, &WMatchInfo::onMatchRoomSelected, row);
  VCheckBox* box = VCheckBox::create(this, &WMatchInfo::onMatchRoomSelected);
  box->readFromPlist(style, "cbx");
  // The pictures are set after the layout section is read, so the window's own checked and
  // unchecked files replace whatever the section named.
  box->setUpFileName(m_sRoomUncheckFile.c_str());
  box->setDownFileName(m_sRoomCheckFile.c_str());
  VImage* split = VImage::create();
  split->readFromPlist(style, "imgSplitLine");
  split->setCanTouch(false);
  box->addChild(split);
  bar->addChild(box, 0, kRoundBoxTag);
  m_apRoundBoxes.emplace_back(box);
  VLabelTTF* label = VLabelTTF::create(roundText(round).c_str(), kRowFont, fontSize);
  label->readFromPlist(style, "lbRoomName");
  // The size is set again after the layout read, so that listLbFontSize applies here as it does to
  // the state label.
  label->setFontSize(fontSize);
  tapCalls(label, this, &WMatchInfo::onMatchRoomSelected, row);
  if (round.m_btState == MATCHROOMINFO::kStateSignUp) {
    label->setColor(kOpenRoundColour);
  } else {
    VLabelTTF* state = VLabelTTF::create(roundStateText(round.m_btState), kRowFont, fontSize);
    state->setPosition(m_ccpType);
    tapCalls(state, this, &WMatchInfo::onMatchRoomSelected, row);
    bar->addChild(state);
  }
  bar->addChild(label);
  if (VControl::AllowNavigate) {
    bar->setFocusFileName(m_sItemFocusFile.c_str());
    bar->m_pfnOnFocusOn = VSenderCallback(this, &WMatchInfo::onRoundFocus);
    m_pLvMatchRooms->addNavigateItem({bar});
  }
}

void WMatchInfo::showRoundsHint(bool withRounds) {
  CommonLayout* common = CommonLayout::singleton();
  // The hint needs both the setting and an existing prompt window; the pointer is used unchecked
  // further down.
  if (!UIConfig::functionPrompt || common == nullptr || !common->m_pFunctionPrompt) {
    return;
  }
  common->showPrompt(kMatchSceneType, !withRounds, withRounds ? -1 : kRoundsHintTag);
  WFunctionPrompt* prompt = common->m_pFunctionPrompt.get();
  // The shift applies only while the rounds hint is the prompt on show, so a different prompt
  // keeps its place.
  if (prompt->curPromptTag() == kRoundsHintTag) {
    prompt->setPosition(prompt->getPositionX() - kRoundsHintShift, prompt->getPositionY());
  }
}

void WMatchInfo::onMatchRoomSelected(VControl* sender, platform::Point) {
  if (sender == nullptr) {
    return;
  }
  int row = roundRowOf(sender);
  // A tap on the box itself arrives here with the box as sender, and its mark is flipped first.
  // When the row is then selected, showMatchRoomInfo marks the boxes afresh from the selection, so
  // the flip does not decide which box ends up checked.
  if (auto* box = dynamic_cast<VCheckBox*>(sender)) {
    box->setChecked(!box->isChecked());
  }
  // Tags come from controls and are used as an index into m_aRounds later, so a row outside the
  // list ends here, before the selection changes.
  if (row < 0 || row >= static_cast<int>(m_aRounds.size())) {
    return;
  }
  m_pLvMatchRooms->setItemIndex(row, false);
  showMatchRoomInfo();
  if (UIConfig::functionPrompt) {
    CommonLayout::singleton()->hidePrompt(kRoundsHintTag, false);
  }
}

// The round boxes carry the tag 1 of their layout; a box's row is its place
// in the list of boxes. Every other part of a row carries the row number.
int WMatchInfo::roundRowOf(VControl* sender) const {
  for (std::size_t i = 0; i < m_apRoundBoxes.size(); ++i) {
    if (m_apRoundBoxes[i].get() == sender) {
      return static_cast<int>(i);
    }
  }
  return sender->getTag();
}

// The D-pad has no tap on a round: the focus arriving on a row picks it.
void WMatchInfo::onRoundFocus(VControl* control) {
  // The boxes follow the focus at once. A null control passes -1 along, which leaves the marks as
  // they are.
  eventOnTv(control, -1);
  if (control == nullptr) {
    return;
  }
  int row = roundRowOf(control);
  // Focus coming back to the round already selected does not refresh the view a second time.
  if (row >= 0 && row < static_cast<int>(m_aRounds.size()) && row != selectedRound()) {
    m_pLvMatchRooms->setItemIndex(row, false);
    showMatchRoomInfo();
  }
}

void WMatchInfo::eventOnTv(VControl* control, int index) {
  // A control takes precedence over the index; callers that know the row pass null and the index
  // instead.
  if (control != nullptr) {
    index = roundRowOf(control);
  }
  if (index < 0) {
    return;
  }
  // The boxes behave as a radio group: index 1 of three gives off, on, off. An index past the last
  // box unchecks them all, while a negative one has already returned without touching any.
  for (std::size_t i = 0; i < m_apRoundBoxes.size(); ++i) {
    m_apRoundBoxes[i]->setChecked(static_cast<int>(i) == index);
  }
  if (VControl::AllowNavigate && m_pLvMatchRooms->isFocusControl()) {
    platform::Log::write("当前位置  %d", index);
  }
}

void WMatchInfo::markRoundBoxes() { eventOnTv(nullptr, selectedRound()); }

// --- the match view ------------------------------------------------------------------------------

void WMatchInfo::showMatchRoomInfo() {
  // The record is looked up again on each call, since the match may have gone from the lobby's
  // list in the meantime; the window then hides itself instead of showing old data.
  TITLEMATCHINFO* match = SceneHall::singleton()->getTitleMatchInfo(m_wMatchID);
  if (match == nullptr) {
    setVisible(false);
    return;
  }
  int round = selectedRound();
  // With a round selected, its start and state stand in for those of the match, and everything
  // below works from these two members. They therefore have to be set before the sign-up box and
  // the captions are updated.
  if (round != kNoRound) {
    const MATCHROOMINFO& selected = m_aRounds[static_cast<std::size_t>(round)];
    m_dwStartTime = selected.m_dwStartTime;
    m_btState = selected.m_btState;
    markRoundBoxes();
  } else {
    m_dwStartTime = match->m_dwStartTime;
    m_btState = match->m_btState;
  }
  // Fee rows are built once per match, so choosing another round does not throw away the fee the
  // player picked. kFeeRowsNotBuilt is -1, which no 16-bit unsigned id can equal, so that value
  // forces a build.
  if (m_nFeeRowsFor != m_wMatchID) {
    buildFeeRows(*match);
    m_pLbMatchTime->setCaption(startText(m_dwStartTime, epochNow()));
  }
  updateMatchState();
  applySignUpBox(*match);
  m_pLbMatchState->setCaption(stateCaption(m_btState));
}

// The sign-up box follows the state alone: a running round can be
// entered, an open one signed up for when the match is free or some fee
// can be paid.
void WMatchInfo::applySignUpBox(const TITLEMATCHINFO& match) {
  // The first option decides whether the match is free: two options with amounts 0 and 5 still
  // count as free. buildFeeRows uses the same test, and the two have to agree, or the box and the
  // fee rows would contradict each other.
  bool free = match.m_btFeeCount == 0 || match.m_anFeeAmount[0] == 0;
  bool payable = free;
  for (int option = 0; option < match.m_btFeeCount && !payable; ++option) {
    payable = feeUsable(match, option);
  }
  bool running = m_btState == TITLEMATCHINFO::kStateRunning;
  bool open = m_btState == TITLEMATCHINFO::kStateSignUp && payable;
  // States other than running and sign-up leave the box disabled. The check mark tells the two
  // enabled cases apart: checked for entering a running round, unchecked for signing up.
  m_pChkEnterfor->setEnabled(running || open);
  m_pChkEnterfor->setChecked(running);
}

// Fills the fee list and picks a default. Box i in m_apFeeBoxes belongs to option i, so unusable
// options get a row too. The first usable option is preselected: with usable flags no, yes, yes
// that is option 1. If none is usable, m_nSelectedFee is 0 but no box is checked, and
// applySignUpBox keeps sign-up disabled.
void WMatchInfo::buildFeeRows(const TITLEMATCHINFO& match) {
  m_nFeeRowsFor = m_wMatchID;
  m_pLvMatchFee->clean();
  m_apFeeBoxes.clear();
  if (match.m_btFeeCount == 0 || match.m_anFeeAmount[0] == 0) {
    addFreeFeeRow();
    m_nSelectedFee = 0;
  } else {
    int first = -1;
    for (int option = 0; option < match.m_btFeeCount; ++option) {
      bool usable = feeUsable(match, option);
      addFeeRow(match, option, usable);
      if (usable && first < 0) {
        first = option;
      }
    }
    m_nSelectedFee = first < 0 ? 0 : first;
    if (first >= 0) {
      checkFeeRow(first);
    }
  }
  m_pLvMatchFee->resize();
}

void WMatchInfo::addFreeFeeRow() {
  VListItem* item = addRowItem(m_pLvMatchFee.get(), 0);
  VCheckBox* box = VCheckBox::create();
  box->readFromPlist(m_pPrizeStyle.get(), "cbx");
  box->setUpFileName(m_sListUncheckFile.c_str());
  box->setDownFileName(m_sListCheckFile.c_str());
  // There is nothing to choose in a free match, so the single box is checked from the start and
  // takes no touch.
  box->setChecked(true);
  box->setCanTouch(false);
  item->addSubitem(box, 0);
  m_apFeeBoxes.emplace_back(box);
  VLabelTTF* label = VLabelTTF::create("免费报名", kRowFont, kFeeFontSize);
  label->readFromPlist(m_pPrizeStyle.get(), "bmType");
  label->setCaption("免费报名");
  label->setCanTouch(false);
  item->addChild(label);
}

void WMatchInfo::addFeeRow(const TITLEMATCHINFO& match, int option, bool usable) {
  VListItem* item = addRowItem(m_pLvMatchFee.get(), option);
  VCheckBox* box = VCheckBox::create(this, &WMatchInfo::onMatchFeeSelected);
  box->readFromPlist(m_pPrizeStyle.get(), "cbx");
  box->setUpFileName(m_sListUncheckFile.c_str());
  box->setDownFileName(m_sListCheckFile.c_str());
  addTappedCell<WMatchInfo>(item, box, this, nullptr, option);
  m_apFeeBoxes.emplace_back(box);
  char text[96];
  // The text is cut to fit the buffer if the fee name is very long. It is set as caption again
  // after the layout read below, so the layout's own caption cannot replace it.
  std::snprintf(text, sizeof text, "%s×%d", match.m_asFeeName[option], match.m_anFeeAmount[option]);
  VLabelTTF* label = VLabelTTF::create(text, kRowFont, kFeeFontSize);
  label->readFromPlist(m_pPrizeStyle.get(), "bmType");
  label->setCaption(text);
  item->addChild(label);
  if (usable) {
    tapCalls(item, this, &WMatchInfo::onMatchFeeSelected, option);
    tapCalls(label, this, &WMatchInfo::onMatchFeeSelected, option);
  } else {
    // An option that cannot be paid stays visible but grey, and its box, label and item are each
    // switched off because each could otherwise take a tap.
    box->setEnabled(false);
    label->setColor(kUnusableColour);
    label->setCanTouch(false);
    item->setCanTouch(false);
  }
  if (VControl::AllowNavigate) {
    box->setFocusFileName(m_sItemFocusFile.c_str());
    m_pLvMatchFee->addNavigateItem({box});
  }
}

// --- prizes --------------------------------------------------------------------------------------

std::vector<WMatchInfo::PrizeRow> WMatchInfo::prizeRows(const std::vector<std::string>& lines) {
  std::vector<PrizeRow> rows;
  // A line gives only the last place of its tier; the first place follows from the tier before.
  // "1|A|2" and "3|B|1|C|5" give "第1名：" with "A×2", then, as 1 + 1 < 3, "第2-3名：" with "B×1,C×5".
  // The lines must therefore come in rising order of places.
  int previous = 0;
  for (const std::string& line : lines) {
    std::vector<std::string> fields;
    split(line, "|", fields);
    PrizeRow row;
    if (fields.size() >= 2) {
      int bound = strToInt(fields[0].c_str());
      char rank[48];
      if (previous + 1 < bound) {
        std::snprintf(rank, sizeof rank, "第%d-%d名：", previous + 1, bound);
      } else {
        std::snprintf(rank, sizeof rank, "第%d名：", bound);
      }
      row.rank = rank;
      previous = bound;
      // Names and counts are read in pairs after the bound, and a last name without a count is
      // left out.
      for (std::size_t i = 1; i + 1 < fields.size(); i += 2) {
        if (!row.text.empty()) {
          row.text += ",";
        }
        row.text += fields[i] + "×" + fields[i + 1];
      }
    }
    // A line with fewer than two fields still yields a row, with both texts empty, so rows and
    // lines keep the same numbering. It does not move the start of the next tier.
    rows.push_back(std::move(row));
  }
  return rows;
}

void WMatchInfo::showMatchPrize(const std::vector<std::string>& lines) {
  m_pListJL->clean();
  int columns = m_pListJL->getColumnCount();
  // The column count is a divisor below, so zero must not get through.
  if (columns <= 0) {
    platform::Log::write("WMatchInfo: the prize list has no columns; one prize a line");
    columns = 1;
  }
  platform::Dictionary* style = m_pPrizeStyle.get();
  std::vector<PrizeRow> rows = prizeRows(lines);
  VListItem* item = nullptr;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    int index = static_cast<int>(i);
    if (index % columns == 0) {
      item = VListItem::create();
      item->setContentSize(platform::Size{m_pListJL->getContentSize().width, m_pListJL->getItemHeight()});
      m_pListJL->addChild(item, 0, index / columns);
    }
    VImage* back = VImage::create();
    back->readFromPlist(style, "wbg");
    VLabelTTF* rank = VLabelTTF::create(rows[i].rank.c_str(), kRowFont, 20);
    rank->readFromPlist(style, "number");
    rank->setCaption(rows[i].rank);
    back->addChild(rank);
    VRichText* text = VRichText::create();
    text->readFromPlist(style, "content");
    text->setClipped(false);
    text->setCaption(rows[i].text);
    // The text is sized before its height is read for the row below.
    text->autoSize();
    back->addChild(text);
    item->addSubitem(back, index % columns);
    // The row is as tall as its prize text; a tier whose text is shorter
    // than its rank label (an empty text) keeps the label's height, so that
    // the label is not cut.
    float height = std::max(static_cast<float>(text->getTextHeight()), rank->getContentSize().height);
    platform::Size itemSize{item->getContentSize().width, height};
    item->setContentSize(itemSize);
    back->setContentSize(itemSize);
    text->setContentSize(platform::Size{text->getContentSize().width, static_cast<float>(text->getTextHeight())});
    // The label is placed at the row height less its own: in a row 60 high a label of 24 goes to y
    // 36, and when the two are equal it goes to 0.
    rank->setPosition(rank->getPositionX(), height - rank->getContentSize().height);
    text->setPosition(text->getPositionX(), 0);
  }
  // The list is laid out last, because the item heights are final only after the loop.
  m_pListJL->resize();
}
