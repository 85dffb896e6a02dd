// The blackjack window: its controls, layout, opening, betting, close
// paths and the result display. The dealing is in WBlackJackDeal.cpp.
#include "Lobby/casino/WBlackJack.h"

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/protocol/MiniGameMessages.h"
#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/text/NumberFormat.h"
#include "ClientCore/time/TimeManager.h"
#include "Lobby/casino/CasinoParts.h"
#include "Lobby/casino/TigerPKCardSprite.h"
#include "Lobby/casino/WMiniGameWnd.h"
#include "Lobby/hall/LayoutAnimation.h"
#include "Platform/actions/CallFunc.h"
#include "Platform/actions/KeyframeAnimation.h"
#include "Platform/actions/Sequence.h"
#include "Platform/actions/TransformActions.h"
#include "Platform/actions/VisibilityActions.h"
#include "ShopRewards/share/Share.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;
using platform::Ref;

namespace {

// The result panels lie above the table, the blackjack marks above the panels, and the help above
// both.
enum Depth : int { kPanelDepth = 1, kMarkDepth = 2, kHelpDepth = 3 };

constexpr float kHintBlinkSeconds = 10;
constexpr int kHintBlinks = 10;
constexpr float kMarkWaitSeconds = 0.5f;
constexpr float kMarkBlinkSeconds = 2;
constexpr int kMarkBlinks = 3;
constexpr float kPulseSeconds = 0.2f;
constexpr float kPulseScale = 1.5f;

constexpr const char* kOverMaxFormat = "最大押注为%d，你的押注已经超过最大押注。";
constexpr const char* kPoorTitle = "您当前手气不足,不能进行押注。";
constexpr const char* kPoorText = "您当前手气不足,不能进行押注，请充值。";
// These texts spell out 100000, while onBtnBetClick compares with kGoldFloor; a change to either
// has to be made to both.
constexpr const char* kFloorTitle = "本次游戏后你账户剩余手气少于100000，不能开始游戏。";
constexpr const char* kFloorText = "本次游戏后你账户剩余手气少于100000，不能开始游戏，请充值。";

void pulse(platform::Node* node) {
  // A pulse still under way is dropped so that two do not work on the scale at once. Whatever
  // scale it was cut off at, the new one ends at 1.
  node->stopAllActions();
  node->runAction(platform::Sequence::create(
      {platform::ScaleTo::create(kPulseSeconds, kPulseScale), platform::ScaleTo::create(kPulseSeconds, 1.0f)}));
}

}  // namespace

WBlackJack* WBlackJack::create() { return platform::createAutoreleased<WBlackJack>(); }

WBlackJack::WBlackJack() = default;

WBlackJack::~WBlackJack() = default;

bool WBlackJack::init() {
  if (!VPopupWnd::init()) {
    return false;
  }
  TigerPKCardSprite::loadResource(UIConfig::sharedDict(), TigerPKCardSprite::kSection);
  // readFromPlist uses the controls without null checks, so they are built before any layout is
  // read.
  buildControls();
  setLayoutName(kNavigateLayout);
  casino::readBoxSection(this, kSection, "WBlackJack");
  // The VControl:: call hides this window alone; the class's own setVisible would also hide the
  // mini-game container and clear the flying cards.
  VControl::setVisible(false);
  return true;
}

