// The table's D-pad: an open window's buttons take the focus first; with
// none open the focus walks my hand (through the back window, the raised
// tile showing where it is) and the table's buttons. Every move wraps, so
// the focus is never trapped, and every frame puts it back on something
// shown.
#include <algorithm>

#include "AppFrame/dialogs/CommonLayout.h"
#include "ClientCore/players/PlayerManager.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/seat/WMJPlayerFace.h"
#include "GAME/settlement/WBalance.h"
#include "GAME/table/ScenePlay.h"
#include "GAME/tablewin/WHandselPool.h"
#include "GAME/tablewin/WPiao.h"
#include "GAME/tablewin/WTableControlPanel.h"
#include "GAME/widgets/SocialTableHooks.h"
#include "GAME/widgets/WCPGBar.h"
#include "GAME/widgets/WEmotion.h"
#include "Lobby/profile/WOPInstruction.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/windows/VWindow.h"

namespace {

// The claim bar's cancel among its D-pad buttons.
constexpr int kClaimBarCancel = 5;

GamePlayer* myself() { return dynamic_cast<GamePlayer*>(PlayerManager::Singleton()->Myself()); }

WOPInstruction* instructionWindow() { return CommonLayout::singleton()->m_pOPInstruction.get(); }

bool takesFocus(const VControl* control) {
  if (control == nullptr || !control->isVisible() || !control->isEnabled()) {
    return false;
  }
  // A control inside a hidden window is not shown either.
  for (const platform::Node* up = control->getParent(); up != nullptr; up = up->getParent()) {
    if (!up->isVisible()) {
      return false;
    }
  }
  return true;
}

void addIfShown(std::vector<VControl*>& group, VControl* control) {
  if (takesFocus(control) && std::find(group.begin(), group.end(), control) == group.end()) {
    group.push_back(control);
  }
}

void collectButtons(std::vector<VControl*>& group, platform::Node* node) {
  for (const auto& child : node->getChildren()) {
    addIfShown(group, dynamic_cast<VButton*>(child.get()));
    collectButtons(group, child.get());
  }
}

// The shown buttons anywhere inside a window, in reading order: from the top
// row down, and left to right in a row.
void addButtonsOf(std::vector<VControl*>& group, platform::Node* window) {
  std::vector<VControl*> found;
  collectButtons(found, window);
  std::stable_sort(found.begin(), found.end(), [](const VControl* a, const VControl* b) {
    platform::Point pa = a->getWorldPosition();
    platform::Point pb = b->getWorldPosition();
    return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
  });
  for (VControl* button : found) {
    addIfShown(group, button);
  }
}

std::vector<VControl*> claimBarGroup(WCPGBar* bar) {
  std::vector<VControl*> group;
  for (int i = 0; i < WCPGBar::kChoiceBoxes; ++i) {
    addIfShown(group, bar->getChoiceBox(i));
  }
  for (VButton* button : bar->getShownButtons()) {
    addIfShown(group, button);
  }
  addIfShown(group, bar->button("btnCancel"));
  return group;
}

// The next member of a group for an arrow: right and down go forward, left
// and up back, wrapping at either end.
VControl* stepThrough(const std::vector<VControl*>& group, VControl* from, int key) {
  if (group.empty()) {
    return nullptr;
  }
  auto at = std::find(group.begin(), group.end(), from);
  if (at == group.end()) {
    return group.front();
  }
  auto index = static_cast<std::size_t>(at - group.begin());
  bool forward = key == VKEY_RIGHT || key == VKEY_DOWN;
  std::size_t size = group.size();
  return group[forward ? (index + 1) % size : (index + size - 1) % size];
}

// Whether the control layer's current navigation layout holds the control:
// the layer then offers each arrow to it before the table hears the key.
bool inCurrentLayout(const VUIManager* layer, const VControl* control) {
  DefineLayout* layout = layer != nullptr ? layer->getCurrentLayout() : nullptr;
  if (layout == nullptr) {
    return false;
  }
  for (const auto& [groupName, group] : layout->groups) {
    if (group->findItemOf(control) != nullptr) {
      return true;
    }
  }
  return false;
}

}  // namespace

void ScenePlay::onKeypadLeft(VUIManager*) { navigateByKey(VKEY_LEFT); }

