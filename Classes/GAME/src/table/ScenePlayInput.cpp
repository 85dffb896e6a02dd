/*
 * Turns touches and remote keys at the table into server requests, window changes and focus moves.
 * Remote keys meet in onWBackNavigate, which offers each one in a fixed order to the back steps,
 * the settlement, the auto-play overlay, the open ranking, the claim bar and my hand; true means
 * the key is used up. Touch and key handlers share methods such as slideOrderListOut, so the
 * ranking closes alike by either road. m_bOrdListOpen ties the ranking's slides to the keys, and
 * VControl::AllowNavigate separates D-pad behaviour from touch behaviour.
 */
#include <algorithm>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "GAME/messages/TableRequests.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/seat/WMJPlayerFace.h"
#include "GAME/seat/WPlayerInfo.h"
#include "GAME/settlement/WBalance.h"
#include "GAME/table/ScenePlay.h"
#include "GAME/tablewin/WAutoOutCard.h"
#include "GAME/tablewin/WHandselPool.h"
#include "GAME/tablewin/WPiao.h"
#include "GAME/tablewin/WTableControlPanel.h"
#include "GAME/widgets/SocialTableHooks.h"
#include "GAME/widgets/WCPGBar.h"
#include "GAME/widgets/WDoubleHint.h"
#include "GAME/widgets/WEmotion.h"
#include "Lobby/casino/WMiniTiger.h"
#include "Lobby/match/WMatchPlayerList.h"
#include "Lobby/profile/WOPInstruction.h"
#include "Platform/actions/CallFunc.h"
#include "Platform/actions/PositionActions.h"
#include "Platform/actions/Sequence.h"
#include "Platform/actions/VisibilityActions.h"
#include "Platform/core/Log.h"
#include "Platform/render/Sprite.h"
#include "Platform/scene/Director.h"
#include "ShopRewards/bag/WBag.h"
#include "ShopRewards/payment/WGameQuickPay.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/windows/VPopupWnd.h"

namespace {

constexpr float kSlideSeconds = 0.3F;
constexpr platform::Point kFrameIn = {592, 28};
constexpr platform::Point kFrameOut = {1026, 19};
// Slightly right of the resting place at 592, so a frame at rest counts as in (592 <= 597) while
// one parked at 1026 does not.
constexpr float kFrameOutFrom = 597;
constexpr float kBottomMargin = 10;
// The ranking window is in when it stands this far left.
constexpr float kRankingOutFrom = 531;
constexpr int kFullHand = 13;
// Widens the ting button's touch area to the right, above and below; the left edge gets no extra
// room.
constexpr int kTingRange = 30;
// The claim bar's cancel among its D-pad buttons.
constexpr int kClaimBarCancel = 5;

// Null both when there is no own player and when that player is not a GamePlayer, so callers test
// the result before using it.
GamePlayer* myself() { return dynamic_cast<GamePlayer*>(PlayerManager::Singleton()->Myself()); }

// A control pressed: the feature hint that points at it has done its work.
void hideFeatureHintOf(VControl* control) {
  if (UIConfig::functionPrompt && control != nullptr) {
    CommonLayout::singleton()->hidePrompt(control->getHintTag(), false);
  }
}

WOPInstruction* instructionWindow() { return CommonLayout::singleton()->m_pOPInstruction.get(); }

// True only when this call really hid something. The back and menu keys rely on that to tell a
// press that closed a window from one still to be answered.
bool hideIfShown(VControl* window) {
  if (window == nullptr || !window->isVisible()) {
    return false;
  }
  window->setVisible(false);
  return true;
}

void clearHighlight(VControl* control) {
  if (control == nullptr) {
    return;
  }
  control->setShowFocus(false);
  // The control hears that it lost the focus before the shared pointer is emptied. Afterwards
  // nothing holds the focus until keepFocusVisible places it again.
  if (control->isFocusControl()) {
    control->onFocusOff();
    VControl::FocusControl.reset();
  }
}

// A window and every button inside it.
void clearHighlightsIn(VControl* window) {
  if (window == nullptr) {
    return;
  }
  clearHighlight(window);
  for (const auto& child : window->getChildren()) {
    if (auto* control = dynamic_cast<VControl*>(child.get())) {
      clearHighlightsIn(control);
    }
  }
}

void sendClaim(unsigned char tag) {
  Packets::CSRetEat answer;
  answer.m_btTag = tag;
  NetManager::SendPacket(&answer);
}

}  // namespace