void WBlackJack::buildControls() {
  m_pBack = VWindow::create();
  addChild(m_pBack.get());
  m_pBtnClose = casino::addButton(m_pBack.get(), VButton::create(this, &WBlackJack::onBtnCloseClick));
  m_pBtnHelp = casino::addButton(m_pBack.get(), VButton::create(this, &WBlackJack::onBtnHelpClick));
  m_pBtnStart = casino::addButton(m_pBack.get(), VButton::create(this, &WBlackJack::onBtnStartClick));
  for (int i = 0; i < kChips; ++i) {
    m_pBtnBet[i] = casino::addButton(m_pBack.get(), VButton::create(this, &WBlackJack::onBtnBetClick));
    m_pBtnBet[i]->setTag(i);
  }
  m_pBtnHit = casino::addButton(m_pBack.get(), VButton::create(this, &WBlackJack::onBtnHitClick));
  m_pBtnStand = casino::addButton(m_pBack.get(), VButton::create(this, &WBlackJack::onBtnStandClick));
  m_pImgHintBet = casino::addImage(m_pBack.get());
  m_pBetBack = VWindow::create();
  m_pBack->addChild(m_pBetBack.get());
  m_pLbBetGold = casino::addLabel(m_pBetBack.get());
  m_pPointBackMyself = VWindow::create();
  m_pBack->addChild(m_pPointBackMyself.get());
  m_pLbPointMyself = casino::addLabel(m_pPointBackMyself.get());
  m_pPointBackJQ = VWindow::create();
  m_pBack->addChild(m_pPointBackJQ.get());
  m_pLbPointJQ = casino::addLabel(m_pPointBackJQ.get());
  m_pWinBack = VWindow::create();
  addChild(m_pWinBack.get(), kPanelDepth);
  m_pWinBack->setOnTouches(this, nullptr, nullptr, &WBlackJack::onBackTouchEnd);
  m_pImgWinGold = casino::addImage(m_pWinBack.get());
  m_pLbWinGold = casino::addLabel(m_pWinBack.get());
  // With sharing closed m_pBtnShare stays null, so each later use has to check it first.
  if (!UIConfig::closeShare) {
    m_pBtnShare = casino::addButton(m_pWinBack.get(), VButton::create(this, &WBlackJack::onBtnShareClick));
  }
  m_pLost = VWindow::create();
  addChild(m_pLost.get(), kPanelDepth);
  m_pTie = VWindow::create();
  addChild(m_pTie.get(), kPanelDepth);
  m_pImgBlackJackMyself = casino::addImage(this, kMarkDepth);
  m_pImgBlackJackJQ = casino::addImage(this, kMarkDepth);
  m_pHelp = VWindow::create();
  addChild(m_pHelp.get(), kHelpDepth);
  m_pHelp->setCanTouch(false);
  setOnTouches(this, nullptr, nullptr, &WBlackJack::onBackTouchEnd);
}

void WBlackJack::readFromPlist(platform::Dictionary* dict, const char* key) {
  VPopupWnd::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  // Without the section the controls stay as built and readPoints is not reached, so the bet limit
  // and the card positions keep their earlier values.
  if (section == nullptr) {
    return;
  }
  m_pBack->readFromPlist(section, "wBack");
  m_pBtnClose->readFromPlist(section, "btnClose");
  m_pBtnHelp->readFromPlist(section, "btnHelp");
  m_pBtnStart->readFromPlist(section, "btnStart");
  for (int i = 0; i < kChips; ++i) {
    m_pBtnBet[i]->readFromPlist(section, casino::indexedKey("btnBet%d", i).c_str());
  }
  m_pBtnHit->readFromPlist(section, "btnHit");
  m_pBtnStand->readFromPlist(section, "btnStand");
  m_pImgHintBet->readFromPlist(section, "imgHintBet");
  m_pBetBack->readFromPlist(section, "wBetBack");
  m_pLbBetGold->readFromPlist(section, "lbBetGold");
  m_pPointBackMyself->readFromPlist(section, "wPointBackMyself");
  m_pLbPointMyself->readFromPlist(section, "lbPointMyself");
  m_pPointBackJQ->readFromPlist(section, "wPointBackJQ");
  m_pLbPointJQ->readFromPlist(section, "lbPointJQ");
  for (VLabelTTF* points : {m_pLbPointMyself.get(), m_pLbPointJQ.get()}) {
    points->setPosition(Point{points->getPositionX(), points->getPositionY() + kPointLabelRaise});
  }
  m_pHelp->readFromPlist(section, "wHelp");
  m_pWinBack->readFromPlist(section, "wWinBack");
  m_pImgWinGold->readFromPlist(section, "imgWinGold");
  m_pLbWinGold->readFromPlist(section, "lbWinGold");
  if (m_pBtnShare) {
    m_pBtnShare->readFromPlist(section, "btnShare");
  }
  // The animation is optional, so later uses check it for null. Depth -1 puts it behind the
  // panel's children of depth 0.
  m_pAniWin = layoutanim::create(section->dictionary("aniWin"));
  if (m_pAniWin) {
    m_pWinBack->addChild(m_pAniWin.get(), -1);
  }
  m_pLost->readFromPlist(section, "wLost");
  m_pTie->readFromPlist(section, "wTie");
  m_pImgBlackJackMyself->readFromPlist(section, "imgBlackJackMyself");
  m_pImgBlackJackJQ->readFromPlist(section, "imgBlackJackJQ");
  readPoints(section);
}

