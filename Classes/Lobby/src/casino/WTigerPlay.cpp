// The lobby slot game's rules: betting and its limits, starting a spin and
// its refusals, the server's answers and the gold the client shows.
#include <string>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "ClientCore/protocol/MiniGameMessages.h"
#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/text/NumberFormat.h"
#include "ClientCore/text/StringUtils.h"
#include "ClientCore/time/TimeManager.h"
#include "Lobby/casino/CasinoParts.h"
#include "Lobby/casino/WTiger.h"
#include "Lobby/hall/LayoutAnimation.h"
#include "Platform/actions/CallFunc.h"
#include "Platform/actions/ColorActions.h"
#include "Platform/actions/KeyframeAnimation.h"
#include "Platform/actions/Sequence.h"
#include "Platform/actions/TransformActions.h"
#include "Platform/actions/VisibilityActions.h"
#include "Platform/core/Log.h"
#include "VKControls/base/VBaseSprite.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;
using platform::Ref;

namespace {

constexpr int kThousand = 1000;
// Serves twice: as the unit of the W amounts in the help text and as the factor that turns the
// server's thresholds into gold.
constexpr int kTenThousand = 10000;
constexpr double kPercent = 100.0;
constexpr float kFlashSeconds = 0.3f;
constexpr float kFlashDelay = 0.1f;
constexpr float kFlashScale = 1.5f;
constexpr float kPulseSeconds = 0.2f;
constexpr float kPulseScale = 1.5f;
// The ranking lines: dark text on the ranking panel's light rows.
constexpr int kRankingFontSize = 18;
constexpr platform::Color3B kRankingInk{16, 36, 43};

// The first number is the minimum in thousands, the second the maximum in ten thousands. Limits of
// 5000 and 500000 read as 5K and 50W, so the arguments must keep this order and these units.
constexpr const char* kHelpFormat = "押注说明:每注最少押%dK手气,最大押%dW手气。";
constexpr const char* kOverMaxFormat = "最大押注为%d，你的押注已经超过最大押注。";
constexpr const char* kBelowMinFormat = "最低押注为%d，你的押注小于最低押注";
constexpr const char* kPoorTitle = "您当前手气不足,不能进行押注。";
constexpr const char* kPoorText = "您当前手气不足,不能进行押注，请充值。";
// The amount is written out in this text and the next one, so a change of kGoldFloor has to be
// repeated in both.
constexpr const char* kFloorTitle = "本次游戏后你账户剩余手气少于100000，不能开始游戏。";
constexpr const char* kFloorText = "本次游戏后你账户剩余手气少于100000，不能开始游戏，请充值。";

// Without a layout or message box the text is silently dropped. The callers' decisions do not
// depend on it: a refused bet or spin stays refused.
void showMessage(const std::string& text) {
  CommonLayout* layout = CommonLayout::singleton();
  if (layout != nullptr && layout->m_pMsgBox) {
    layout->m_pMsgBox->showMsg(text.c_str(), true, false);
  }
}

// Grows the node to 1.5 times its size and back in 0.4 seconds. Running actions are stopped first
// so that two scalings don't compete, and the sequence ends at scale 1 whatever size it started
// from.
void pulse(platform::Node* node) {
  node->stopAllActions();
  node->runAction(platform::Sequence::create(
      {platform::ScaleTo::create(kPulseSeconds, kPulseScale), platform::ScaleTo::create(kPulseSeconds, 1.0f)}));
}

}  // namespace

// --- the server's answers ------------------------------------------------------

