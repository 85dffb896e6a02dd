// The lobby's slot game window: its controls, layout, opening, drawing and
// close paths. The betting rules and the server's answers are in
// WTigerPlay.cpp.
#include "Lobby/casino/WTiger.h"

#include <cmath>
#include <string>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/protocol/MiniGameMessages.h"
#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/text/NumberFormat.h"
#include "ClientCore/time/TimeManager.h"
#include "Lobby/casino/CasinoParts.h"
#include "Lobby/casino/TigerPKCardSprite.h"
#include "Lobby/casino/WMiniGameWnd.h"
#include "Lobby/hall/LayoutAnimation.h"
#include "Platform/actions/CallFunc.h"
#include "Platform/actions/ColorActions.h"
#include "Platform/actions/KeyframeAnimation.h"
#include "Platform/actions/Repeat.h"
#include "Platform/actions/Sequence.h"
#include "Platform/actions/TransformActions.h"
#include "Platform/actions/VisibilityActions.h"
#include "Platform/render/DrawContext.h"
#include "ShopRewards/share/Share.h"
#include "VKControls/base/VBaseSprite.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;
using platform::Ref;

namespace {

constexpr int kSharePoint = 6;
constexpr float kTopLightStep = 0.2f;
constexpr float kPoolBlinkSlow = 0.5f;
constexpr float kPoolBlinkFast = 0.3f;
constexpr std::uint8_t kLightOpacity = 100;
constexpr float kTurnedLight = 180;
constexpr const char* kPoolHelpText = "彩池说明:根据押注金额确定分享彩池比例,彩池闪烁时更容易出现特奖。";

enum Depth : int { kBackDepth = -1, kShadeDepth = 1, kWinDepth = 2, kLostDepth = 3, kListDepth = 4, kHelpDepth = 5 };

}  // namespace

WTiger* WTiger::create() { return platform::createAutoreleased<WTiger>(); }

WTiger::WTiger() = default;

WTiger::~WTiger() { cancelGameOver(); }

bool WTiger::init() {
  if (!VPopupWnd::init()) {
    return false;
  }
  TigerPKCardSprite::loadResource(UIConfig::sharedDict(), TigerPKCardSprite::kSection);
  buildControls();
  setLayoutName(kNavigateLayout);
  casino::readBoxSection(this, kSection, "WTiger");
  VControl::setVisible(false);
  return true;
}

void WTiger::buildControls() {
  buildBack();
  buildOverlays();
  setOnTouches(this, nullptr, nullptr, &WTiger::onBackTouchEnd);
}

void WTiger::buildBack() {
  m_pBack = VWindow::create();
  addChild(m_pBack.get(), kBackDepth);
  for (auto& light : m_pImgTopLight) {
    light = casino::addImage(m_pBack.get());
  }
  m_pBtnClose = casino::addButton(m_pBack.get(), VButton::create(this, &WTiger::onBtnCloseClicked));
  m_pBtnStart = casino::addButton(m_pBack.get(), VButton::create(this, &WTiger::onBtnStartClicked));
  m_pBtnHelp = casino::addButton(m_pBack.get(), VButton::create(this, &WTiger::onBtnHelpClicked));
  m_pBtnPaiHang = casino::addButton(m_pBack.get(), VButton::create(this, &WTiger::onBtnPaiHangClicked));
  m_pBtnReset = casino::addButton(m_pBack.get(), VButton::create(this, &WTiger::onBtnResetClicked));
  for (int i = 0; i < kChips; ++i) {
    m_pBtnBet[i] = casino::addButton(m_pBack.get(), VButton::create(this, &WTiger::onBtnBetClicked));
    m_pBtnBet[i]->setTag(i);
  }
  for (auto& highlight : m_pImgHighLight) {
    highlight = casino::addImage(m_pBack.get());
    highlight->setBlendFunc(VImage::kBlendOne, VImage::kBlendOne);
    highlight->VControl::setVisible(false);
    highlight->setCanTouch(false);
  }
  m_pImgHintBet = casino::addImage(m_pBack.get());
  m_pLbBetGold = casino::addLabel(m_pBack.get());
  m_pLbCurGetJCBL = casino::addLabel(m_pBack.get());
  m_pLotteryPool = VWindow::create();
  m_pBack->addChild(m_pLotteryPool.get());
  for (auto& light : m_pImgPoolLight) {
    light = casino::addImage(m_pLotteryPool.get());
  }
  m_pLbLotteryPoolGold = casino::addLabel(m_pLotteryPool.get());
  m_pZJStepRate = VWindow::create();
  m_pBack->addChild(m_pZJStepRate.get());
  for (auto& rate : m_pLbZJStep) {
    rate = casino::addLabel(m_pZJStepRate.get());
  }
}