void ScenePlay::onKeypadRight(VUIManager*) { navigateByKey(VKEY_RIGHT); }

void ScenePlay::onKeypadUp(VUIManager*) { navigateByKey(VKEY_UP); }

void ScenePlay::onKeypadDown(VUIManager*) { navigateByKey(VKEY_DOWN); }

void ScenePlay::onKeypadCentre(VUIManager*) { navigateByKey(VKEY_CENTER); }

std::vector<VControl*> ScenePlay::windowFocusGroup() const {
  std::vector<VControl*> group;
  // The instruction picture covers the table: its picture holds the focus.
  if (WOPInstruction* help = instructionWindow(); help != nullptr && help->isVisible()) {
    addIfShown(group, help->backWindow());
    return group;
  }
  if (m_pBalance != nullptr && m_pBalance->isVisible()) {
    addButtonsOf(group, m_pBalance);
    return group;
  }
  if (m_pPiao != nullptr && m_pPiao->isVisible()) {
    for (int i = 0; i < WPiao::kButtons; ++i) {
      addIfShown(group, m_pPiao->stakeButton(i));
    }
    return group;
  }
  if (m_pCtrlPanel != nullptr && m_pCtrlPanel->isVisible()) {
    addButtonsOf(group, m_pCtrlPanel);
    return group;
  }
  // The phrase list walks its own rows.
  if (WEmotion* emotion = table::emotionPanel(); emotion != nullptr && emotion->isVisible()) {
    addIfShown(group, emotion->getList());
    return group;
  }
  // The doubling hint waits for my answer: its buttons take the focus.
  if (m_pDoubleHint != nullptr && m_pDoubleHint->isVisible()) {
    addButtonsOf(group, m_pDoubleHint);
    if (!group.empty()) {
      return group;
    }
  }
  if (m_pCPGBar != nullptr && m_pCPGBar->isVisible()) {
    return claimBarGroup(m_pCPGBar);
  }
  return group;
}

std::vector<VControl*> ScenePlay::tableFocusGroup() const {
  std::vector<VControl*> group;
  addIfShown(group, m_pBtnReady);
  addIfShown(group, m_pBtnTing);
  addIfShown(group, m_pBtnEmotion);
  addIfShown(group, m_pBtnAutoOutCard);
  for (int seat = 0; seat < getMaxTableSeat(); ++seat) {
    addIfShown(group, seatFace(seat));
  }
  addIfShown(group, m_pBtnOrdList);
  addIfShown(group, m_pBtnMiniTiger);
  addIfShown(group, m_pBtnNewQuickPay);
  return group;
}

bool ScenePlay::focusIsIn(const std::vector<VControl*>& group) const {
  VControl* focus = VControl::FocusControl.get();
  return focus != nullptr && std::find(group.begin(), group.end(), focus) != group.end();
}

void ScenePlay::hookFocusTargets(const std::vector<VControl*>& targets) {
  for (VControl* target : targets) {
    if (!target->m_pfnOnNavigate) {
      target->m_pfnOnNavigate = VNavigateCallback(this, &ScenePlay::onTargetNavigate);
    }
  }
}

void ScenePlay::focusMyHand() {
  if (GamePlayer* me = myself(); me != nullptr && !me->hasRaisedTile()) {
    me->raiseLastTile();
  }
  m_pBackWindow->setFocus();
}

