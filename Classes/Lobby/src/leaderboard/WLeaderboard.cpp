// The leaderboard's build: its controls, their layout and the prize tables.
#include "Lobby/leaderboard/WLeaderboard.h"

#include <algorithm>
#include <string>
#include <utility>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/scene/GameScene.h"
#include "ClientCore/app/SceneManager.h"
#include "Platform/core/Log.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VImage.h"

namespace {

constexpr int kCloseDepth = 100;
// One above the close button, so that the open prize window lies over it.
constexpr int kPrizeWindowDepth = 101;
constexpr int kPrizeTitleDepth = 100;
constexpr int kVerTypeAndGame = 7;
constexpr const char* kCaptionFont = "sans";
constexpr int kCaptionFontSize = 20;
constexpr const char* kPrizeInfoSection = "prizeInfo";
// Paired by index with m_apPrizeTable in readPrizeWindow, so the order matters.
constexpr const char* kPrizeTableNames[] = {"wkPrize", "winPrize", "charmPrize"};
constexpr const char* kCaptionTexts[] = {"名次", "奖励", "时间/数量"};

bool switchOn(platform::Dictionary* section, const char* key) { return section->string(key) == "1"; }

// Empty text and text that does not parse both give the fallback.
platform::Color3B colorOf(platform::Dictionary* section, const char* key, platform::Color3B fallback) {
  std::string text = section->string(key);
  if (text.empty()) {
    return fallback;
  }
  return platform::parseColor(text).value_or(fallback);
}

// Reads a control when its key is present; says whether it was.
bool readIfPresent(VControl* control, platform::Dictionary* section, const char* key) {
  if (!section->contains(key)) {
    return false;
  }
  control->readFromPlist(section, key);
  return true;
}

}  // namespace

WLeaderboard* WLeaderboard::create() { return platform::createAutoreleased<WLeaderboard>(); }

WLeaderboard::WLeaderboard() { m_sLayoutName = kWindowName; }

WLeaderboard::~WLeaderboard() = default;

// The controls must exist before readFromPlist fills and attaches them. A layout without the
// window's section does not make this fail: the window is then built but most of its controls stay
// unattached. The result is that of the base class alone.
bool WLeaderboard::init() {
  createControls();
  // The focus callbacks are wired only here, so AllowNavigate has to be set before the window is
  // built.
  if (VControl::AllowNavigate) {
    for (VCheckBox* tab : {m_pCbTotalGoldRank.get(), m_pCbYesterdayEarn.get(), m_pCbCharm.get()}) {
      tab->m_pfnOnFocusOn = VSenderCallback(this, &WLeaderboard::onCbFocusOnEvent);
    }
  }
  readFromPlist(nullptr, nullptr);
  // Names the base version on purpose: the window's own setVisible chooses between pop-up and
  // panel and may register controls, which is not wanted while building.
  VControl::setVisible(false);
  return VPopupWnd::init();
}

// Goes down two levels, the boxes section and then the window's own, and gives null when either or
// the whole layout is absent. Callers have to test the result.
platform::Dictionary* WLeaderboard::section() const {
  platform::Dictionary* layout = UIConfig::sharedDict();
  platform::Dictionary* boxes = layout != nullptr ? layout->dictionary(CommonLayout::kBoxesSection) : nullptr;
  return boxes != nullptr ? boxes->dictionary(kSection) : nullptr;
}