void WTiger::buildOverlays() {
  m_pImgShade = casino::addImage(this, kShadeDepth);
  m_pImgShade->setCanTouch(false);
  m_pWinOverlay = VWindow::create();
  addChild(m_pWinOverlay.get(), kWinDepth);
  m_pWinBack = VWindow::create();
  m_pWinOverlay->addChild(m_pWinBack.get());
  m_pWinBack->setOnTouches(this, nullptr, nullptr, &WTiger::onBackTouchEnd);
  m_pWinInfo = VWindow::create();
  m_pWinOverlay->addChild(m_pWinInfo.get(), 1);
  m_pImgWinGold = casino::addImage(m_pWinInfo.get());
  m_pLbWinNum = casino::addLabel(m_pWinInfo.get());
  m_pImgWinType = casino::addImage(m_pWinInfo.get());
  if (!UIConfig::closeShare) {
    m_pBtnShare = casino::addButton(m_pWinInfo.get(), VButton::create(this, &WTiger::onBtnShareClick));
  }
  m_pImgLost = casino::addImage(this, kLostDepth);
  m_pPaiHang = VWindow::create();
  addChild(m_pPaiHang.get(), kListDepth);
  m_pPaiHangBack = VWindow::create();
  m_pPaiHang->addChild(m_pPaiHangBack.get());
  m_pLvPaiHang = VListView::create();
  m_pPaiHangBack->addChild(m_pLvPaiHang.get());
  m_pHelp = VWindow::create();
  addChild(m_pHelp.get(), kHelpDepth);
  m_pHelp->setCanTouch(false);
  m_pHelpBack = VWindow::create();
  m_pHelp->addChild(m_pHelpBack.get());
  m_pLbHelpHint0 = casino::addLabel(m_pHelpBack.get());
  m_pLbHelpHint1 = casino::addLabel(m_pHelpBack.get());
  m_pImgWaiting = VImage::create();
}

void WTiger::readFromPlist(platform::Dictionary* dict, const char* key) {
  VPopupWnd::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  readControls(section);
  readOverlays(section);
  readReelLayout(section);
  readAnimations(section);
  readHighlights(section);
  cutWinTypes(section->string("winType"));
}

void WTiger::readControls(platform::Dictionary* section) {
  m_pBack->readFromPlist(section, "wBack");
  for (int i = 0; i < kTopLights; ++i) {
    m_pImgTopLight[i]->readFromPlist(section, casino::indexedKey("imgTopLight%d", i).c_str());
    if (i >= kTopLights / 2) {
      m_pImgTopLight[i]->setRotation(kTurnedLight);
    }
  }
  m_pBtnClose->readFromPlist(section, "btnClose");
  m_pBtnStart->readFromPlist(section, "btnStart");
  m_pBtnHelp->readFromPlist(section, "btnHelp");
  m_pBtnPaiHang->readFromPlist(section, "btnPaiHang");
  m_pBtnReset->readFromPlist(section, "btnReset");
  for (int i = 0; i < kChips; ++i) {
    m_pBtnBet[i]->readFromPlist(section, casino::indexedKey("btnBet%d", i).c_str());
  }
  m_pImgHintBet->readFromPlist(section, "imgHintBet");
  m_pLbBetGold->readFromPlist(section, "lbBetGold");
  m_pLbCurGetJCBL->readFromPlist(section, "lbCurGetJCBL");
  m_pLotteryPool->readFromPlist(section, "wLotteryPool");
  m_pImgPoolLight[0]->readFromPlist(section, "imgLotteryPoolLight0");
  m_pImgPoolLight[1]->readFromPlist(section, "imgLotteryPoolLight1");
  m_pLbLotteryPoolGold->readFromPlist(section, "lbLotteryPoolGold");
  platform::Dictionary* rates = section->dictionary("ZJStep");
  m_pZJStepRate->readFromPlist(rates, "wZJStepRate");
  for (int i = 0; i < SlotHand::kWinTypes; ++i) {
    m_pLbZJStep[i]->readFromPlist(rates, casino::indexedKey("ZJStep%d", i).c_str());
  }
}