void WBlackJack::readPoints(platform::Dictionary* section) {
  m_nMaxBet = static_cast<int>(section->integer("maxBetGold"));
  m_ccpDeal = section->point("ccpDeal").value_or(Point{});
  m_ccpCardStartMyself = section->point("ccpCardStartMyself").value_or(Point{});
  m_ccpCardStartJQ = section->point("ccpCardStartJQ").value_or(Point{});
  m_sCardBack = section->string("cardBack");
  double scale = section->real("cardBackScale", kDefaultCardBackScale);
  // A scale of 0 or below would make the card backs vanish or flip, so it is replaced by the
  // default too.
  m_fCardBackScale = scale > 0 ? static_cast<float>(scale) : kDefaultCardBackScale;
}

// --- opening and visibility ------------------------------------------------------------

void WBlackJack::show() {
  // Puts the window back to the state before a bet, whatever the last round left behind. Start is
  // shown but stays disabled until a chip makes the bet positive.
  setVisible(true);
  m_bGameRunning = false;
  m_bGameOver = false;
  m_bResultPending = false;
  m_pBtnStart->VControl::setVisible(true);
  m_pBtnStart->setEnabled(false);
  for (auto& chip : m_pBtnBet) {
    chip->VControl::setVisible(true);
    chip->setEnabled(true);
  }
  hidePlayControls();
  m_pHelp->VControl::setVisible(false);
  m_pWinBack->VControl::setVisible(false);
  if (m_pAniWin) {
    m_pAniWin->stop();
    m_pAniWin->setVisible(false);
  }
  m_pImgBlackJackMyself->VControl::setVisible(false);
  m_pImgBlackJackJQ->VControl::setVisible(false);
  betAgain();
  clearPlacedCards();
  m_pImgHintBet->stopAllActions();
  m_pImgHintBet->VControl::setVisible(true);
  m_pImgHintBet->runAction(platform::Blink::create(kHintBlinkSeconds, kHintBlinks));
}

// Takes down the loss and tie panels too, but not the win panel, which outlives endGame until a
// touch on it, the close button, show or gameover hides it.
void WBlackJack::hidePlayControls() {
  m_pBtnHit->VControl::setVisible(false);
  m_pBtnStand->VControl::setVisible(false);
  m_pPointBackMyself->VControl::setVisible(false);
  m_pPointBackJQ->VControl::setVisible(false);
  m_pLost->VControl::setVisible(false);
  m_pTie->VControl::setVisible(false);
}

// The window lives inside the mini-game container, which is the pop-up the
// control layer orders; the container follows the window.
void WBlackJack::setVisible(bool visible) {
  // Holds this window alive to the end of the method, should hiding the container release it.
  Ref<VControl> keep(this);
  VWindow::setVisible(visible);
  CommonLayout* layout = CommonLayout::singleton();
  if (layout != nullptr && layout->m_pMiniGameWnd) {
    layout->m_pMiniGameWnd->setVisible(visible);
  }
  clearFlyingCards();
  if (visible && VControl::AllowNavigate) {
    registeControls(currentSceneControlLayer());
  }
}