void ScenePlay::onBackTouchEnded(VControl*, platform::Point) {
  setHidden(m_pPlayerInfo);
  if (m_bOrdListOpen) {
    slideOrderListOut();
  }
  setHidden(m_pTingPanel);
  if (m_pHandselPool != nullptr) {
    m_pHandselPool->onRulesTouched(nullptr, {});
  }
}

// Draws the back window in every state, then the ready marks on top while the table is idle. One
// flag sprite serves all seats: it is moved and drawn again for each ready player. A face at (100,
// 200) with a flag offset of (10, -5) gets it at (110, 195).
void ScenePlay::onWBackVisit(VControl*) {
  m_pBackWindow->doVisit();
  if (m_eTableState != TABLE_IDLE || !m_pReadyFlag) {
    return;
  }
  for (int seat = 0; seat < getMaxTableSeat(); ++seat) {
    WMJPlayerFace* face = seatFace(seat);
    Player* player = PlayerManager::Singleton()->seat(seat);
    if (face == nullptr || player == nullptr || !player->m_bReady || !face->isVisible()) {
      continue;
    }
    platform::Point at = face->getPosition();
    m_pReadyFlag->setPosition({at.x + face->m_readyFlagPos.x, at.y + face->m_readyFlagPos.y});
    m_pReadyFlag->visit();
  }
}

void ScenePlay::onBtnAutoOutCardClick(VControl*, platform::Point) {
  if (m_pBtnAutoOutCard == nullptr) {
    return;
  }
  Packets::CSAutoOutCard request;
  // The tag holds the value the next press will send, so it must be read before it is flipped: a
  // tag of 1 sends 1 and becomes 0, and the next press sends 0.
  request.m_btValue = static_cast<std::uint8_t>(m_pBtnAutoOutCard->getTag());
  NetManager::SendPacket(&request);
  m_pBtnAutoOutCard->setTag(m_pBtnAutoOutCard->getTag() == 1 ? 0 : 1);
  m_pBtnAutoOutCard->setCanTouch(false);
  hideFeatureHintOf(m_pBtnAutoOutCard);
}

void ScenePlay::onBtnEmotionClick(VControl* sender, platform::Point at) {
  CommonLayout::singleton()->onBtnEmotionClick(sender, at);
  WEmotion* emotions = table::emotionPanel();
  // Tested after the click has been handled, so the list takes the focus only if the panel is now
  // open.
  if (VControl::AllowNavigate && emotions != nullptr && emotions->isVisible() && emotions->getList() != nullptr) {
    emotions->getList()->setFocus();
  }
}

void ScenePlay::onbtnOrdListClick(VControl*, platform::Point) { slideOrderListIn(); }

void ScenePlay::slideOrderListIn() {
  if (m_pBtnOrdList != nullptr) {
    m_pBtnOrdList->setCanTouch(false);
  }
  if (m_pOrdListFrame != nullptr) {
    // A slide out may still be running, and its closing Hide would make the frame vanish after it
    // had come back in.
    m_pOrdListFrame->stopAllActions();
    m_pOrdListFrame->setVisible(true);
    m_pOrdListFrame->runAction(platform::Sequence::create(
        {platform::MoveTo::create(kSlideSeconds, kFrameIn),
         platform::CallFunc::create(platform::Callback<void()>(this, &ScenePlay::giveOrderButtonItsTouches))}));
  }
  WMatchPlayerList::singleton()->slideIn();
  // Set as the slide starts, not when it ends, so up and down are already held back from my hand
  // while the list is moving.
  m_bOrdListOpen = true;
}

void ScenePlay::giveOrderButtonItsTouches() { btnClickCallback(m_pBtnOrdList, nullptr); }

// Either the ranking or its frame standing in is enough: both go out.
void ScenePlay::slideOrderListOut() {
  WMatchPlayerList* ranking = WMatchPlayerList::singleton();
  bool frameIn = m_pOrdListFrame != nullptr && m_pOrdListFrame->getPositionX() <= kFrameOutFrom;
  bool rankingIn = ranking->isVisible() && ranking->getPositionX() <= kRankingOutFrom;
  // While both are still on their way in, say with the frame at x 800, nothing happens and
  // m_bOrdListOpen stays true.
  if (!frameIn && !rankingIn) {
    return;
  }
  if (m_pOrdListFrame != nullptr) {
    m_pOrdListFrame->stopAllActions();
    // Parked past the right edge, it is hidden until it slides in again.
    m_pOrdListFrame->runAction(
        platform::Sequence::create({platform::MoveTo::create(kSlideSeconds, kFrameOut), platform::Hide::create()}));
  }
  ranking->slideOut();
  m_bOrdListOpen = false;
}