// The win overlay, the shade, the loss image and the two side windows are
// laid out relative to the back window and drawn above the reels, so they
// sit on the window itself, moved by the back window's position.
void WTiger::readOverlays(platform::Dictionary* section) {
  Point back = m_pBack->getPosition();
  m_pWinBack->readFromPlist(section, "wWinBack");
  m_pWinInfo->readFromPlist(section, "wWinInfo");
  m_pImgWinGold->readFromPlist(section, "imgWinGold");
  m_pLbWinNum->readFromPlist(section, "lbWinNum");
  m_pImgWinType->readFromPlist(section, "imgWinType");
  if (m_pBtnShare) {
    m_pBtnShare->readFromPlist(section, "btnShare");
  }
  m_pWinOverlay->setPosition(back);
  m_pWinOverlay->setContentSize(m_pBack->getContentSize());
  m_pHelp->readFromPlist(section, "wHelp");
  m_pHelpBack->readFromPlist(section, "wHelpBack");
  m_pLbHelpHint0->readFromPlist(section, "lbHelpHint0");
  m_pLbHelpHint1->readFromPlist(section, "lbHelpHint1");
  m_pPaiHang->readFromPlist(section, "wPaiHang");
  m_pPaiHangBack->readFromPlist(section, "wPaiHangBack");
  m_pLvPaiHang->readFromPlist(section, "lvPaiHang");
  m_pImgLost->readFromPlist(section, "imgLost");
  m_pImgShade->readFromPlist(section, "imgShade");
  m_pImgWaiting->readFromPlist(section, "imgWaiting");
  for (VControl* moved : {static_cast<VControl*>(m_pImgShade.get()), static_cast<VControl*>(m_pPaiHangBack.get()),
                          static_cast<VControl*>(m_pHelpBack.get()), static_cast<VControl*>(m_pImgLost.get())}) {
    moved->setPosition(Point{moved->getPositionX() + back.x, moved->getPositionY() + back.y});
  }
}

void WTiger::readReelLayout(platform::Dictionary* section) {
  m_reels.setLayout(casino::readReelLayout(section, m_pBack->getPosition()));
}

void WTiger::readAnimations(platform::Dictionary* section) {
  m_pAniLight = layoutanim::create(section->dictionary("aniLight"));
  if (m_pAniLight) {
    m_pBack->addChild(m_pAniLight.get());
    m_pAniLight->setOpacity(kLightOpacity);
  }
  m_pAniStart = layoutanim::create(section->dictionary("aniStart"));
  if (m_pAniStart) {
    m_pBtnStart->addChild(m_pAniStart.get());
    m_pAniStart->setVisible(false);
  }
  m_pAniWin = layoutanim::create(section->dictionary("aniWin"));
  if (m_pAniWin) {
    m_pWinOverlay->addChild(m_pAniWin.get(), 0);
    m_pAniWin->setVisible(false);
  }
}

void WTiger::readHighlights(platform::Dictionary* section) {
  std::string format = section->string("highLight");
  if (format.empty()) {
    return;
  }
  for (int i = 0; i < 2 * kChips; ++i) {
    int chip = i % kChips;
    std::optional<std::string> file = checkedFormatOf(format, chip);
    if (!file) {
      return;
    }
    m_pImgHighLight[i]->loadImage(file->c_str());
    m_pImgHighLight[i]->setPosition(m_pBtnBet[chip]->getPosition());
  }
}

void WTiger::cutWinTypes(const std::string& file) { casino::cutWinTypeSheet(file, m_pWinTypes); }

// --- opening ----------------------------------------------------------------

void WTiger::show() {
  setVisible(true);
  // A spin whose stake left the shown gold and whose game over has not run
  // yet is paid now, so that reopening never loses the winnings.
  settleWinnings();
  cancelGameOver();
  resetGame();
  resetControlsForOpening();
  rebuildReels();
  startLights();
  startTopLights();
  casino::sendTigerOpening(Packets::CSTigerCall::kPlaceLobby);
  m_fPoolShare = 0;
  updateLotteryPoolGold(m_nPoolGold);
}

void WTiger::resetGame() {
  m_bWaiting = false;
  m_bStakeTaken = false;
  m_nBet = 0;
  m_pLbBetGold->setIntCaption(0);
}

