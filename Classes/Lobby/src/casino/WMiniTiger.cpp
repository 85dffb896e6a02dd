// The table's slot game: a compact panel over the mahjong table. Its rules
// are the lobby window's with four stake levels and no floor test of its
// own; the server refuses what the panel does not test.
#include "Lobby/casino/WMiniTiger.h"

#include <string>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "ClientCore/protocol/MiniGameMessages.h"
#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/text/NumberFormat.h"
#include "ClientCore/time/TimeManager.h"
#include "Lobby/casino/CasinoParts.h"
#include "Lobby/casino/TigerPKCardSprite.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/room/WRoomList.h"
#include "Platform/core/Log.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;
using platform::Ref;

namespace {

// The back window lies below and the help window above. The reels are no child of either; the
// panel draws them itself in doDraw.
enum Depth : int { kBackDepth = -1, kHelpDepth = 1 };

// Result codes of a refused spin. For the first the floor is the last room's minimum, for the
// second the answer carries it in m_nPrize2.
constexpr int kRefusedRoomFloor = -1;
constexpr int kRefusedFloor = -5;
constexpr unsigned kResultShownMs = 3000;
constexpr const char* kPoolPrefix = "彩池:";
constexpr const char* kPoorTitle = "您当前手气不足,不能进行押注。";
constexpr const char* kPoorText = "您当前手气不足,不能进行押注，请充值。";
constexpr const char* kFloorFormat = "本次押注后您账户剩余手气少于%d，不能押注。";
constexpr const char* kClosedText = "本游戏暂未开放。";

int lastRoomId() {
  SceneHall* hall = SceneHall::singleton();
  if (hall == nullptr || hall->roomList() == nullptr) {
    return WRoomList::kNoRoom;
  }
  return hall->roomList()->getLastRoomId();
}

// Gives 0 when there is no hall or room list, so the refusal text can still be built.
int roomMinimum(int roomId) {
  SceneHall* hall = SceneHall::singleton();
  if (hall == nullptr || hall->roomList() == nullptr) {
    return 0;
  }
  return hall->roomList()->getRoomMingold(roomId);
}

// x = (panel width - own width) / 2, the height kept.
void centreIn(VControl* control, float panelWidth) {
  // A panel 300 wide and a control 120 wide give x = 90. A control wider than the panel gets a
  // negative x and overhangs both sides equally.
  float x = (panelWidth - control->getContentSize().width) / 2;
  control->setPosition(Point{x, control->getPositionY()});
}

}  // namespace

WMiniTiger* WMiniTiger::create() { return platform::createAutoreleased<WMiniTiger>(); }

WMiniTiger::WMiniTiger() = default;

WMiniTiger::~WMiniTiger() = default;

bool WMiniTiger::init() {
  if (!VPopupWnd::init()) {
    return false;
  }
  TigerPKCardSprite::loadResource(UIConfig::sharedDict(), TigerPKCardSprite::kSection);
  buildControls();
  setLayoutName(kNavigateLayout);
  casino::readBoxSection(this, kSection, "WMiniTiger");
  // The qualified call bypasses this class's setVisible, which does more than set the flag.
  VControl::setVisible(false);
  return true;
}

void WMiniTiger::buildControls() {
  m_pBack = VWindow::create();
  addChild(m_pBack.get(), kBackDepth);
  m_pBtnClose = casino::addButton(m_pBack.get(), VButton::create(this, &WMiniTiger::onBtnCloseClicked));
  m_pBtnStart = casino::addButton(m_pBack.get(), VButton::create(this, &WMiniTiger::onBtnStartClicked));
  m_pBtnHelp = casino::addButton(m_pBack.get(), VButton::create());
  m_pBtnHelp->setOnTouches(this, &WMiniTiger::onBtnHelpTouchBegan, nullptr, &WMiniTiger::onBtnHelpTouchEnd);
  // The range callback replaces the plain picture bounds with helpHit, so a finger slightly off
  // the button still counts as on it.
  m_pBtnHelp->m_pfnInRange = VRangeCallback(this, &WMiniTiger::onHelpRange);
  m_pBtnBetIncrease = casino::addButton(m_pBack.get(), VButton::create(this, &WMiniTiger::onBtnBetClicked));
  m_pBtnBetDecrease = casino::addButton(m_pBack.get(), VButton::create(this, &WMiniTiger::onBtnBetClicked));
  m_pLbBetGold = casino::addLabel(m_pBack.get());
  m_pLotteryPool = VWindow::create();
  m_pBack->addChild(m_pLotteryPool.get());
  m_pLbLotteryPoolGold = casino::addLabel(m_pLotteryPool.get());
  m_pResultBack = VWindow::create();
  m_pBack->addChild(m_pResultBack.get());
  m_pImgWin = casino::addImage(m_pResultBack.get());
  m_pLbWinNum = casino::addLabel(m_pResultBack.get());
  m_pImgLost = casino::addImage(m_pResultBack.get());
  m_pHelp = VWindow::create();
  addChild(m_pHelp.get(), kHelpDepth);
  m_pHelp->setCanTouch(false);
  m_pHelpBack = VWindow::create();
  m_pHelp->addChild(m_pHelpBack.get());
  setOnTouches(this, nullptr, nullptr, &WMiniTiger::onBackTouchEnd);
}