void WTiger::initTiger(const Packets::SCTigerInitCall* message) {
  if (message == nullptr) {
    return;
  }
  m_nMaxBet = message->m_nMaxBet;
  m_nMinBet = message->m_nMinBet;
  m_nPoolLevel = message->m_nJackPotLevel;
  // With a limit missing or zero the previous hint stays, rather than one that names a bet of 0.
  // The divisions drop the remainder, so a minimum of 5500 would read 5K.
  if (m_nMaxBet > 0 && m_nMinBet > 0) {
    std::string hint = checkedFormatOf(kHelpFormat, m_nMinBet / kThousand, m_nMaxBet / kTenThousand).value_or("");
    m_pLbHelpHint1->setCaption(hint);
  }
  // The message may arrive more than once; without emptying the list the old ranking rows would
  // remain above the new ones.
  m_pLvPaiHang->clean();
  for (int i = 0; i < SlotHand::kWinTypes; ++i) {
    m_adRate[i] = message->m_adFactor[i];
    m_adThreshold[i] = message->m_adThreshold[i];
    m_adShare[i] = message->m_adShare[i];
    // Rounded to a whole number for display only: a rate of 49.6 shows as 50 while m_adRate keeps
    // the exact value.
    m_pLbZJStep[i]->setCaption(checkedFormatOf("%.0f", m_adRate[i]).value_or(""));
    std::vector<std::string> pieces;
    split(message->m_asPrizeLine[i], " ", pieces);
    VListItem* row = VListItem::create();
    // A row takes its cells once it is in the list.
    m_pLvPaiHang->addChild(row);
    int cell = 0;
    for (const std::string& piece : pieces) {
      // Two spaces in a row yield an empty piece. Skipping it before cell is counted up keeps the
      // columns together, so "a  b" fills cells 0 and 1.
      if (piece.empty()) {
        continue;
      }
      VLabelTTF* text = VLabelTTF::create();
      text->setFontSize(kRankingFontSize);
      text->setColor(kRankingInk);
      text->setCaption(piece);
      row->addSubitem(text, cell++);
    }
  }
  m_pLvPaiHang->resize();
}

void WTiger::updateLotteryPoolGold(int pool) {
  m_nPoolGold = pool;
  m_pLbLotteryPoolGold->setCaption(formatMoney(pool, false));
}

void WTiger::startLu(int winType, int winGold, int extraGold) {
  // A result for a spin asked before the window was reopened would book a
  // stake that was never laid with this bet.
  if (!m_bWaiting || m_bStakeTaken) {
    platform::Log::write("WTiger: a spin result arrived while no spin was awaited; dropped");
    return;
  }
  unsigned now = TimeManager::singleton()->CurrentTime();
  playSound("Tiger/roll");
  m_bStakeTaken = true;
  // Widened before the sign changes, to match the 64-bit amounts used in settleWinnings(). Only
  // the stake moves now; the winnings follow at game over.
  casino::addMyGold(-static_cast<long long>(m_nBet));
  m_nWinType = winType;
  m_nWinGold = winGold;
  m_nExtraGold = extraGold;
  // The hand is built for the server's win type before the reels start, so the outcome is fixed
  // before anything turns. Leftover cards of the last spin are cleared before new ones are made.
  m_hand.createFinalCard(winType);
  m_hand.clearResidueCards();
  m_hand.createResidueCards();
  m_reels.start(now);
}

void WTiger::startLu111() {
  m_bStakeTaken = true;
  m_reels.start(TimeManager::singleton()->CurrentTime());
}

void WTiger::btnCallBack(VControl* control) {
  // A button's own callback may come after the spin was requested; making it touchable then would
  // undo lockControls().
  if (control != nullptr && !m_bWaiting) {
    control->setCanTouch(true);
  }
}

// --- game over -------------------------------------------------------------------

void WTiger::settleWinnings() {
  if (!m_bStakeTaken) {
    return;
  }
  // Cleared before the payment, so the winnings are added once however often this is called.
  m_bStakeTaken = false;
  // The sum is formed in 64 bits, since two large int amounts could overflow. With a stake of
  // 55000, winnings of 110000 and 5000 extra, startLu() took 55000 and this adds 115000, a net
  // gain of 60000.
  casino::addMyGold(static_cast<long long>(m_nWinGold) + m_nExtraGold);
}

void WTiger::scheduleGameOver() {
  // At most one timer may be pending, or a single spin could reach gameover() twice.
  cancelGameOver();
  m_pGameOverTimer = VBaseSprite::create();
  if (!m_pGameOverTimer) {
    // If no timer can be made the game ends at once; otherwise the stake would stay unsettled and
    // the controls locked.
    gameover();
    return;
  }
  m_pGameOverTimer->setLifeLen(kGameOverDelayMs);
  m_pGameOverTimer->setOnDead(this, &WTiger::onGameOverTimer);
}

// A timer of an earlier spin must not end the next one.
void WTiger::cancelGameOver() {
  if (m_pGameOverTimer) {
    // The callback is removed before the reference is dropped, because something else may still
    // hold the sprite and let its life run out.
    m_pGameOverTimer->m_pfnOnDead.reset();
    m_pGameOverTimer.reset();
  }
}