void ScenePlay::navigateByKey(int key) {
  if (!VControl::AllowNavigate || m_pBackWindow == nullptr) {
    return;
  }
  std::vector<VControl*> window = windowFocusGroup();
  VControl* focus = VControl::FocusControl.get();
  if (!window.empty()) {
    hookFocusTargets(window);
    if (key == VKEY_CENTER) {
      if (focusIsIn(window)) {
        focus->onNavigate(VKEY_CENTER);
      } else {
        window.front()->setFocus();
      }
      return;
    }
    if (focusIsIn(window) && dynamic_cast<VListView*>(focus) != nullptr) {
      // A list the current layout holds has already been offered the key.
      if (!inCurrentLayout(controlLayer(), focus)) {
        focus->onNavigate(key);
      }
      return;
    }
    stepThrough(window, focus, key)->setFocus();
    return;
  }
  std::vector<VControl*> table = tableFocusGroup();
  hookFocusTargets(table);
  GamePlayer* me = myself();
  bool hand = handInPlay();
  if (focus == m_pBackWindow && hand) {
    // The hand takes left, right, up and centre; down leaves it.
    if (key != VKEY_DOWN && onWBackNavigate(m_pBackWindow, key)) {
      if (!me->hasRaisedTile() && !table.empty()) {
        // Walked off the left end of the hand.
        if (!focusIsIn(table)) {
          table.front()->setFocus();
        }
      }
      return;
    }
    me->lowerAllTilesForFocus();
    if (!table.empty()) {
      table.front()->setFocus();
    }
    return;
  }
  VControl* current = getCurFocusControl();
  if (current == nullptr) {
    if (hand) {
      focusMyHand();
    } else if (!table.empty()) {
      table.front()->setFocus();
    }
    return;
  }
  CurFocusNavigate(current, key);
}

bool ScenePlay::handInPlay() const {
  GamePlayer* me = myself();
  return me != nullptr && me->tilesInPlay() > 0 && tableState() == TABLE_PLAYING;
}

VControl* ScenePlay::getCurFocusControl() const {
  VControl* focus = VControl::FocusControl.get();
  std::vector<VControl*> table = tableFocusGroup();
  return std::find(table.begin(), table.end(), focus) != table.end() ? focus : nullptr;
}

void ScenePlay::CurFocusNavigate(VControl* current, int key) {
  if (key == VKEY_CENTER) {
    current->onNavigate(VKEY_CENTER);
    return;
  }
  // Up and down go between the table's buttons and my hand; left and right
  // walk the buttons.
  if ((key == VKEY_UP || key == VKEY_DOWN) && handInPlay()) {
    focusMyHand();
    return;
  }
  stepThrough(tableFocusGroup(), current, key)->setFocus();
}

int ScenePlay::onTargetNavigate(VControl* node, int key) {
  if (WOPInstruction* help = instructionWindow();
      help != nullptr && node == help->backWindow() && (key == VKEY_CENTER || key == VKEY_BACK)) {
    help->setVisible(false);
    return 1;
  }
  if (key == VKEY_BACK && m_pCPGBar != nullptr && m_pCPGBar->isVisible()) {
    m_pCPGBar->onBtnClickOnTV(kClaimBarCancel);
    return 1;
  }
  // Back from the open control panel closes it rather than leaving the table.
  if (key == VKEY_BACK && m_pCtrlPanel != nullptr && m_pCtrlPanel->isVisible()) {
    m_pCtrlPanel->setVisible(false);
    return 1;
  }
  if (key == VKEY_CENTER && node == m_pBtnTing && m_pTingPanel != nullptr) {
    if (m_pTingPanel->isVisible()) {
      onTingTouchEnded(node, {});
    } else {
      onTingTouchBegan(node, {});
    }
    return 1;
  }
  return 0;
}

void ScenePlay::keepFocusVisible() {
  if (!VControl::AllowNavigate || m_pBackWindow == nullptr || !isRunning()) {
    return;
  }
  std::vector<VControl*> window = windowFocusGroup();
  if (!window.empty()) {
    hookFocusTargets(window);
    if (!focusIsIn(window)) {
      window.front()->setFocus();
    }
    return;
  }
  VControl* focus = VControl::FocusControl.get();
  std::vector<VControl*> table = tableFocusGroup();
  hookFocusTargets(table);
  GamePlayer* me = myself();
  bool hand = handInPlay();
  // My turn brings the focus to my hand once, as it starts.
  bool myTurn = hand && me == currentPlayer();
  bool turnStarts = myTurn && !m_bFocusSawMyTurn;
  m_bFocusSawMyTurn = myTurn;
  if (turnStarts) {
    focusMyHand();
    return;
  }
  if (focus == m_pBackWindow && hand && me->hasRaisedTile()) {
    return;
  }
  if (getCurFocusControl() != nullptr) {
    return;
  }
  // Nothing shown holds the focus: my hand on my turn, else the first of
  // the table's buttons.
  if (hand && (me == currentPlayer() || table.empty())) {
    focusMyHand();
  } else if (!table.empty()) {
    table.front()->setFocus();
  }
}