void WMiniTiger::readFromPlist(platform::Dictionary* dict, const char* key) {
  VPopupWnd::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  // The back window is read first because the help back and the reel layout below are both shifted
  // by its position.
  m_pBack->readFromPlist(section, "wBack");
  m_pBtnClose->readFromPlist(section, "btnClose");
  m_pBtnStart->readFromPlist(section, "btnStart");
  m_pBtnHelp->readFromPlist(section, "btnHelp");
  m_pBtnBetIncrease->readFromPlist(section, "btnBetIncrease");
  m_pBtnBetDecrease->readFromPlist(section, "btnBetDecrease");
  m_pLbBetGold->readFromPlist(section, "lbBetGold");
  m_pLotteryPool->readFromPlist(section, "wLotteryPool");
  m_pLbLotteryPoolGold->readFromPlist(section, "lbLotteryPoolGold");
  m_pResultBack->readFromPlist(section, "wResultBack");
  m_pImgWin->readFromPlist(section, "imgWin");
  m_pLbWinNum->readFromPlist(section, "lbWinNum");
  m_pImgLost->readFromPlist(section, "imgLost");
  m_pHelp->readFromPlist(section, "wHelp");
  m_pHelpBack->readFromPlist(section, "wHelpBack");
  Point back = m_pBack->getPosition();
  // The help back hangs under the help window, not under the back window, so it does not follow
  // the latter by itself. With the back at (100, 50), a listed position of (20, 10) becomes (120,
  // 60).
  m_pHelpBack->setPosition(Point{m_pHelpBack->getPositionX() + back.x, m_pHelpBack->getPositionY() + back.y});
  readReelLayout(section);
  cutWinTypes(section->string("winType"));
}

void WMiniTiger::readReelLayout(platform::Dictionary* section) {
  m_reels.setLayout(casino::readReelLayout(section, m_pBack->getPosition()));
}

void WMiniTiger::cutWinTypes(const std::string& file) { casino::cutWinTypeSheet(file, m_pWinTypes); }

void WMiniTiger::setBackPosition(Point at) {
  // The old position must be taken before the move, since everything outside the back window is
  // shifted by the difference. Moving from (100, 50) to (130, 40) shifts the reels' two origins
  // and the help back by (30, -10); the buttons and labels are children of the back window and
  // need no shift.
  Point old = m_pBack->getPosition();
  Point offset{at.x - old.x, at.y - old.y};
  m_pBack->setPosition(at);
  SlotReels::Layout& layout = m_reels.layout();
  layout.rollOrigin = Point{layout.rollOrigin.x + offset.x, layout.rollOrigin.y + offset.y};
  layout.cardStart = Point{layout.cardStart.x + offset.x, layout.cardStart.y + offset.y};
  m_pHelpBack->setPosition(Point{m_pHelpBack->getPositionX() + offset.x, m_pHelpBack->getPositionY() + offset.y});
}

// --- opening and closing ------------------------------------------------------------