void WTiger::resetControlsForOpening() {
  m_pPaiHang->VControl::setVisible(false);
  m_pHelp->VControl::setVisible(false);
  hideWinOverlay();
  m_pImgLost->VControl::setVisible(false);
  m_pImgHintBet->VControl::setVisible(false);
  m_bBetHintTimed = false;
  m_pBtnStart->setCanTouch(true);
  if (m_pAniStart) {
    m_pAniStart->stop();
    m_pAniStart->setVisible(false);
  }
  for (auto& chip : m_pBtnBet) {
    chip->setEnabled(true);
  }
  m_pBtnReset->setEnabled(true);
  m_pBack->setCanTouch(true);
  m_bControlsFreed = true;
  m_pLbCurGetJCBL->setCaption(checkedFormatOf("%.0f", 0.0).value_or("0"));
  m_pLbHelpHint0->setCaption(kPoolHelpText);
}

void WTiger::rebuildReels() {
  m_hand.createFinalCard(SlotHand::kNoWin);
  m_hand.clearResidueCards();
  m_reels.reset(m_hand);
}

void WTiger::startLights() {
  float period = m_nPoolGold < m_nPoolLevel ? kPoolBlinkSlow : kPoolBlinkFast;
  for (int i = 0; i < 2; ++i) {
    VImage* light = m_pImgPoolLight[i].get();
    light->stopAllActions();
    light->VControl::setVisible(i == 0);
    auto* blink =
        platform::Sequence::create({platform::DelayTime::create(period), platform::ToggleVisibility::create()});
    light->runAction(platform::RepeatForever::create(blink));
  }
  if (m_pAniLight) {
    layoutanim::playFirst(m_pAniLight.get());
  }
}

void WTiger::startTopLights() {
  for (int k = 0; k < kTopLights / 2; ++k) {
    float f = static_cast<float>(k);
    std::vector<float> waits = {f, 3 - f, 3 - f, 1, f + 1, f + 1, 1, 2 - f, 1};
    for (VImage* light : {m_pImgTopLight[k].get(), m_pImgTopLight[k + kTopLights / 2].get()}) {
      light->stopAllActions();
      light->VControl::setVisible(false);
      std::vector<platform::FiniteTimeAction*> steps;
      bool show = true;
      for (float wait : waits) {
        steps.push_back(platform::DelayTime::create(wait * kTopLightStep));
        if (show) {
          steps.push_back(platform::Show::create());
        } else {
          steps.push_back(platform::Hide::create());
        }
        show = !show;
      }
      light->runAction(platform::RepeatForever::create(platform::Sequence::create(steps)));
    }
  }
}

// --- visibility and drawing ---------------------------------------------------

// The window lives inside the mini-game container, which is the pop-up the
// control layer orders; the container follows the window.
void WTiger::setVisible(bool visible) {
  Ref<VControl> keep(this);
  VWindow::setVisible(visible);
  CommonLayout* layout = CommonLayout::singleton();
  if (layout != nullptr && layout->m_pMiniGameWnd) {
    layout->m_pMiniGameWnd->setVisible(visible);
  }
  if (visible && VControl::AllowNavigate) {
    registeControls(currentSceneControlLayer());
  }
}

void WTiger::registeControls(VUIManager* layer) {
  if (layer == nullptr) {
    return;
  }
  layer->RegisterControl("WTigerCancel", m_pBtnClose.get());
  layer->RegisterControl("btnTigerStart", m_pBtnStart.get());
  layer->RegisterControl("btnTigerHelp", m_pBtnHelp.get());
  layer->RegisterControl("btnTigerPaiHang", m_pBtnPaiHang.get());
  layer->RegisterControl("btnTigerReset", m_pBtnReset.get());
  layer->RegisterControl("btnTigerBet0", m_pBtnBet[0].get());
  layer->RegisterControl("btnTigerBet1", m_pBtnBet[1].get());
  layer->RegisterControl("btnTigerBet2", m_pBtnBet[2].get());
  layer->useLayout(kNavigateLayout);
}

void WTiger::visit() {
  if (!isVisible()) {
    return;
  }
  Ref<VControl> keep(this);
  unsigned now = TimeManager::singleton()->CurrentTime();
  updateTimers(now);
  VPopupWnd::visit();
  drawSpinner(now);
}

