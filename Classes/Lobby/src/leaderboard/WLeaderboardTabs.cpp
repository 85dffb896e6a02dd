// The leaderboard's tabs, its prize window and closing.
#include "Lobby/leaderboard/WLeaderboard.h"

#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VImage.h"

// Switches the window between its three rankings, with small lookups that turn a type into its
// tab, list, prize table, switch or award state. Tab clicks and focus changes both end in runTab,
// which moves the marker, shows one list, sets the award and pay buttons and loads the ranking on
// first use. The checked tab is the shared state: the prize window and the award button read it to
// learn which ranking is meant. A new type has to be added to each lookup and to the loops over
// the types.
VCheckBox* WLeaderboard::tabOf(RankType type) const {
  switch (type) {
    case RANKTYPE_GOLD:
      return m_pCbTotalGoldRank.get();
    case RANKTYPE_EARNINGS:
      return m_pCbYesterdayEarn.get();
    case RANKTYPE_CHARM:
      return m_pCbCharm.get();
  }
  return nullptr;
}

VListView* WLeaderboard::listOf(RankType type) const {
  switch (type) {
    case RANKTYPE_GOLD:
      return m_pLvTotalGold.get();
    case RANKTYPE_EARNINGS:
      return m_pLvYesterdayEarn.get();
    case RANKTYPE_CHARM:
      return m_pLvCharm.get();
  }
  return nullptr;
}

// The type is used as an index without a check, so the tables have to be stored in the order of
// the enumerators.
VControl* WLeaderboard::prizeTable(RankType type) const { return m_apPrizeTable[static_cast<std::size_t>(type)].get(); }

// The gold tab always acts; the other two only with their switch on.
bool WLeaderboard::tabReacts(RankType type) const {
  switch (type) {
    case RANKTYPE_GOLD:
      return true;
    case RANKTYPE_EARNINGS:
      return m_bWinGold;
    case RANKTYPE_CHARM:
      return m_bCharm;
  }
  return false;
}

int WLeaderboard::pickStateOf(RankType type) const {
  switch (type) {
    case RANKTYPE_GOLD:
      return m_nWkGoldPickState;
    case RANKTYPE_EARNINGS:
      return m_nWinGoldPickState;
    case RANKTYPE_CHARM:
      return m_nWkCharmPickState;
  }
  return PICK_UNKNOWN;
}

void WLeaderboard::onCbTotalGoldRankClick(VControl*, platform::Point) { runTab(RANKTYPE_GOLD); }

void WLeaderboard::onCbYesterdayEarn(VControl*, platform::Point) { runTab(RANKTYPE_EARNINGS); }

void WLeaderboard::onCbCharm(VControl*, platform::Point) { runTab(RANKTYPE_CHARM); }

// Expects the tab's box to be in its new state already, which is why onCbFocusOnEvent checks the
// box itself before calling.
void WLeaderboard::runTab(RankType type) {
  if (!tabReacts(type)) {
    return;
  }
  VCheckBox* tab = tabOf(type);
  // The box toggled before this call: unchecked means it was the selected
  // tab, which stays selected.
  if (!tab->isChecked()) {
    tab->setChecked(true);
    return;
  }
  moveSelectionTo(tab);
  for (RankType other : {RANKTYPE_GOLD, RANKTYPE_EARNINGS, RANKTYPE_CHARM}) {
    if (other != type) {
      tabOf(other)->setChecked(false);
    }
    listOf(other)->setVisible(other == type);
  }
  // This comes before the pay button's test, which reads the enabled state back: the pay button is
  // shown to an unranked player who has no award to pick up.
  m_pBtnReceiveAwards->setEnabled(pickStateOf(type) == PICK_CAN);
  if (type == RANKTYPE_GOLD) {
    if (m_pRiPersonalTdgold && m_pRiPersonalTdgold->m_nRank == 0 && !m_pBtnReceiveAwards->isEnabled()) {
      m_pBtnPay->setVisible(true);
    }
  } else {
    m_pBtnPay->setVisible(false);
  }
  // A ranking is loaded only while no request for it has been made, so going back and forth
  // between tabs does not ask again.
  if (requestState(type) == REQUEST_NONE) {
    loadTab(type);
  }
  // Rows that are already there need the pay button put into the own row. With an empty list there
  // is no row to hold it yet.
  if (listOf(type)->getCount() > 0 && personalOf(type) != nullptr) {
    createPersonalRankInfo(personalOf(type), type);
  }
  if (type == RANKTYPE_GOLD) {
    setVisible(true);
  }
}