void WMiniTiger::show() {
  setVisible(true);
  // Pays out a spin whose stake was taken but whose game over never ran, for example because the
  // panel was hidden. It has to come before the resets below, while the stored result still
  // belongs to that spin.
  settleWinnings();
  cancelGameOver();
  // Clearing the flag makes startLu drop an answer to a spin asked for before this opening.
  m_bWaiting = false;
  m_nRunState = kIdle;
  // The stake shows 0 until initTiger brings the limits. The stake level is not reset, so the
  // level chosen earlier applies again then.
  m_nBet = 0;
  m_pLbBetGold->setIntCaption(0);
  m_hand.createFinalCard(SlotHand::kNoWin);
  m_hand.clearResidueCards();
  m_reels.reset(m_hand);
  casino::sendTigerOpening(Packets::CSTigerCall::kPlaceTable);
  // Shows the last known pool again until the server sends a newer one.
  updateLotteryPoolGold(m_nPoolGold);
  m_pResultBack->VControl::setVisible(false);
  m_pHelp->VControl::setVisible(false);
  freeControls();
}

// The panel lives in the table's window layer, not on the control layer as
// a pop-up of its own.
void WMiniTiger::setVisible(bool visible) {
  Ref<VControl> keep(this);
  VWindow::setVisible(visible);
  if (visible && VControl::AllowNavigate) {
    if (VUIManager* layer = currentSceneControlLayer()) {
      layer->useLayout(kNavigateLayout);
    }
  }
}

void WMiniTiger::onClose() { onBtnCloseClicked(nullptr, {}); }

// One press may close only the help window, or be refused during a spin. The panel then stays
// visible and the result is false.
bool WMiniTiger::hide() {
  onBtnCloseClicked(nullptr, {});
  return !isVisible();
}

void WMiniTiger::onBtnCloseClicked(VControl*, Point) {
  Ref<VControl> keep(this);
  // An open help window uses up the press, so closing the panel then takes a second one.
  if (m_pHelp->isVisible()) {
    m_pHelp->VControl::setVisible(false);
    return;
  }
  // The pending state lasts until hideResult, so the panel also refuses to close while the result
  // is on show. Merely waiting for the server's answer does not block closing.
  if (m_nRunState == kReelsRunning || m_nRunState == kResultPending) {
    return;
  }
  setVisible(false);
}

void WMiniTiger::onBackTouchEnd(VControl*, Point) {
  m_pBack->setCanTouch(true);
  m_pHelp->VControl::setVisible(false);
}

void WMiniTiger::onBtnHelpTouchBegan(VControl*, Point) { m_pHelp->VControl::setVisible(true); }

void WMiniTiger::onBtnHelpTouchEnd(VControl*, Point) { m_pHelp->VControl::setVisible(false); }

void WMiniTiger::onHelpRange(VControl* sender, Point at, bool* inRange) {
  if (inRange != nullptr) {
    *inRange = helpHit(at);
  }
}

bool WMiniTiger::helpHit(Point local) const {
  platform::Size size = m_pBtnHelp->getContentSize();
  // The bounds are inclusive and relative to the button's own corner. A 60 by 40 button accepts x
  // from -15 to 75 and y from -20 to 60.
  return local.x >= -kHelpSlackX && local.x <= size.width + kHelpSlackX && local.y >= -kHelpSlackY &&
         local.y <= size.height + kHelpSlackY;
}

// --- drawing ---------------------------------------------------------------------------

void WMiniTiger::visit() {
  if (!isVisible()) {
    return;
  }
  Ref<VControl> keep(this);
  // Both delays are checked only while the panel is visible, as a hidden one has already returned.
  // If the reels stop at 5000 ms, the first visit from 6000 on runs gameover, and the result goes
  // 3000 ms after that.
  unsigned now = TimeManager::singleton()->CurrentTime();
  // The stake flag keeps gameover from running again on later visits: the state remains pending
  // while the result is shown, but settling has cleared the flag.
  if (m_nRunState == kResultPending && m_bStakeTaken && now - m_nStopTime >= kGameOverDelayMs) {
    gameover();
  }
  if (m_pResultBack->isVisible() && now - m_nResultShownAt >= kResultShownMs) {
    hideResult();
  }
  VPopupWnd::visit();
}

void WMiniTiger::doDraw() {
  // The reels advance before they are drawn, so each frame shows the positions of its own time.
  updateCardsPos();
  visitCards();
}