// Makes the controls and binds their handlers without touching the layout. Only the back window is
// attached here; the others wait for readControls and readPrizeWindow, which know whether the
// layout has them. Until then the Ref fields keep them alive.
void WLeaderboard::createControls() {
  m_pWBack = VWindow::create();
  addChild(m_pWBack.get());
  m_pLeft = VImage::create();
  m_pRight = VImage::create();
  m_pDown = VImage::create();
  m_pContent = VWindow::create();
  m_pWLeft1 = VWindow::create();
  m_pWLeft2 = VWindow::create();
  m_pTitleBar = VImage::create();
  m_pTitleBar->setCanTouch(false);
  m_pWndName = VImage::create();
  m_pWndName->setCanTouch(false);
  m_pWBtnBar = VWindow::create();
  m_pBtnClose = VButton::create(this, &WLeaderboard::onBtnCloseClick);
  m_pImgSelected = VImage::create();
  m_pImgSelected->setCanTouch(false);
  // The click goes to CommonLayout rather than to this window, bound to the singleton as it is at
  // this moment.
  m_pBtnPay = VButton::create(CommonLayout::singleton(), &CommonLayout::onBtnShopClick);
  m_pBtnSeePrize = VButton::create(this, &WLeaderboard::onBtnSeePrize);
  m_pLvTotalGold = VListView::create();
  m_pLvYesterdayEarn = VListView::create();
  m_pLvCharm = VListView::create();
  m_pWPrizeTable = VWindow::create();
  m_pWPrizeTable->setOnTouches<WLeaderboard>(this, nullptr, nullptr, &WLeaderboard::onBackTouchEnd);
  m_pWPrizeTableBack = VWindow::create();
  m_pImgTableTitle = VImage::create();
  m_pBtnReceiveAwards = VButton::create(this, &WLeaderboard::onBtnPickGift);
  m_pTfTitle1 = VLabelTTF::create("", kCaptionFont, kCaptionFontSize);
  m_pTfTitle2 = VLabelTTF::create("", kCaptionFont, kCaptionFontSize);
  m_pTfTitle3 = VLabelTTF::create("", kCaptionFont, kCaptionFontSize);
  for (auto& table : m_apPrizeTable) {
    table = VWindow::create();
  }
  m_pCbTotalGoldRank = VCheckBox::create(this, &WLeaderboard::onCbTotalGoldRankClick);
  m_pCbYesterdayEarn = VCheckBox::create(this, &WLeaderboard::onCbYesterdayEarn);
  m_pCbCharm = VCheckBox::create(this, &WLeaderboard::onCbCharm);
}

void WLeaderboard::readFromPlist(platform::Dictionary* dict, const char* key) {
  // Laid out from its own section, whatever the caller names.
  (void)dict;
  (void)key;
  // Without a section everything keeps its present state, including the defaults of the kept
  // values.
  platform::Dictionary* own = section();
  if (own == nullptr) {
    return;
  }
  platform::Dictionary* layout = UIConfig::sharedDict();
  // Neither dictionary can be null here, since section() has just gone through both.
  VPopupWnd::readFromPlist(layout->dictionary(CommonLayout::kBoxesSection), kSection);
  m_bTdGold = switchOn(own, "tdgold");
  m_bWinGold = switchOn(own, "wingold");
  m_bCharm = switchOn(own, "charm");
  readControls(own);
  readKeptValues(own);
  readPrizeWindow(own);
  // Has to come last: it measures the depths of the children that the steps above attached.
  if (UIConfig::isHallTop()) {
    raiseForHallTop();
  }
}