void ScenePlay::onbtnOpenNewQuickPayClick(VControl*, platform::Point) {
  if (WGameQuickPay* quickPay = WGameQuickPay::shared()) {
    quickPay->onbtnOpenNewQuickPayClick();
  }
}

void ScenePlay::onbtnOpenCtrlPngClick(VControl*, platform::Point) {
  platform::Log::write("操作按钮");
  // Without the D-pad only the log line is written, so onKeypadMenuClicked can call this in either
  // mode without opening the picture.
  if (WOPInstruction* help = instructionWindow(); VControl::AllowNavigate && help != nullptr) {
    help->setVisible(true);
  }
}

void ScenePlay::onMenuButtonClick(VControl*, platform::Point) { onKeypadMenuClicked(controlLayer()); }

void ScenePlay::onPlayerFaceClick(VControl* sender, platform::Point) {
  playEffect("mouseenter");
  if (sender == nullptr || m_pPlayerInfo == nullptr) {
    return;
  }
  // A face carries its seat number as its tag; an empty seat, or one without a GamePlayer, shows
  // no window.
  int seat = sender->getTag();
  auto* player = dynamic_cast<GamePlayer*>(PlayerManager::Singleton()->seat(seat));
  if (player == nullptr) {
    return;
  }
  platform::Size box = m_pPlayerInfo->getContentSize();
  platform::Size face = sender->getContentSize();
  platform::Point at = sender->getPosition();
  // Seat 1 opens the window to the left of its face, seat 2 below it, and the others to the right.
  if (seat == 1) {
    at.x -= box.width;
  } else if (seat == 2) {
    at.y -= box.height;
  } else {
    at.x += face.width;
  }
  platform::Size design = platform::Director::shared().designSize();
  // A window that would cross the right edge moves left by its own width. With a design width of
  // 1000, a face at x 800 that is 80 wide and a window 300 wide, 880 + 300 passes the edge, so x
  // becomes 580.
  if (at.x + box.width > design.width) {
    at.x -= box.width;
  }
  if (at.y + box.height > design.height) {
    at.y -= box.height;
  }
  // Comes last because both downward shifts above can push the window under the screen: y 120 less
  // a height of 200 gives -80, which becomes 10.
  at.y = std::max(at.y, kBottomMargin);
  m_pPlayerInfo->showPlayer(player, at);
  hideFeatureHintOf(sender);
}

void ScenePlay::onDoubleHintBack(VControl*) {
  // The win part is shown only while the hint asks me.
  bool asksMe = m_pDoubleHint != nullptr && m_pDoubleHint->isVisible() && m_pDoubleWin != nullptr &&
                m_pDoubleWin->isVisible() && m_pBtnHuInDoubleHint != nullptr && m_pBtnHuInDoubleHint->isVisible() &&
                m_pBtnHuInDoubleHint->isEnabled();
  // Back does not merely dismiss the hint here: while the win button can be pressed, it counts as
  // pressing it and sends that claim.
  if (asksMe) {
    onBtnHuInDoubleHintClick(m_pBtnHuInDoubleHint, {});
    return;
  }
  hideDoubleHint();
}

void ScenePlay::onBtnHuInDoubleHintClick(VControl*, platform::Point) {
  sendClaim(32);
  // The hint goes as soon as the claim is sent, without waiting for an answer from the server.
  hideDoubleHint();
}

void ScenePlay::onBtnDoubleInDoubleHintClick(VControl*, platform::Point) {
  sendClaim(16);
  hideDoubleHint();
}

void ScenePlay::onBtnMiniTigerClick(VControl*, platform::Point) {
  if (m_pMiniTiger == nullptr) {
    m_pMiniTiger = WMiniTiger::create();
    if (m_pMiniTiger == nullptr || m_pBackWindow == nullptr) {
      return;
    }
    m_pBackWindow->addChild(m_pMiniTiger);
    // Made on the first press and hidden at once, so that the test below takes the opening branch
    // instead of closing a window nobody has seen.
    m_pMiniTiger->setVisible(false);
  }
  if (m_pMiniTiger->isVisible()) {
    m_pMiniTiger->closeAction();
  } else {
    m_pMiniTiger->setBackPosition(m_ccpMiniTiger);
    m_pMiniTiger->show();
  }
}