void WTiger::updateTimers(unsigned now) {
  if (m_pImgHintBet->isVisible()) {
    if (!m_bBetHintTimed) {
      m_bBetHintTimed = true;
      m_nBetHintShownAt = now;
    } else if (now - m_nBetHintShownAt > kBetHintMs) {
      m_pImgHintBet->VControl::setVisible(false);
      m_bBetHintTimed = false;
    }
  } else {
    m_bBetHintTimed = false;
  }
  bool winShown = m_pWinOverlay->isVisible();
  bool lostShown = m_pImgLost->isVisible();
  if (!m_bControlsFreed && ((winShown && now - m_nGameOverTime > kWinFreesAfterMs) ||
                            (lostShown && now - m_nGameOverTime > kLostFreesAfterMs))) {
    freeControls();
  }
  if (winShown) {
    unsigned since = now - m_nGameOverTime;
    long long shown = since >= kCountUpMs ? m_nWinGold : static_cast<long long>(since) * m_nWinGold / kCountUpMs;
    m_pLbWinNum->setCaption(checkedFormatOf("x%d", static_cast<int>(shown)).value_or(""));
  }
}

void WTiger::doDraw() {
  updateCardsPos();
  visitCards();
}

void WTiger::updateCardsPos() {
  if (!m_reels.isRunning()) {
    return;
  }
  if (m_reels.step(TimeManager::singleton()->CurrentTime(), m_hand)) {
    scheduleGameOver();
  }
}

void WTiger::visitCards() { m_reels.draw(getWorldPosition(), kFaceScale, &TigerPKCardSprite::getFaceSpr2); }

void WTiger::drawSpinner(unsigned now) {
  m_bSpinnerShown = false;
  if (!m_bWaiting || m_bStakeTaken) {
    return;
  }
  unsigned since = now - m_nRequestTime;
  if (since < kSpinnerAfterMs || since - kSpinnerAfterMs > kSpinnerForMs) {
    return;
  }
  m_bSpinnerShown = true;
  m_pImgWaiting->setRotation(static_cast<float>(static_cast<unsigned long long>(since) * 360 / 1000 % 360));
  platform::DrawContext::current().pushTransform(nodeToParentTransform());
  m_pImgWaiting->visit();
  platform::DrawContext::current().popTransform();
}

// --- close paths -----------------------------------------------------------------

void WTiger::onClose() { onBtnCloseClicked(nullptr, {}); }

void WTiger::onBtnCloseClicked(VControl*, Point) {
  Ref<VControl> keep(this);
  if (m_pWinOverlay->isVisible()) {
    hideWinOverlay();
    freeControls();
    if (VControl::AllowNavigate) {
      m_pBtnStart->setFocus();
    }
    return;
  }
  if (m_pImgLost->isVisible()) {
    m_pImgLost->VControl::setVisible(false);
  }
  if (m_pHelp->isVisible()) {
    m_pHelp->VControl::setVisible(false);
  } else if (m_pPaiHang->isVisible()) {
    m_pPaiHang->VControl::setVisible(false);
  } else if (!m_reels.isRunning()) {
    setVisible(false);
  }
}

void WTiger::onBackTouchEnd(VControl* sender, Point) {
  if (sender == m_pWinBack.get() && m_pWinOverlay->isVisible()) {
    onBtnCloseClicked(sender, {});
    return;
  }
  m_pBack->setCanTouch(true);
  m_pPaiHang->VControl::setVisible(false);
  m_pHelp->VControl::setVisible(false);
}

void WTiger::onBtnHelpClicked(VControl*, Point) {
  m_pHelp->VControl::setVisible(true);
  m_pBack->setCanTouch(false);
}

void WTiger::onBtnPaiHangClicked(VControl*, Point) {
  m_pPaiHang->VControl::setVisible(true);
  m_pBack->setCanTouch(false);
}

void WTiger::onBtnShareClick(VControl*, Point) {
  Share::singleton()->setSharePoint(kSharePoint);
  Share::singleton()->showChooseChannel();
}

void WTiger::hideWinOverlay() {
  m_pWinOverlay->VControl::setVisible(false);
  if (m_pAniWin) {
    m_pAniWin->stop();
    m_pAniWin->setVisible(false);
  }
}

void WTiger::freeControls() {
  m_bControlsFreed = true;
  m_pBack->setCanTouch(true);
  m_pBtnStart->setCanTouch(true);
  for (auto& chip : m_pBtnBet) {
    chip->setEnabled(true);
  }
  m_pBtnReset->setEnabled(true);
}

void WTiger::playSound(const char* name) { casino::playSound(name); }