void WTiger::onGameOverTimer(VControl* sender) {
  if (sender != m_pGameOverTimer.get()) {
    return;
  }
  m_pGameOverTimer.reset();
  gameover();
}

void WTiger::gameover() {
  // Holds a reference to the window until the function returns, in case something called below
  // releases the last other one.
  Ref<VControl> keep(this);
  settleWinnings();
  // From here on startLu() drops further results and btnCallBack() may make controls touchable
  // again.
  m_bWaiting = false;
  m_nGameOverTime = TimeManager::singleton()->CurrentTime();
  m_bControlsFreed = false;
  m_pBack->setCanTouch(false);
  // The qualified call picks VControl's own setVisible() and bypasses any override in the window's
  // class. The same form is used for the other controls below.
  m_pHelp->VControl::setVisible(false);
  m_pPaiHang->VControl::setVisible(false);
  if (m_nWinType < 1) {
    showLossDisplay();
  } else {
    showWinDisplay();
  }
}

void WTiger::showLossDisplay() {
  playSound("Tiger/lost");
  m_pImgLost->VControl::setVisible(true);
  hideWinOverlay();
}

void WTiger::showWinDisplay() {
  playSound("Tiger/win");
  m_pImgLost->VControl::setVisible(false);
  m_pWinOverlay->VControl::setVisible(true);
  m_pWinBack->VControl::setVisible(true);
  if (m_pAniWin) {
    m_pAniWin->setVisible(true);
    layoutanim::playFirst(m_pAniWin.get());
  }
  m_pLbWinNum->VControl::setVisible(true);
  // Shows m_nWinGold alone, although settleWinnings() has also added the extra gold.
  m_pLbWinNum->setCaption(checkedFormatOf("x%d", m_nWinGold).value_or(""));
  platform::Sprite* title = casino::winTypeTitle(m_pWinTypes, m_nWinType);
  m_pImgWinType->setSprite(title);
  // A win type without a title gives a null sprite; the image is then hidden instead of showing an
  // earlier title.
  m_pImgWinType->VControl::setVisible(title != nullptr);
  for (const Ref<platform::Node>& child : m_pWinInfo->getChildren()) {
    // The share button keeps its size; every other child of the win panel pulses.
    if (child.get() != m_pBtnShare.get()) {
      pulse(child.get());
    }
  }
  if (VControl::AllowNavigate) {
    m_pWinBack->setFocus();
    if (m_pBtnShare) {
      m_pBtnShare->VControl::setVisible(false);
      m_pBtnShare->setEnabled(false);
    }
  }
}

// --- betting -----------------------------------------------------------------------

void WTiger::onBtnBetClicked(VControl* sender, Point) {
  if (sender == nullptr || sender->getTag() < 0 || sender->getTag() >= kChips) {
    return;
  }
  int chip = sender->getTag();
  // Computed in 64 bits so that the comparison with the limit cannot overflow.
  long long stake = static_cast<long long>(m_nBet) + kChipValue[chip];
  int gold = casino::myGold();
  if (stake > m_nMaxBet) {
    // A chip that would pass the limit fills the bet up to it: with a limit of 200000, a bet of
    // 50000 plus the 500000 chip becomes 200000. Only the next click brings the message. The gold
    // is not checked on this path; refuseStart() does that later.
    if (m_nBet < m_nMaxBet) {
      m_nBet = m_nMaxBet;
    } else {
      showMessage(checkedFormatOf(kOverMaxFormat, m_nMaxBet).value_or(""));
    }
  } else if (gold < stake) {
    offerTopUp(kPoorTitle, kPoorText);
  } else if (gold - stake > kGoldFloor) {
    acceptChip(chip);
  } else {
    offerTopUp(kFloorTitle, kFloorText);
  }
  // Runs after a refusal too, so the labels always match m_nBet, including a bet just raised to
  // the limit.
  showBetAndShare();
}