void ScenePlay::onTingTouchBegan(VControl*, platform::Point) {
  GamePlayer* me = myself();
  // The ting tiles are asked for only with exactly 13 tiles in play; the panel itself opens with
  // any number.
  if (me != nullptr && me->tilesInPlay() == kFullHand) {
    showTingCardSprits(true, 0, -1);
  }
  if (m_pTingPanel != nullptr) {
    m_pTingPanel->setVisible(true);
  }
  platform::Log::write("开始---");
}

void ScenePlay::onTingTouchMoved(VControl*, platform::Point) { platform::Log::write("移动---"); }

void ScenePlay::onTingTouchEnded(VControl*, platform::Point) {
  setHidden(m_pTingPanel);
  platform::Log::write("结束---");
}

void ScenePlay::onTingRange(VControl* sender, platform::Point at, bool* inRange) {
  if (sender == nullptr || inRange == nullptr) {
    // The answer is left untouched here, so the caller's own value stands. Otherwise, for a button
    // of 80 by 40, x from 0 to 110 and y from -30 to 70 are in range.
    return;
  }
  platform::Size size = sender->getContentSize();
  *inRange = at.x >= 0 && at.x <= size.width + kTingRange && at.y >= -kTingRange && at.y <= size.height + kTingRange;
}

// Takes one step per press, topmost window first, and stops at the first step that applies.
// Returning to the room comes last, so an open window is dealt with before the table can be left.
void ScenePlay::onKeypadBackClicked(VUIManager*) {
  if (hideIfShown(instructionWindow())) {
    return;
  }
  if (m_pBalance != nullptr && m_pBalance->isVisible()) {
    m_pBalance->onBtnReturnClick(nullptr, {});
    return;
  }
  if (hideSideWindows()) {
    return;
  }
  if (m_pPiao != nullptr && m_pPiao->isVisible()) {
    m_pPiao->onBtnPiaoClick(nullptr, {});
  } else if (m_bOrdListOpen) {
    slideOrderListOut();
  } else if (m_pCtrlPanel != nullptr) {
    m_pCtrlPanel->onBtnReturnRoomClick(nullptr, {});
  }
}

// The ting panel, the pool's rules, the bag and the phrases: one press
// hides every one of them that is shown.
bool ScenePlay::hideSideWindows() {
  bool hidden = hideIfShown(m_pTingPanel);
  if (m_pHandselPool != nullptr && m_pHandselPool->isRulesShown()) {
    m_pHandselPool->onRulesTouched(nullptr, {});
    hidden = true;
  }
  // The call stands left of the || on purpose: with hidden first, an earlier success would skip it
  // and leave this window open.
  hidden = hideIfShown(WBag::singleton()) || hidden;
  hidden = hideIfShown(table::emotionPanel()) || hidden;
  return hidden;
}

// On the D-pad the menu key shows how the table is played; pressed again
// over that picture it opens the control panel, which the remote reaches
// no other way. Without the D-pad the table shows no menu seal either, so
// the menu key opens and closes the control panel.
void ScenePlay::onKeypadMenuClicked(VUIManager*) {
  if (!VControl::AllowNavigate) {
    onbtnOpenCtrlPngClick(nullptr, {});
    if (m_pCtrlPanel != nullptr) {
      m_pCtrlPanel->setVisible(!m_pCtrlPanel->isVisible());
    }
    return;
  }
  if (hideIfShown(instructionWindow())) {
    if (m_pCtrlPanel != nullptr) {
      m_pCtrlPanel->setVisible(true);
    }
    return;
  }
  // Runs before the picture opens, so no table button keeps its highlight or the focus beneath it;
  // the picture's back window can then take the focus.
  ClearAllHightStateOnTV();
  onbtnOpenCtrlPngClick(nullptr, {});
}

void ScenePlay::ClearAllHightStateOnTV() {
  clearHighlightsIn(m_pCtrlPanel);
  // The casts give the list a single element type, as the buttons are held under different ones.
  for (VControl* button : {static_cast<VControl*>(m_pBtnEmotion), static_cast<VControl*>(m_pBtnOrdList),
                           static_cast<VControl*>(m_pBtnNewQuickPay), static_cast<VControl*>(m_pBtnTing)}) {
    clearHighlight(button);
  }
  clearHighlightsIn(m_pHandselPool);
  for (int seat = 0; seat < getMaxTableSeat(); ++seat) {
    if (WMJPlayerFace* face = seatFace(seat); face != nullptr && face->isVisible()) {
      clearHighlight(face);
    }
  }
}