void WBlackJack::registeControls(VUIManager* layer) {
  if (layer == nullptr) {
    return;
  }
  layer->RegisterControl("WBlackJackCancel", m_pBtnClose.get());
  layer->RegisterControl("btnBlackJackStart", m_pBtnStart.get());
  layer->RegisterControl("btnBlackJackHelp", m_pBtnHelp.get());
  // The chips are named one by one, so a change of kChips has to be followed here.
  layer->RegisterControl("btnBlackJackBet0", m_pBtnBet[0].get());
  layer->RegisterControl("btnBlackJackBet1", m_pBtnBet[1].get());
  layer->RegisterControl("btnBlackJackBet2", m_pBtnBet[2].get());
  layer->RegisterControl("btnBlackJackHit", m_pBtnHit.get());
  layer->RegisterControl("btnBlackJackStand", m_pBtnStand.get());
  layer->useLayout(kNavigateLayout);
}

// --- betting --------------------------------------------------------------------------

void WBlackJack::onBtnBetClick(VControl* sender, Point) {
  if (sender == nullptr || sender->getTag() < 0 || sender->getTag() >= kChips) {
    return;
  }
  // Added as long long, so that a large bet plus a chip cannot overflow before it is compared with
  // the limit.
  long long stake = static_cast<long long>(m_nBet) + kChipValue[sender->getTag()];
  int gold = casino::myGold();
  if (stake > m_nMaxBet) {
    // A chip that would pass the limit tops the bet up to it: with a limit of 1000, a bet of 900
    // and a chip of 500, the bet becomes 1000. The message comes at the next chip, when the bet is
    // already at the limit.
    if (m_nBet < m_nMaxBet) {
      m_nBet = m_nMaxBet;
    } else if (CommonLayout* layout = CommonLayout::singleton(); layout != nullptr && layout->m_pMsgBox) {
      layout->m_pMsgBox->showMsg(checkedFormatOf(kOverMaxFormat, m_nMaxBet).value_or("").c_str(), true, false);
    }
  } else if (gold < stake) {
    offerTopUp(kPoorTitle, kPoorText);
    betAgain();
  } else if (gold - stake > kGoldFloor) {
    m_nBet = static_cast<int>(stake);
  } else {
    // Reached also when exactly kGoldFloor would be left, as the test above is strict. betAgain
    // then drops the whole bet, not just the last chip.
    offerTopUp(kFloorTitle, kFloorText);
    betAgain();
  }
  if (m_nBet > 0) {
    m_pBtnStart->setEnabled(true);
    m_pLbBetGold->setIntCaption(m_nBet);
    m_pImgHintBet->stopAllActions();
    m_pImgHintBet->VControl::setVisible(false);
  }
}

void WBlackJack::betAgain() {
  m_nBet = 0;
  m_pLbBetGold->setIntCaption(0);
  m_pBtnStart->setEnabled(false);
}

void WBlackJack::onBtnStartClick(VControl*, Point) {
  Packets::CSBlackJackFirstCard request;
  // The stake is read from the caption, not from m_nBet. endGame zeroes m_nBet but leaves the
  // caption and Start as they are, so pressing Start again sends the last stake, while a chip
  // counts from zero.
  request.m_nBet = strToInt(m_pLbBetGold->getCaption().c_str());
  NetManager::SendPacket(&request);
  // With Start and the chips hidden, no second request or other stake can be entered while the
  // round runs; endGame or show brings them back.
  m_pBtnStart->VControl::setVisible(false);
  for (auto& chip : m_pBtnBet) {
    chip->VControl::setVisible(false);
  }
  playSound("BlackJack/start");
}