// Can run more than once on the same controls. Each run reads positions and pictures again, but a
// control is attached only while it has no parent, so a second reading moves things without adding
// them twice.
void WLeaderboard::readControls(platform::Dictionary* own) {
  m_pWBack->readFromPlist(own, "wBack");
  // Optional parts: one whose key is absent is neither read nor attached, and a later reading that
  // does have the key still attaches it.
  for (auto [control, key] : {std::pair<VControl*, const char*>{m_pLeft.get(), "left"},
                              {m_pRight.get(), "right"},
                              {m_pDown.get(), "down"},
                              {m_pContent.get(), "content"}}) {
    if (readIfPresent(control, own, key) && control->getParent() == nullptr) {
      addChild(control);
    }
  }
  if (readIfPresent(m_pWLeft1.get(), own, "wleft1") && m_pWLeft1->getParent() == nullptr) {
    m_pWBack->addChild(m_pWLeft1.get());
  }
  if (readIfPresent(m_pWLeft2.get(), own, "wleft2") && m_pWLeft2->getParent() == nullptr) {
    addChild(m_pWLeft2.get());
  }
  m_pTitleBar->readFromPlist(own, "titlebar");
  m_pWndName->readFromPlist(own, "wndName");
  m_pWBtnBar->readFromPlist(own, "wBtnBar");
  m_pBtnClose->readFromPlist(own, "btnClose");
  m_pImgSelected->readFromPlist(own, "imgSelected");
  m_pBtnPay->readFromPlist(own, "btnPay");
  // Hidden and left without a parent here; createPersonalRankInfo is what puts it into a row.
  m_pBtnPay->setVisible(false);
  m_pBtnSeePrize->readFromPlist(own, "btnSeePrize");
  m_pLvTotalGold->readFromPlist(own, "lvTotalGold");
  m_pLvYesterdayEarn->readFromPlist(own, "lvYesterdayEarn");
  m_pLvCharm->readFromPlist(own, "lvCharm");
  m_pCbTotalGoldRank->readFromPlist(own, "cbTotalGoldRank");
  m_pCbYesterdayEarn->readFromPlist(own, "cbYesterdayEarn");
  m_pCbCharm->readFromPlist(own, "cbCharm");
  // A layout without the gold tab hides it, yet the tab is still attached below and remains usable
  // by code that asks for its position or its checked state.
  if (!own->contains("cbTotalGoldRank")) {
    m_pCbTotalGoldRank->setVisible(false);
  }
  // The title bar stands for the whole fixed group below, which is attached together in the first
  // reading. A control added to that group needs no parent test of its own, but it must stay below
  // this return.
  if (m_pTitleBar->getParent() != nullptr) {
    return;
  }
  addChild(m_pTitleBar.get());
  addChild(m_pWndName.get());
  addChild(m_pWBtnBar.get());
  addChild(m_pBtnClose.get(), kCloseDepth);
  m_pWBack->addChild(m_pImgSelected.get());
  if (UIConfig::verType != kVerTypeAndGame) {
    m_pWBack->addChild(m_pBtnSeePrize.get());
  }
  for (VListView* view : {m_pLvTotalGold.get(), m_pLvYesterdayEarn.get(), m_pLvCharm.get()}) {
    m_pWBack->addChild(view);
  }
  addChild(m_pWPrizeTable.get(), kPrizeWindowDepth);
  m_pWPrizeTable->setVisible(false);
  m_pWPrizeTable->addChild(m_pWPrizeTableBack.get());
  m_pWPrizeTableBack->addChild(m_pImgTableTitle.get());
  m_pWPrizeTableBack->addChild(m_pBtnReceiveAwards.get());
  for (VCheckBox* tab : {m_pCbTotalGoldRank.get(), m_pCbYesterdayEarn.get(), m_pCbCharm.get()}) {
    m_pWBack->addChild(tab);
  }
}

// Stores what is needed later, when rows and stars are built. A missing colour keeps the value the
// field already has, at first red for a rise and green for a fall, while a missing point or size
// becomes a default-constructed one.
void WLeaderboard::readKeptValues(platform::Dictionary* own) {
  m_sNormalBarFilename = own->string("normalBarFilename");
  m_sTopThreeBarFilename = own->string("topThreeBarFilename");
  m_sMyselfBarFilename = own->string("myselfBarFilename");
  m_sRiseFilename = own->string("riseFilename");
  m_sFallFilename = own->string("fallFilename");
  m_sNoChangeFilename = own->string("noChangeFilename");
  m_sDecorateFilename = own->string("decorateFilename");
  m_riseColor = colorOf(own, "riseColor", m_riseColor);
  m_fallColor = colorOf(own, "fallColor", m_fallColor);
  m_sBlinkStarFilename = own->string("blinkStarFilename");
  m_ccpBlinkStar = own->point("ccpBlinkStar").value_or(platform::Point{});
  m_sizeBlinkStar = own->size("sizeBlinkStar").value_or(platform::Size{});
  m_ccpRotateStar = own->point("ccpRotateStar").value_or(platform::Point{});
  m_sFocusBarFilename = own->string("sFocusBarFilename");
}