void WLeaderboard::moveSelectionTo(VCheckBox* tab) {
  float backWidth = m_pWBack->getContentSize().width;
  float pictureWidth = m_pImgSelected->getContentSize().width;
  platform::Point at = tab->getPosition();
  // Keeps the marker inside the right edge: with a back 600 wide, a marker of 120 and a tab at
  // 520, it would end at 640, so it is placed at 480.
  if (backWidth < at.x + pictureWidth) {
    m_pImgSelected->setPosition(backWidth - pictureWidth, at.y);
  } else {
    m_pImgSelected->setPosition(at);
  }
}

void WLeaderboard::onCbFocusOnEvent(VControl* sender) {
  // While the window takes up its layout, the layout gives the focus to the
  // control it remembers, which may be a tab: not the player's choice.
  if (takingLayout()) {
    return;
  }
  for (RankType type : {RANKTYPE_GOLD, RANKTYPE_EARNINGS, RANKTYPE_CHARM}) {
    VCheckBox* tab = tabOf(type);
    // Skipping a checked tab also ends the matter if setFocus below raises this event again, as
    // the tab is checked by then.
    if (sender != tab || tab->isChecked()) {
      continue;
    }
    tab->setChecked(true);
    runTab(type);
    tab->setFocus();
    return;
  }
}

void WLeaderboard::show(RankType) {
  setVisible(true);
  m_pLvTotalGold->setVisible(false);
  m_pLvYesterdayEarn->setVisible(false);
  m_pCbTotalGoldRank->setChecked(false);
  m_pCbYesterdayEarn->setChecked(false);
  m_pBtnPay->setVisible(false);
  m_pBtnReceiveAwards->setEnabled(false);
}

void WLeaderboard::onBtnSeePrize(VControl*, platform::Point) {
  m_pWPrizeTable->setVisible(true);
  for (auto& table : m_apPrizeTable) {
    table->setVisible(false);
  }
  // Disabled first, so that with no tab checked the window opens without a table and without an
  // award to take.
  m_pBtnReceiveAwards->setEnabled(false);
  for (RankType type : {RANKTYPE_GOLD, RANKTYPE_EARNINGS, RANKTYPE_CHARM}) {
    if (tabOf(type)->isChecked()) {
      prizeTable(type)->setVisible(true);
      m_pBtnReceiveAwards->setEnabled(pickStateOf(type) == PICK_CAN);
      return;
    }
  }
}

void WLeaderboard::onBackTouchEnd(VControl*, platform::Point) { m_pWPrizeTable->setVisible(false); }

void WLeaderboard::onBtnPickGift(VControl*, platform::Point) {
  // The gold award asks for its own switch here, although the gold tab opens without it. At most
  // one request goes out, for the checked tab.
  if (m_bTdGold && m_pCbTotalGoldRank->isChecked()) {
    pickGift("gwkgold");
  } else if (m_bWinGold && m_pCbYesterdayEarn->isChecked()) {
    pickGift("gwingold");
  } else if (m_bCharm && m_pCbCharm->isChecked()) {
    pickGift("gwkcharm");
  }
}

void WLeaderboard::onBtnCloseClick(VControl*, platform::Point) {
  // With navigation on, closing works in two steps: the first press puts away an open prize
  // window, the next one hides the leaderboard.
  if (VControl::AllowNavigate && m_pWPrizeTable->isVisible()) {
    m_pWPrizeTable->setVisible(false);
    return;
  }
  setVisible(false);
}