void WMiniTiger::updateCardsPos() {
  if (m_nRunState != kReelsRunning) {
    return;
  }
  unsigned now = TimeManager::singleton()->CurrentTime();
  // A true step means the reels have come to rest; the stop time recorded here starts the delay
  // before gameover.
  if (m_reels.step(now, m_hand)) {
    m_nRunState = kResultPending;
    m_nStopTime = now;
  }
}

void WMiniTiger::visitCards() { m_reels.draw(getWorldPosition(), 1.0f, &TigerPKCardSprite::getMiniFaceSpr); }

// --- the rules --------------------------------------------------------------------------

void WMiniTiger::initTiger(const Packets::SCTigerInitCall* message) {
  if (message == nullptr) {
    return;
  }
  m_nMaxBet = message->m_nMaxBet;
  m_nMinBet = message->m_nMinBet;
  m_nPoolLevel = message->m_nJackPotLevel;
  showBet();
}

void WMiniTiger::showBet() {
  // The stake is the server's minimum times the level's factor: a minimum of 100 at level 2 gives
  // 100 * 5 = 500.
  m_nBet = m_nMinBet * kLevelMultiplier[m_nStakeLevel];
  m_pLbBetGold->setIntCaption(m_nBet);
}

void WMiniTiger::updateLotteryPoolGold(int pool) {
  m_nPoolGold = pool;
  m_pLbLotteryPoolGold->setCaption(std::string(kPoolPrefix) + formatMoney(pool, false));
}

void WMiniTiger::onBtnBetClicked(VControl* sender, Point) {
  // The level stays within 0 and kLevels - 1, which keeps the index into kLevelMultiplier valid.
  // At either end the press does nothing.
  if (sender == m_pBtnBetIncrease.get() && m_nStakeLevel < kLevels - 1) {
    ++m_nStakeLevel;
    showBet();
  } else if (sender == m_pBtnBetDecrease.get() && m_nStakeLevel > 0) {
    --m_nStakeLevel;
    showBet();
  }
}

void WMiniTiger::onBtnStartClicked(VControl*, Point) {
  // A new spin needs the idle state, which returns only when the previous result is hidden, not as
  // soon as its winnings are booked.
  if (m_bWaiting || m_nRunState != kIdle) {
    return;
  }
  // Gold equal to the stake is enough. Nothing is deducted here; startLu takes the stake once the
  // server has accepted the spin.
  if (casino::myGold() < m_nBet) {
    offerTopUp(kPoorTitle, kPoorText);
    return;
  }
  m_bWaiting = true;
  lockControls();
  casino::sendTigerSpin(Packets::CSTigerCall::kPlaceTable, m_nBet);
}

void WMiniTiger::tigerCall(const Packets::SCTigerCall* message) {
  if (message == nullptr) {
    return;
  }
  switch (message->m_nResult) {
    case Packets::SCTigerCall::kResultSpin:
      // For a played spin the two prizes are the winnings and the extra gold, while in a floor
      // refusal the second prize field holds the floor.
      startLu(message->m_nHandType, message->m_nPrize1, message->m_nPrize2);
      break;
    case kRefusedRoomFloor:
      refuseSpin(roomMinimum(lastRoomId()));
      break;
    case kRefusedFloor:
      refuseSpin(message->m_nPrize2);
      break;
    case Packets::SCTigerCall::kResultClosed:
      if (CommonLayout* layout = CommonLayout::singleton(); layout != nullptr && layout->m_pMsgBox) {
        layout->m_pMsgBox->showMsg(kClosedText, true, false);
      }
      break;
    default:
      break;
  }
}

// No stake has been taken at this point, so there is nothing to pay back; ending the wait and
// freeing the controls lets the player choose a lower stake and try again.
void WMiniTiger::refuseSpin(int floorGold) {
  std::string text = checkedFormatOf(kFloorFormat, floorGold).value_or("");
  offerTopUp(text, text);
  m_bWaiting = false;
  freeControls();
}