void WLeaderboard::readPrizeWindow(platform::Dictionary* own) {
  platform::Dictionary* prize = own->dictionary(kPrizeInfoSection);
  if (prize == nullptr) {
    return;
  }
  m_pWPrizeTable->readFromPlist(prize, "wPrizeTable");
  m_pWPrizeTableBack->readFromPlist(prize, "wPrizeTableBack");
  m_pImgTableTitle->readFromPlist(prize, "imgTableTitle");
  m_pBtnReceiveAwards->readFromPlist(prize, "btnReceiveAwards");
  // The first key decides for all three captions, so a layout that names it should name the other
  // two as well.
  if (prize->contains("tfTitle1")) {
    VLabelTTF* captions[] = {m_pTfTitle1.get(), m_pTfTitle2.get(), m_pTfTitle3.get()};
    const char* keys[] = {"tfTitle1", "tfTitle2", "tfTitle3"};
    for (int i = 0; i < 3; ++i) {
      captions[i]->readFromPlist(prize, keys[i]);
      // Set after the reading, so the fixed text replaces any caption the layout may have given.
      captions[i]->setCaption(kCaptionTexts[i]);
      if (captions[i]->getParent() == nullptr) {
        m_pWPrizeTableBack->addChild(captions[i]);
      }
    }
  }
  // Made once and only if the layout names it. Unlike the other controls it is not read again on a
  // later reading.
  if (prize->contains("wtitle") && !m_pWTitle) {
    m_pWTitle = VImage::create();
    m_pWTitle->readFromPlist(prize, "wtitle");
    m_pWPrizeTableBack->addChild(m_pWTitle.get(), kPrizeTitleDepth);
  }
  for (std::size_t i = 0; i < m_apPrizeTable.size(); ++i) {
    initPrizrInfo(m_apPrizeTable[i].get(), prize, kPrizeTableNames[i]);
  }
}

// Finds the highest depth among the children, counting from 0, and puts the button bar and then
// the prize window above it. With 101 as the highest, the bar gets 102 and the prize window 103,
// so the prize window still covers the bar.
void WLeaderboard::raiseForHallTop() {
  // Measured once before either child moves; otherwise the second move would build on the first.
  int top = 0;
  for (const auto& child : getChildren()) {
    top = std::max(top, child->getZOrder());
  }
  reorderChild(m_pWBtnBar.get(), top + 1);
  reorderChild(m_pWPrizeTable.get(), top + 2);
}

// A full-screen window takes the pop-up's way of showing, while a panel of the lobby skips that
// level and goes straight to VWindow. m_bFullScreen therefore has to be set before the window is
// shown.
void WLeaderboard::setVisible(bool visible) {
  if (m_bFullScreen) {
    VPopupWnd::setVisible(visible);
  } else {
    VWindow::setVisible(visible);
  }
  // Key navigation is set up anew on each showing, because the scene and its control layer may
  // have changed since the last one.
  if (!visible || !VControl::AllowNavigate) {
    return;
  }
  GameScene* scene = SceneManager::singleton()->scene();
  if (scene != nullptr) {
    // A named object, so it lives until the block ends and spans the registration.
    TakingLayout taking(*this);
    registeControls(scene->controlLayer());
  }
}

void WLeaderboard::visit() { VPopupWnd::visit(); }

void WLeaderboard::registeControls(VUIManager* layer) {
  if (layer == nullptr) {
    return;
  }
  layer->RegisterControl("cbTotalGoldRank", m_pCbTotalGoldRank.get());
  layer->RegisterControl("cbYesterdayEarn", m_pCbYesterdayEarn.get());
  layer->RegisterControl("cbCharm", m_pCbCharm.get());
  layer->RegisterControl("btnSeePrize", m_pBtnSeePrize.get());
  layer->RegisterControl("btnPay", m_pBtnPay.get());
  layer->RegisterControl("lvTotalGold", m_pLvTotalGold.get());
  layer->RegisterControl("lvYesterdayEarn", m_pLvYesterdayEarn.get());
  layer->RegisterControl("lvCharm", m_pLvCharm.get());
  // The only name with the window's prefix; the others are the plain layout keys.
  layer->RegisterControl("LeaderboardbtnClose", m_pBtnClose.get());
  // The layout is chosen after the controls are registered under their names. The constructor sets
  // the name, so this step is skipped only if something empties it.
  if (!m_sLayoutName.empty()) {
    layer->useLayout(m_sLayoutName);
  }
}

// Leaves the charm tab as the only one, moved to the place of the gold tab. Nothing here undoes
// it, and a later readFromPlist sets the controls from the layout again.
void WLeaderboard::updateForIOSAuditing() {
  m_pBtnSeePrize->setVisible(false);
  m_pCbTotalGoldRank->setVisible(false);
  m_pCbYesterdayEarn->setVisible(false);
  m_pCbCharm->setPosition(m_pCbTotalGoldRank->getPosition());
  // The handler is called by hand with an empty position, and only if the tab was not yet checked,
  // so a charm list already chosen is not opened a second time.
  if (!m_pCbCharm->isChecked()) {
    m_pCbCharm->setChecked(true);
    onCbCharm(m_pCbCharm.get(), platform::Point{});
  }
}