void WBlackJack::offerTopUp(const std::string& title, const std::string& message) {
  casino::offerTopUp(kQuickPayPoint, 0, title, message);
}

void WBlackJack::playSound(const char* name) { casino::playSound(name); }

// --- the result -------------------------------------------------------------------------

void WBlackJack::gameover(const Packets::SCBlackJackGameOver* message) {
  if (message == nullptr) {
    return;
  }
  // The result and its time are only recorded here; visit shows it later and ends the round by the
  // clock. m_bResultPending makes showResult run once.
  m_bGameOver = true;
  m_bResultPending = true;
  m_bResultShown = false;
  m_nResultTime = TimeManager::singleton()->CurrentTime();
  m_btResult = message->m_btResult;
  // m_nWinGold changes on a win alone; after a loss or tie it keeps an older amount, on a panel
  // that stays hidden.
  if (m_btResult == kResultWin) {
    m_nWinGold = message->m_nWin;
  }
  m_pLbWinGold->setCaption(checkedFormatOf("x%d", m_nWinGold).value_or(""));
  m_pBtnHit->VControl::setVisible(false);
  m_pBtnStand->VControl::setVisible(false);
  m_pWinBack->VControl::setVisible(false);
  if (m_pAniWin) {
    m_pAniWin->stop();
    m_pAniWin->setVisible(false);
  }
  m_pLost->VControl::setVisible(false);
  m_pTie->VControl::setVisible(false);
  m_pHelp->VControl::setVisible(false);
  // A blackjack mark puts the result off by kBlackJackWaitMs, which leaves time for the marks:
  // they wait 0.5 seconds and then blink for 2.
  m_nExtraWait = message->m_btMarker != kMarkNone ? kBlackJackWaitMs : 0;
  if (message->m_btMarker != kMarkNone) {
    playSound("BlackJack/BlackJack");
    blinkMarks(message->m_btMarker);
  }
}

void WBlackJack::blinkMarks(std::uint8_t mark) {
  bool mine = mark == kMarkBoth || mark == kMarkMine;
  bool dealer = mark == kMarkBoth || mark == kMarkDealer;
  for (auto [image, blinks] :
       {std::pair{m_pImgBlackJackMyself.get(), mine}, std::pair{m_pImgBlackJackJQ.get(), dealer}}) {
    if (!blinks) {
      continue;
    }
    image->stopAllActions();
    image->VControl::setVisible(true);
    image->runAction(platform::Sequence::create(
        {platform::DelayTime::create(kMarkWaitSeconds), platform::Blink::create(kMarkBlinkSeconds, kMarkBlinks)}));
  }
}

void WBlackJack::visit() {
  if (!isVisible()) {
    return;
  }
  Ref<VControl> keep(this);
  if (m_bGameOver) {
    unsigned now = TimeManager::singleton()->CurrentTime();
    // Unsigned subtraction stays right when the clock wraps: with 32 bits, a result at 4294967000
    // seen at 200 is 496 ms old.
    unsigned since = now - m_nResultTime;
    // The time since the result falls into three spans: the extra wait and delay, with nothing new
    // shown; the result, longer for a win; then endGame. If no frame falls into the middle span,
    // the round ends without the result being shown.
    unsigned shownUntil =
        m_nExtraWait + kResultDelayMs + kResultShownMs + (m_btResult == kResultWin ? kWinShownExtraMs : 0);
    if (since <= m_nExtraWait + kResultDelayMs) {
      // The cards and the blackjack marks have the stage a while longer.
    } else if (since < shownUntil) {
      if (m_bResultPending) {
        showResult();
      }
      if (m_btResult == kResultWin) {
        // The amount counts up in proportion to the time. The product is taken as long long
        // because it can pass int: 1000 ms times a win of 3000000 is 3000000000.
        unsigned counted = now - m_nWinShownAt;
        long long shown =
            counted >= kCountUpMs ? m_nWinGold : static_cast<long long>(counted) * m_nWinGold / kCountUpMs;
        m_pLbWinGold->setCaption(checkedFormatOf("x%d", static_cast<int>(shown)).value_or(""));
      }
    } else {
      endGame();
    }
  }
  VPopupWnd::visit();
}