void WMiniTiger::startLu(int winType, int winGold, int extraGold) {
  // A result for a spin asked before the panel was reopened or the table
  // closed would book a stake that was never laid with this bet.
  if (!isSpinAwaited()) {
    platform::Log::write("WMiniTiger: a spin result arrived while no spin was awaited; dropped");
    return;
  }
  // From here isSpinAwaited is false although m_bWaiting stays set until the game over, so a
  // repeated answer is dropped instead of taking the stake twice.
  m_bStakeTaken = true;
  // Only the stake leaves the shown gold now; the winnings wait for settleWinnings, so the total
  // does not give the result away while the reels turn. With 1000 gold, a stake of 100, winnings
  // of 300 and 50 extra, it goes to 900 and then to 1250.
  casino::addMyGold(-static_cast<long long>(m_nBet));
  m_nWinType = winType;
  m_nWinGold = winGold;
  m_nExtraGold = extraGold;
  m_hand.createFinalCard(winType);
  m_hand.clearResidueCards();
  m_hand.createResidueCards();
  m_nRunState = kReelsRunning;
  m_reels.start(TimeManager::singleton()->CurrentTime());
}

void WMiniTiger::settleWinnings() {
  if (!m_bStakeTaken) {
    return;
  }
  // The flag is cleared as the winnings are booked, so each spin is paid once whichever of
  // gameover, show or finishWhenUnseen gets here first. The sum is made in long long and cannot
  // overflow int.
  m_bStakeTaken = false;
  casino::addMyGold(static_cast<long long>(m_nWinGold) + m_nExtraGold);
}

// The panel times its game over from its own drawing; nothing is pending
// outside the panel.
void WMiniTiger::cancelGameOver() { m_nStopTime = 0; }

void WMiniTiger::finishWhenUnseen(WMiniTiger* panel) {
  // A panel with no spin asked for and no stake taken is left as it is.
  if (panel == nullptr || (!panel->m_bWaiting && !panel->m_bStakeTaken)) {
    return;
  }
  Ref<VControl> keep(panel);
  // If only the answer was outstanding, this books nothing, and clearing m_bWaiting below makes
  // startLu drop that answer when it comes.
  panel->settleWinnings();
  panel->cancelGameOver();
  panel->m_bWaiting = false;
  panel->m_nRunState = kIdle;
  panel->m_pResultBack->VControl::setVisible(false);
  panel->freeControls();
}

void WMiniTiger::onGameOverTimer(VControl*) { gameover(); }

void WMiniTiger::gameover() {
  Ref<VControl> keep(this);
  settleWinnings();
  // The run state is deliberately not set to idle here: it stays pending while the result shows,
  // and hideResult ends it.
  m_bWaiting = false;
  m_pResultBack->VControl::setVisible(true);
  m_nResultShownAt = TimeManager::singleton()->CurrentTime();
  float panelWidth = m_pResultBack->getContentSize().width;
  // Win types start at 1; anything lower is a loss and shows only the lost picture.
  if (m_nWinType < 1) {
    m_pImgLost->VControl::setVisible(true);
    m_pImgWin->VControl::setVisible(false);
    m_pLbWinNum->VControl::setVisible(false);
    return;
  }
  m_pImgLost->VControl::setVisible(false);
  m_pLbWinNum->VControl::setVisible(true);
  // The number is the winnings alone, although settleWinnings has also booked the extra gold. The
  // label is centred after its caption is set, so that the width used belongs to the new text.
  m_pLbWinNum->setCaption(checkedFormatOf("%d", m_nWinGold).value_or(""));
  centreIn(m_pLbWinNum.get(), panelWidth);
  platform::Sprite* title = casino::winTypeTitle(m_pWinTypes, m_nWinType);
  m_pImgWin->setSprite(title);
  // A win type without a title picture still shows its number, with the win image hidden.
  m_pImgWin->VControl::setVisible(title != nullptr);
  centreIn(m_pImgWin.get(), panelWidth);
}

void WMiniTiger::hideResult() {
  m_pResultBack->VControl::setVisible(false);
  // Going idle is what allows the next spin and lets the close button work again.
  m_nRunState = kIdle;
  freeControls();
}

void WMiniTiger::lockControls() {
  m_pBtnStart->setCanTouch(false);
  m_pBtnBetIncrease->setEnabled(false);
  m_pBtnBetDecrease->setEnabled(false);
}

void WMiniTiger::freeControls() {
  m_pBtnStart->setCanTouch(true);
  m_pBtnBetIncrease->setEnabled(true);
  m_pBtnBetDecrease->setEnabled(true);
}

void WMiniTiger::offerTopUp(const std::string& title, const std::string& message) {
  casino::offerTopUp(kQuickPayPoint, lastRoomId(), title, message);
}