bool ScenePlay::onWBackNavigate(VControl*, int key) {
  if (!VControl::AllowNavigate) {
    return false;
  }
  // Only an open player window ends the press here. Otherwise the same back key goes on to the
  // settlement, the auto-play overlay and the claim bar below, after the back steps have already
  // run.
  if (key == VKEY_BACK) {
    onKeypadBackClicked(controlLayer());
    if (m_pPlayerInfo != nullptr && m_pPlayerInfo->isVisible()) {
      m_pPlayerInfo->setVisible(false);
      return true;
    }
  }
  if (navigateSettlement(key) || navigateAutoPlay(key)) {
    return true;
  }
  // Used up without any action, so that the arrows do not also move the tiles in my hand while the
  // ranking is open.
  if (m_bOrdListOpen && (key == VKEY_UP || key == VKEY_DOWN)) {
    return true;
  }
  if (key == VKEY_BACK && m_pCPGBar != nullptr && m_pCPGBar->isVisible()) {
    m_pCPGBar->onBtnClickOnTV(kClaimBarCancel);
    return true;
  }
  // The control layer hands the menu key on to the table's own menu key
  // after the focus has heard it; answering it here too would run it twice
  // in one press.
  if (key == VKEY_MENU) {
    return false;
  }
  // Back was answered by the back key's own steps above.
  return navigateHand(key) || key == VKEY_BACK;
}

// Centre presses the focused button of the settlement (Continue unless the
// higher-room button has the focus); left and right move the focus.
bool ScenePlay::navigateSettlement(int key) {
  if (m_pBalance == nullptr || !m_pBalance->isVisible()) {
    return false;
  }
  VButton* next = m_pBalance->continueButton();
  VButton* other = m_pBalance->higherButton();
  // With no higher-room button, left and right go between Continue and the return button instead.
  if (other == nullptr) {
    other = m_pBalance->returnButton();
  }
  VControl* focus = VControl::FocusControl.get();
  if (key == VKEY_CENTER) {
    // The null test matters: with no focus and no higher-room button, both sides would be null and
    // compare equal, and centre would ask for a room that is not offered.
    if (focus != nullptr && focus == m_pBalance->higherButton()) {
      m_pBalance->onToHigherClick(nullptr, {});
    } else if (focus != nullptr && focus == m_pBalance->returnButton()) {
      m_pBalance->onBtnReturnClick(nullptr, {});
    } else {
      m_pBalance->onBtnContinueClick(nullptr, {});
    }
    return true;
  }
  if ((key == VKEY_LEFT || key == VKEY_RIGHT) && next != nullptr && other != nullptr) {
    (focus == next ? other : next)->setFocus();
  }
  // Keys without a meaning here are used up as well, so none reaches the hand behind the
  // settlement.
  return true;
}

// While the service plays for me, back or centre ends it; every key is used.
bool ScenePlay::navigateAutoPlay(int key) {
  WAutoOutCard* overlay = CommonLayout::singleton()->m_pAutoOutCard.get();
  if (overlay == nullptr || !overlay->isVisible() || !overlay->isShown()) {
    return false;
  }
  if (key == VKEY_BACK || key == VKEY_CENTER) {
    platform::Log::write("托管可见");
    overlay->onClose();
  }
  return true;
}

// In play, the D-pad walks my hand; left of the first tile, when it is not
// my turn, the focus goes to the emotion button.
bool ScenePlay::navigateHand(int key) {
  GamePlayer* me = myself();
  // Outside play the key is not used here, though onWBackNavigate still reports back as used.
  if (tableState() != TABLE_PLAYING || me == nullptr) {
    return false;
  }
  const GamePlayer::HandKey used = me->navigateHand(key);
  if (used == GamePlayer::HandKey::LeftOfHand) {
    if (m_pBtnEmotion != nullptr && m_pBtnEmotion->isVisible() && m_pBtnEmotion->isEnabled()) {
      m_pBtnEmotion->setFocus();
    } else if (WMJPlayerFace* face = seatFace(0); face != nullptr && face->isVisible()) {
      face->setFocus();
    }
    // Used even when neither the emotion button nor the face could take the focus; navigateByKey
    // then picks the first of the table's controls if no tile is raised.
    return true;
  }
  return used == GamePlayer::HandKey::Used;
}