void WBlackJack::showResult() {
  m_bResultPending = false;
  m_bResultShown = true;
  // The actions are stopped before the marks are hidden, or a blink still running could make a
  // mark visible again.
  m_pImgBlackJackMyself->stopAllActions();
  m_pImgBlackJackJQ->stopAllActions();
  m_pImgBlackJackMyself->VControl::setVisible(false);
  m_pImgBlackJackJQ->VControl::setVisible(false);
  // A result other than win, loss or tie shows no panel, yet visit still ends the round on time.
  if (m_btResult == kResultWin) {
    m_pWinBack->VControl::setVisible(true);
    if (m_pAniWin) {
      m_pAniWin->setVisible(true);
      layoutanim::playFirst(m_pAniWin.get());
    }
    pulse(m_pImgWinGold.get());
    pulse(m_pLbWinGold.get());
    playSound("Tiger/win");
    // visit counts the amount up from this time, so it has to be set anew for each win; a time
    // left from an earlier win would show the full amount at once.
    m_nWinShownAt = TimeManager::singleton()->CurrentTime();
    if (VControl::AllowNavigate && m_pBtnShare) {
      m_pBtnShare->VControl::setVisible(false);
      m_pBtnShare->setEnabled(false);
    }
  } else if (m_btResult == kResultLoss) {
    m_pLost->VControl::setVisible(true);
    playSound("Tiger/lost");
  } else if (m_btResult == kResultTie) {
    m_pTie->VControl::setVisible(true);
    playSound("BlackJack/tie");
  }
}

void WBlackJack::endGame() {
  // Clearing m_bGameOver stops the timing in visit, so a call from elsewhere ends the result
  // early, as a touch on the win panel does.
  m_bGameOver = false;
  m_bGameRunning = false;
  m_bResultPending = false;
  m_pBtnStart->VControl::setVisible(true);
  for (auto& chip : m_pBtnBet) {
    chip->VControl::setVisible(true);
  }
  if (VControl::AllowNavigate) {
    m_pBtnBet[0]->setFocus();
  }
  hidePlayControls();
  clearPlacedCards();
  m_nBet = 0;
}

// --- touches and buttons -------------------------------------------------------------------

void WBlackJack::onBackTouchEnd(VControl* sender, Point) {
  if (sender == m_pWinBack.get()) {
    endGame();
    m_pWinBack->VControl::setVisible(false);
    return;
  }
  // Undoes onBtnHelpClick, which shuts the table off from touches while the help is up.
  m_pBack->setCanTouch(true);
  m_pHelp->VControl::setVisible(false);
}

void WBlackJack::onBtnHelpClick(VControl*, Point) {
  m_pHelp->VControl::setVisible(true);
  m_pBack->setCanTouch(false);
}

void WBlackJack::onBtnCloseClick(VControl*, Point) {
  Ref<VControl> keep(this);
  // Each press takes away one thing: the win panel, else the help, else the window. While a round
  // runs with neither panel showing, a press does nothing. Hiding the win panel does not end the
  // round; visit does that on time.
  if (m_pWinBack->isVisible()) {
    m_pWinBack->VControl::setVisible(false);
  } else if (m_pHelp->isVisible()) {
    m_pHelp->VControl::setVisible(false);
  } else if (!m_bGameRunning) {
    setVisible(false);
  }
}

// The handler does not use its sender, so null will do, and both ways of closing keep the same
// order.
void WBlackJack::onClose() { onBtnCloseClick(nullptr, {}); }

void WBlackJack::onBtnShareClick(VControl*, Point) {
  Share::singleton()->setSharePoint(kSharePoint);
  Share::singleton()->showChooseChannel();
}