void WTiger::acceptChip(int chip) {
  playSound("Tiger/bet");
  m_nBet += kChipValue[chip];
  for (int i : {chip, chip + kChips}) {
    VImage* light = m_pImgHighLight[i].get();
    // A finished flash leaves its light transparent and enlarged, and a quick second click
    // interrupts one halfway, so action, scale and opacity are all reset first.
    light->stopAllActions();
    light->setScale(1.0f);
    light->setOpacity(255);
    auto* flash = platform::Spawn::create(
        {platform::FadeOut::create(kFlashSeconds), platform::ScaleTo::create(kFlashSeconds, kFlashScale)});
    if (i == chip) {
      light->VControl::setVisible(true);
      light->runAction(flash);
    } else {
      // The second light stays hidden for 0.1 seconds and then flashes, trailing the first.
      light->VControl::setVisible(false);
      light->runAction(
          platform::Sequence::create({platform::DelayTime::create(kFlashDelay), platform::Show::create(), flash}));
    }
  }
  if (m_pAniStart) {
    m_pAniStart->setVisible(true);
    layoutanim::playFirst(m_pAniStart.get());
  }
}

void WTiger::showBetAndShare() {
  m_pLbBetGold->setIntCaption(m_nBet);
  computeShare();
  m_pLbCurGetJCBL->setCaption(checkedFormatOf("%.0f", static_cast<double>(m_fPoolShare)).value_or(""));
}

void WTiger::computeShare() {
  for (int i = 0; i < SlotHand::kWinTypes; ++i) {
    // The comparison is strict, so a bet equal to a bound falls into the next range. With
    // thresholds 1, 5 and 50 the bounds are 10000, 50000 and 500000: a bet of 20000 takes the
    // second share, a bet of 50000 the third.
    if (m_adThreshold[i] * kTenThousand > static_cast<double>(m_nBet)) {
      m_fPoolShare = static_cast<float>(m_adShare[i] * kPercent);
      return;
    }
  }
}

void WTiger::onBtnResetClicked(VControl*, Point) {
  m_nBet = 0;
  m_pLbBetGold->setIntCaption(0);
  m_pLbCurGetJCBL->setCaption("0");
  if (m_pAniStart) {
    m_pAniStart->stop();
    m_pAniStart->setVisible(false);
  }
  playSound("BlackJack/stand");
}

// --- starting ------------------------------------------------------------------------

void WTiger::onBtnStartClicked(VControl*, Point) {
  m_pImgHintBet->VControl::setVisible(false);
  if (m_pAniStart) {
    m_pAniStart->stop();
    m_pAniStart->setVisible(false);
  }
  if (refuseStart()) {
    return;
  }
  // Set before the request goes out, because startLu() drops any result that finds this flag
  // clear.
  m_bWaiting = true;
  // Keeps the bet fixed at the amount sent and stops a second click from requesting another spin.
  lockControls();
  casino::sendTigerSpin(Packets::CSTigerCall::kPlaceLobby, m_nBet);
  m_nRequestTime = TimeManager::singleton()->CurrentTime();
}

bool WTiger::refuseStart() {
  // The gold is read afresh, as it may have changed since the chips were laid.
  int gold = casino::myGold();
  if (m_nBet < m_nMinBet) {
    // An empty bet only brings up the hint image; a bet that is merely too small gets a message
    // naming the minimum.
    if (m_nBet == 0) {
      m_pImgHintBet->VControl::setVisible(true);
    } else {
      showMessage(checkedFormatOf(kBelowMinFormat, m_nMinBet).value_or(""));
    }
    return true;
  }
  if (m_nBet > m_nMaxBet) {
    showMessage(checkedFormatOf(kOverMaxFormat, m_nMaxBet).value_or(""));
    return true;
  }
  if (gold < m_nBet) {
    offerTopUp(kPoorTitle, kPoorText);
    return true;
  }
  // Exactly the floor is enough here: 300000 gold with a bet of 200000 may start, with 200001 it
  // may not.
  if (static_cast<long long>(gold) - m_nBet < kGoldFloor) {
    offerTopUp(kFloorTitle, kFloorText);
    return true;
  }
  return false;
}

void WTiger::lockControls() {
  m_bControlsFreed = true;
  m_pBtnStart->setCanTouch(false);
  for (auto& chip : m_pBtnBet) {
    chip->setEnabled(false);
  }
  m_pBtnReset->setEnabled(false);
  // The previous spin's result, loss or win, disappears as soon as the next one is requested.
  m_pImgLost->VControl::setVisible(false);
  hideWinOverlay();
}

void WTiger::offerTopUp(const std::string& title, const std::string& message) {
  casino::offerTopUp(kQuickPayPoint, 0, title, message);
}
