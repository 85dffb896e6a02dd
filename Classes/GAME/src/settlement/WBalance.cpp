/*
 * Builds and runs the settlement pop-up, which holds a four-seat face and a two-player face in one
 * window. init() creates the controls hidden and readFromPlist() places them; finishShowing() then
 * blocks network processing, shows the window and stamps the time. While it is visible, visit()
 * drives the countdown from that stamp and goes on to the win names or, for game type 2, to the
 * gold. The Continue and Return buttons hide the window and lift the block before they act on the
 * table.
 */
#include "GAME/settlement/WBalance.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "AppFrame/config/UIConfig.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/time/TimeManager.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/seat/SeatFaceHooks.h"
#include "GAME/settlement/HuNames.h"
#include "GAME/table/MJCardSprite.h"
#include "GAME/tablewin/TableWindowHooks.h"
#include "GAME/tablewin/WTableControlPanel.h"
#include "Platform/actions/CallFunc.h"
#include "Platform/actions/Sequence.h"
#include "Platform/actions/TransformActions.h"
#include "Platform/actions/VisibilityActions.h"
#include "Platform/core/Log.h"
#include "Platform/render/Sprite.h"
#include "Platform/render/Texture.h"
#include "Platform/render/TextureCache.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelBMFont.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VImage.h"

using platform::Dictionary;
using platform::Point;
using platform::Ref;

namespace {

constexpr float kLightScale = 2.5f;
constexpr float kLightPeak = 1.15f;
// Seconds for the light to grow or to shrink, so one full pulse takes 1.5 seconds.
constexpr float kLightHalfCycle = 0.75f;
constexpr float kRateScale = 0.7f;
constexpr int kMatchRoomFloor = 100;

// Deduces the control's type, so the builders can store a new control in its Ref member without
// spelling the type out.
template <class T>
Ref<T> made(T* control) {
  return Ref<T>(control);
}

}  // namespace

WBalance* WBalance::create() { return platform::createAutoreleased<WBalance>(); }

WBalance::WBalance() = default;

WBalance::~WBalance() {
  // The tiles are told while their Refs still hold them; the vector lets go of them after this
  // body ends.
  for (Ref<MJCardSprite>& tile : m_vecWinCards) {
    tile->dead();
  }
}

bool WBalance::init() {
  if (!VPopupWnd::init()) {
    return false;
  }
  // This must run before buildSeatRows(), which hangs its rows on the m_pBack created here.
  buildFourSeatPanel();
  buildSeatRows();
  buildTwoPlayerPanel();
  // Calls the base version on purpose of effect: the override would treat this as hiding a shown
  // window and could switch the keyboard layout.
  VControl::setVisible(false);
  return true;
}

void WBalance::buildFourSeatPanel() {
  m_pBack = made(VWindow::create());
  m_pTitleBand = made(VImage::create());
  m_pServiceFee = made(VLabelTTF::create());
  m_pLogoWin = made(VImage::create());
  m_pLogoLost = made(VImage::create());
  m_pLogoEye = made(VImage::create());
  m_pLightAction = made(VImage::create());
  m_pImgRate = made(VImage::create());
  m_pImgTotal = made(VImage::create());
  m_pImgYouWin = made(VImage::create());
  m_pImgYouLost = made(VImage::create());
  m_pBtnReturn = made(VButton::create(this, &WBalance::onBtnReturnClick));
  // Both Continue buttons, here and for the drawn hand, lead to the same handler, so a hand is
  // answered alike whichever of them is on screen.
  m_pBtnContinue = made(VButton::create(this, &WBalance::onBtnContinueClick));
  m_pBtnDrawnContinue = made(VButton::create(this, &WBalance::onBtnContinueClick));
  m_pBtnShare = made(VButton::create(this, &WBalance::onBtnShareClick));
  m_pBtnHigher = made(VButton::create(this, &WBalance::onToHigherClick));
  m_pBtnRecharge = made(VButton::create(this, &WBalance::onBtnShopClick));
  m_pWinnerGold = made(VLabelBMFont::create());
  m_pTitleWin = made(VWindow::create());
  m_pTitleLost = made(VWindow::create());
  m_pTotalFan = made(VLabelBMFont::create());
  m_pTotalRate = made(VLabelBMFont::create());
  m_pItemLightLost = made(VImage::create());
  m_pItemLightWon = made(VImage::create());
  m_pImgLight = made(VImage::create());
  m_pTimerBack = made(VWindow::create());
  m_pLbTimer = made(VLabelBMFont::create());
  m_pImgDrawn = made(VImage::create());
  // The top line's plate is under everything; the light pulses over it and
  // the titles and logos sit over the light.
  addChild(m_pTitleBand.get());
  addChild(m_pImgLight.get());
  addChild(m_pLightAction.get());
  addChild(m_pBack.get());
  for (VControl* control : std::initializer_list<VControl*>{
           m_pTitleWin.get(),         m_pTitleLost.get(), m_pImgYouWin.get(), m_pImgYouLost.get(),
           m_pLogoWin.get(),          m_pLogoLost.get(),  m_pLogoEye.get(),   m_pServiceFee.get(),
           m_pImgRate.get(),          m_pImgTotal.get(),  m_pTotalFan.get(),  m_pTotalRate.get(),
           m_pWinnerGold.get(),       m_pImgDrawn.get(),  m_pBtnReturn.get(), m_pBtnContinue.get(),
           m_pBtnDrawnContinue.get(), m_pBtnShare.get(),  m_pBtnHigher.get(), m_pBtnRecharge.get()}) {
    addChild(control);
  }
  // My row's highlight lies over the rows.
  constexpr int kOverRows = 100;
  // buildSeatRows() adds the rows to m_pBack later, so the highlights need an explicit order; by
  // order of adding alone the rows would cover them.
  m_pBack->addChild(m_pItemLightLost.get(), kOverRows);
  m_pBack->addChild(m_pItemLightWon.get(), kOverRows);
  // The countdown starts out inside the four-seat Continue button; moveTimerOnto() carries it to
  // another button when needed.
  m_pTimerBack->addChild(m_pLbTimer.get());
  m_pBtnContinue->addChild(m_pTimerBack.get());
  // With both factors at one, the light's colour is added to what lies behind it instead of
  // covering it.
  m_pLightAction->setBlendFunc(VImage::kBlendOne, VImage::kBlendOne);
  m_pImgLight->setScale(kLightScale);
  m_pTotalRate->setScale(kRateScale);
  for (Ref<VImage>& star : m_apStars) {
    star = made(VImage::create());
    addChild(star.get());
  }
  // These four belong to particular outcomes and start hidden until something shows them.
  m_pLogoEye->setVisible(false);
  m_pImgDrawn->setVisible(false);
  m_pBtnDrawnContinue->setVisible(false);
  m_pBtnShare->setVisible(false);
}

void WBalance::buildSeatRows() {
  // The rows are created empty and filled through references, so the vector must not be resized
  // inside the loop.
  m_vecRows.resize(kSeats);
  for (SeatRow& row : m_vecRows) {
    row.back = made(VWindow::create());
    row.name = made(VLabelTTF::create());
    row.amount = made(VLabelBMFont::create());
    row.fanCaption = made(VLabelTTF::create());
    row.fanCount = made(VLabelTTF::create());
    row.piaoCaption = made(VLabelTTF::create());
    row.piaoAmount = made(VLabelTTF::create());
    row.banker = made(VImage::create());
    m_pBack->addChild(row.back.get());
    for (VControl* control :
         std::initializer_list<VControl*>{row.name.get(), row.amount.get(), row.fanCaption.get(), row.fanCount.get(),
                                          row.piaoCaption.get(), row.piaoAmount.get(), row.banker.get()}) {
      row.back->addChild(control);
    }
    // Birds start hidden, as does the banker mark below, so a fresh row claims neither.
    for (Ref<VImage>& bird : row.birds) {
      bird = made(VImage::create());
      bird->setVisible(false);
      row.back->addChild(bird.get());
    }
    row.banker->setVisible(false);
  }
}

void WBalance::buildTwoPlayerPanel() {
  m_pErmjBack = made(VWindow::create());
  m_pErmjReturn = made(VButton::create(this, &WBalance::onBtnReturnClick));
  m_pErmjWin = made(VImage::create());
  m_pErmjLost = made(VImage::create());
  m_pMaxItemBack = made(VWindow::create());
  m_pMaxItem = made(VImage::create());
  m_pWinInfo = made(VWindow::create());
  m_pImgFan = made(VImage::create());
  m_pLbFan = made(VLabelBMFont::create());
  m_pImgBalanceInfo = made(VImage::create());
  m_pLbHuFan = made(VLabelBMFont::create());
  m_pLbTimes = made(VLabelBMFont::create());
  m_pItemList = made(VListView::create());
  m_pPlayerInfo = made(VWindow::create());
  m_pAvatarFrame = made(VImage::create());
  m_pAvatar = made(VImage::create());
  m_pPlayerName = made(VLabelTTF::create());
  m_pGoldWin = made(VLabelBMFont::create());
  m_pErmjContinue = made(VButton::create(this, &WBalance::onBtnContinueClick));
  // The two-player controls hang from m_pErmjBack directly or through its child windows, so one
  // call on it governs the whole face, unlike the four-seat parts, which are children of the
  // pop-up itself.
  addChild(m_pErmjBack.get());
  for (VControl* control :
       std::initializer_list<VControl*>{m_pErmjWin.get(), m_pErmjLost.get(), m_pWinInfo.get(), m_pPlayerInfo.get(),
                                        m_pErmjReturn.get(), m_pErmjContinue.get()}) {
    m_pErmjBack->addChild(control);
  }
  for (VControl* control :
       std::initializer_list<VControl*>{m_pMaxItemBack.get(), m_pImgFan.get(), m_pLbFan.get(), m_pImgBalanceInfo.get(),
                                        m_pLbHuFan.get(), m_pLbTimes.get(), m_pItemList.get()}) {
    m_pWinInfo->addChild(control);
  }
  m_pMaxItemBack->addChild(m_pMaxItem.get());
  m_pPlayerInfo->addChild(m_pAvatarFrame.get());
  m_pPlayerInfo->addChild(m_pAvatar.get());
  m_pPlayerInfo->addChild(m_pPlayerName.get());
  m_pPlayerInfo->addChild(m_pGoldWin.get());
  m_pErmjBack->setVisible(false);
  // The totals settle about their centres when they animate.
  m_pLbTimes->setAnchorPoint(Point{0.5f, 0.5f});
  m_pLbFan->setAnchorPoint(Point{0.5f, 0.5f});
}

// The parts of the four-seat face that are not inside its seat panel.
std::vector<VControl*> WBalance::fourSeatParts() const {
  // The money buttons, the drawn-hand picture and the drawn-hand Continue are left out, so
  // switching these parts does not touch them. m_pBack is left out as well and has to be switched
  // separately.
  return {m_pTitleBand.get(),   m_pServiceFee.get(),  m_pLogoWin.get(),   m_pLogoLost.get(),   m_pLogoEye.get(),
          m_pLightAction.get(), m_pImgRate.get(),     m_pImgTotal.get(),  m_pImgYouWin.get(),  m_pImgYouLost.get(),
          m_pBtnReturn.get(),   m_pBtnContinue.get(), m_pBtnShare.get(),  m_pWinnerGold.get(), m_pTitleWin.get(),
          m_pTitleLost.get(),   m_pTotalFan.get(),    m_pTotalRate.get(), m_pImgLight.get(),   m_apStars[0].get(),
          m_apStars[1].get(),   m_apStars[2].get()};
}

void WBalance::showFourSeatParts(bool show) {
  // Parts that exclude each other, such as the win and lost titles, get the same value here, as do
  // the three stars. Showing is therefore a starting point from which the ones that do not fit are
  // hidden.
  for (VControl* part : fourSeatParts()) {
    part->setVisible(show);
  }
}

// --- layout ------------------------------------------------------------------

void WBalance::readFromPlist(Dictionary* dict, const char* key) {
  VPopupWnd::readFromPlist(dict, key);
  Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    // A null key must not reach %s, so an empty text stands in for it.
    platform::Log::write("WBalance: the layout has no \"%s\" section", key != nullptr ? key : "");
    return;
  }
  // The four-seat keys go first: readDrawnSpots() records the positions they set as the usual
  // places.
  readFourSeatKeys(section);
  readDrawnSpots(section);
  readSeatRows(section);
  readTwoPlayerKeys(getSectionByKey(section, kTwoPlayerSection));
}

void WBalance::readFourSeatKeys(Dictionary* section) {
  m_pBack->readFromPlist(section, "wBack");
  m_pServiceFee->readFromPlist(section, "lServiceFee");
  m_pLogoWin->readFromPlist(section, "balanceLogoWin");
  m_pLogoLost->readFromPlist(section, "balanceLogoLost");
  m_pLogoEye->readFromPlist(section, "balanceLogoeye");
  m_pLightAction->readFromPlist(section, "balanceLightAction");
  m_pImgRate->readFromPlist(section, "img_Beilv");
  m_pImgTotal->readFromPlist(section, "img_Heji");
  m_pImgYouWin->readFromPlist(section, "img_YouWin");
  m_pImgYouLost->readFromPlist(section, "img_YouLost");
  m_pBtnReturn->readFromPlist(section, "btnReturn");
  m_pBtnContinue->readFromPlist(section, "btnContinue");
  m_pBtnDrawnContinue->readFromPlist(section, "btnLiujuContinue");
  m_pBtnShare->readFromPlist(section, "btnShare");
  m_pBtnHigher->readFromPlist(section, "btnHigher");
  m_pBtnRecharge->readFromPlist(section, "btnChongZ");
  m_pWinnerGold->readFromPlist(section, "winnerGold");
  m_pTitleWin->readFromPlist(section, "wTitleWin");
  m_pTitleLost->readFromPlist(section, "wTitleLost");
  m_pTotalFan->readFromPlist(section, "totalfanfnt");
  m_pTotalRate->readFromPlist(section, "totalratefnt");
  m_pItemLightLost->readFromPlist(section, "itemlight0");
  m_pItemLightWon->readFromPlist(section, "itemlight1");
  m_pImgLight->readFromPlist(section, "imgLight");
  m_pTimerBack->readFromPlist(section, "wTimerBack");
  m_pLbTimer->readFromPlist(section, "lbTimer");
  m_pImgDrawn->readFromPlist(section, "imgLiuju");
  m_pTitleBand->readFromPlist(section, "imgTitleBand");
  // The drawn-hand Continue sits in the middle of the design width.
  constexpr float kDesignWidth = 960.0f;
  constexpr float kDrawnContinueY = 120.0f;
  // The width is known only after the button has read its layout. A button 160 wide gets x = (960
  // - 160) / 2 = 400.
  m_pBtnDrawnContinue->setPosition(
      Point{(kDesignWidth - m_pBtnDrawnContinue->getContentSize().width) / 2, kDrawnContinueY});
  m_ptWinnerBox = section->point("chkWinnerPos").value_or(Point{});
  m_sWinnerFileUp = section->string("chkWinnerFile0");
  m_sWinnerFileDown = section->string("chkWinnerFile1");
  m_sStarSound = section->string("starSound");
  m_sBirdFile = section->string("zbirdfile");
  // Row backgrounds and bird positions come in pairs, under keys that end in 0 and 1. A missing
  // bird position becomes the origin.
  for (int i = 0; i < 2; ++i) {
    m_asRowBackFiles[static_cast<std::size_t>(i)] = section->string("itembackfile" + std::to_string(i));
    m_aptBirdPos[static_cast<std::size_t>(i)] = section->point("zbirdpos" + std::to_string(i)).value_or(Point{});
  }
  if (Dictionary* share = getSectionByKey(section, "share")) {
    // A nested "QQ" section takes precedence; without it the share texts are read from the "share"
    // section itself.
    Dictionary* qq = getSectionByKey(share, "QQ");
    Dictionary* from = qq != nullptr ? qq : share;
    m_sShareTitle = from->string("title");
    m_sShareSummary = from->string("summary");
    m_sShareImage = from->string("imgUrl");
    m_sShareTarget = from->string("targetUrl");
  }
  constexpr float kStarGap = 65.0f;
  for (std::size_t k = 0; k < m_apStars.size(); ++k) {
    // The stars read one shared entry and are then moved apart by their index, which gives offsets
    // of 0, 65 and 130. Reading sets the position first, so the shift starts from the layout's
    // place.
    m_apStars[k]->readFromPlist(section, "imgStar");
    m_apStars[k]->setPosition(m_apStars[k]->getPosition() + Point{kStarGap * static_cast<float>(k), 0});
  }
  if (Dictionary* names = getSectionByKey(section, "huName")) {
    // A texture that cannot be loaded leaves m_pNameSheet null and is logged below; the origin and
    // the size are still taken from the layout.
    m_pNameSheet = Ref<platform::Texture>(platform::TextureCache::shared().addImage(names->string("filename")));
    m_ptNameOrigin = names->point("pos").value_or(Point{});
    m_szName = names->size("size").value_or(platform::Size{});
    if (m_pNameSheet == nullptr) {
      platform::Log::write("WBalance: no name sheet \"%s\"", names->string("filename").c_str());
    }
  }
}

// A drawn hand shows no seat panel: its totals and buttons gather round the
// one Continue in the middle, at places of their own.
void WBalance::readDrawnSpots(Dictionary* section) {
  Dictionary* drawn = getSectionByKey(section, "liujuFace");
  const std::pair<VControl*, const char*> parts[] = {
      {m_pImgTotal.get(), "img_Heji"},      {m_pTotalFan.get(), "totalfanfnt"}, {m_pImgRate.get(), "img_Beilv"},
      {m_pTotalRate.get(), "totalratefnt"}, {m_pBtnReturn.get(), "btnReturn"},  {m_pBtnRecharge.get(), "btnChongZ"},
      {m_pBtnHigher.get(), "btnHigher"}};
  // Cleared first, so reading a layout again replaces the spots instead of listing the controls
  // twice.
  m_vecDrawnSpots.clear();
  for (const auto& [control, key] : parts) {
    DrawnSpot spot;
    spot.control = control;
    spot.usual = control->getPosition();
    Dictionary* entry = drawn != nullptr ? getSectionByKey(drawn, key) : nullptr;
    // Both the entry and its "pos" are optional. Without them moves stays false, and
    // placeForDrawnHand() leaves the control at its usual place even for a drawn hand.
    if (std::optional<Point> at = entry != nullptr ? entry->point("pos") : std::nullopt) {
      spot.drawn = *at;
      spot.moves = true;
    }
    m_vecDrawnSpots.push_back(spot);
  }
}

void WBalance::placeForDrawnHand(bool drawn) {
  // Works in both directions: passing false puts back the places a drawn hand changed, so it has
  // to be called for ordinary hands too once a drawn one has been shown.
  for (const DrawnSpot& spot : m_vecDrawnSpots) {
    spot.control->setPosition(drawn && spot.moves ? spot.drawn : spot.usual);
  }
}

void WBalance::readSeatRows(Dictionary* section) {
  constexpr float kRowGap = 3.0f;
  // The row's parts are listed beside the row, placed inside it.
  Dictionary* rowSection = section;
  for (std::size_t k = 0; k < m_vecRows.size(); ++k) {
    SeatRow& row = m_vecRows[k];
    row.back->readFromPlist(section, "itemback");
    // Each row reads the same entry and is then lowered by its own step. With a height of 60 the
    // steps are 0, 63, 126 and so on; the new reading before the shift keeps steps from adding up.
    float step = (row.back->getContentSize().height + kRowGap) * static_cast<float>(k);
    row.back->setPosition(row.back->getPosition() - Point{0, step});
    row.name->readFromPlist(rowSection, "lbName");
    row.amount->readFromPlist(rowSection, "numfnt");
    row.fanCaption->readFromPlist(rowSection, "lbfanname");
    row.fanCount->readFromPlist(rowSection, "lbfannum");
    row.piaoCaption->readFromPlist(rowSection, "lbpiaoname");
    row.piaoAmount->readFromPlist(rowSection, "lbpiaonum");
    row.banker->readFromPlist(rowSection, "img_Zhuang");
    for (Ref<VImage>& bird : row.birds) {
      bird->readFromPlist(rowSection, "imgzbird");
    }
  }
}

void WBalance::readTwoPlayerKeys(Dictionary* section) {
  if (section == nullptr) {
    return;
  }
  m_pErmjBack->readFromPlist(section, "wBack");
  // Falls back to the current value rather than to the origin, so a layout without this key keeps
  // the point the member already had.
  m_ptErmjWinCards = section->point("winCardsPos").value_or(m_ptErmjWinCards);
  m_pErmjReturn->readFromPlist(section, "btnReturn");
  m_pErmjWin->readFromPlist(section, "imgWin");
  m_pErmjLost->readFromPlist(section, "imgLost");
  m_pMaxItem->readFromPlist(section, "imgMaxHuTypeERMJ");
  m_pWinInfo->readFromPlist(section, "wWinInfo");
  m_pImgFan->readFromPlist(section, "imgFan");
  m_pLbFan->readFromPlist(section, "lbFan");
  m_pImgBalanceInfo->readFromPlist(section, "imgBalanceInfo");
  m_pLbHuFan->readFromPlist(section, "lbHuFan");
  m_pLbTimes->readFromPlist(section, "lbTimes");
  m_pItemList->readFromPlist(section, "lvHuType");
  // Held in a Ref so that the list's section stays available after this read has finished.
  m_pItemSection = Ref<Dictionary>(getSectionByKey(section, "lvHuType"));
  m_pPlayerInfo->readFromPlist(section, "wPlayerInfo");
  m_pAvatarFrame->readFromPlist(section, "imgAvatarFrame");
  m_pAvatar->readFromPlist(section, "imgPlayerAvatar");
  m_pPlayerName->readFromPlist(section, "lbPlayerName");
  m_pGoldWin->readFromPlist(section, "lbGoldWin");
  m_pErmjContinue->readFromPlist(section, "btnContinue");
  m_sFileHuType = section->string("sFileHuType");
  m_sFilePingHu = section->string("sFilePingHu");
  m_sFntFan0 = section->string("sFntFan0");
  m_sFntFan1 = section->string("sFntFan1");
}

// --- what both faces share -------------------------------------------------------

void WBalance::showMoneyButtons() {
  // The higher-room button and the recharge button exclude each other. In keyboard mode the
  // recharge button stays hidden, so there may be neither.
  if (boShowToHigher() == 1) {
    m_pBtnRecharge->setVisible(false);
    m_pBtnHigher->setVisible(true);
    return;
  }
  m_pBtnRecharge->setVisible(!UIConfig::keyboard);
  m_pBtnHigher->setVisible(false);
}

void WBalance::finishShowing() {
  // The face must be arranged before this method runs: setVisible() picks the light, the focus and
  // the key layout by m_btGameType and by which parts are visible. The block is set before the
  // window appears, and the time stamped last is what visit() counts from.
  NetManager::Singleton()->BlockProcess(kBlockMs);
  setVisible(true);
  m_nShownAt = TimeManager::singleton()->CurrentTime();
}

void WBalance::hideAndRelease() {
  // Hiding may drop the last outside reference to this window, so it is held until the method
  // ends.
  Ref<VControl> keep(this);
  setVisible(false);
  // Lifts the block before its time is up, so a button press lets waiting messages go on at once.
  NetManager::Singleton()->UnblockProcess(kGameOverId);
}

// The countdown sits on the Continue button of the face being shown.
void WBalance::moveTimerOnto(VControl* button) {
  if (m_pTimerBack->getParent() == button) {
    return;
  }
  // Leaving the old parent drops that parent's hold, so the timer is kept by a Ref until the new
  // button has taken it.
  Ref<VWindow> timer = m_pTimerBack;
  timer->removeFromParent();
  button->addChild(timer.get());
}

void WBalance::onBtnContinueClick(VControl*, Point) {
  // The window is gone and the block lifted before the table hears that the player is ready.
  hideAndRelease();
  table::pressReady();
}

void WBalance::onBtnReturnClick(VControl*, Point) {
  hideAndRelease();
  // With no panel the window has still been hidden and the block lifted; just the return to the
  // room is skipped, with a log line.
  if (WTableControlPanel* panel = table::controlPanel()) {
    panel->onBtnReturnRoomClick(nullptr, Point{});
  } else {
    platform::Log::write("WBalance: no control panel to return to the room with");
  }
}

void WBalance::onToHigherClick(VControl* sender, Point at) {
  // Leaves the present room first, hiding the settlement on the way, and only then asks for a
  // quick start.
  onBtnReturnClick(sender, at);
  table::doQuickStart();
}

// Unlike the other buttons this one neither hides the settlement nor lifts the block, so the
// countdown runs on behind the shop.
void WBalance::onBtnShopClick(VControl*, Point) { table::openShop(); }

void WBalance::onBtnShareClick(VControl*, Point) {
  // The summary is a pattern filled with the number stored on the share button. If it does not fit
  // the checked format, an empty summary is shared.
  std::string text = checkedFormatOf(m_sShareSummary, m_pBtnShare->getUserValue()).value_or("");
  table::shareToQQ(m_sShareTitle.c_str(), text.c_str(), "imageUrl", m_sShareImage.c_str(), m_sShareTarget.c_str());
}

// The back key and the outside touch answer the server as Return does, so
// the table never waits on a settlement nobody can see.
void WBalance::onClose() {
  // A hidden settlement has nothing left to answer, so a second close does not send the player
  // back to the room again.
  if (isVisible()) {
    onBtnReturnClick(nullptr, Point{});
  }
}

int WBalance::getStarLevel(int amount) { return getStarLevel(amount, table::roomRate()); }

// Compares the amount with multiples of the room rate, highest first. At a rate of 100, 1499 earns
// one star, 1500 two and 3700 three; zero or a loss earns none.
int WBalance::getStarLevel(int amount, int rate) {
  constexpr long long kTwoStars = 15;
  constexpr long long kThreeStars = 37;
  if (amount <= 0) {
    return 0;
  }
  // Widened so that the comparison is made in 64 bits; the thresholds are long long too, so a
  // large rate does not overflow the product.
  const long long value = amount;
  if (value >= kThreeStars * rate) {
    return 3;
  }
  if (value >= kTwoStars * rate) {
    return 2;
  }
  return 1;
}

int WBalance::boShowToHigher() {
  if (table::isMatch()) {
    return 0;
  }
  const std::int64_t gold = table::myGold();
  bool found = false;
  table::LobbyRoom best;
  // Looks for the affordable room with the highest minimum; on a tie the first one listed stays.
  // With 30000 gold, a minimum of 20000 is the highest that still qualifies.
  for (const table::LobbyRoom& room : table::lobbyRooms()) {
    // Enough for a room means half as much again as its minimum.
    bool affordable = static_cast<double>(gold) >= static_cast<double>(room.minGold) * 1.5;
    if (affordable && (!found || room.minGold > best.minGold)) {
      best = room;
      found = true;
    }
  }
  // A move is offered only when that room's id is greater than the current one, so the test relies
  // on ids that rise with the level of the room. No affordable room gives 0, as does a match
  // above.
  return found && table::roomId() < best.id ? 1 : 0;
}

void WBalance::starVisibleAndSound(int index) {
  if (index < 0 || index >= kStars) {
    return;
  }
  m_apStars[static_cast<std::size_t>(index)]->setVisible(true);
  if (!m_sStarSound.empty() && VControl::isEnableClickSound()) {
    // Stars are indexed from 0 but their sounds are numbered from 1, so star 0 plays the file
    // ending in "1.ogg".
    VControl::playEffect(m_sStarSound + std::to_string(index + 1) + ".ogg");
  }
}

void WBalance::setAnimotionLightAction() {
  // The pulse belongs to the four-seat panel; it stops when another face shows.
  if (m_btGameType != 0 || !m_pBack->isVisible() || !isVisible()) {
    m_pLightAction->setVisible(false);
    return;
  }
  m_pLightAction->setVisible(true);
  // The sequence ends by calling this method again, so the pulse repeats and the conditions above
  // are checked before every new round.
  auto* again = platform::CallFunc::create(platform::Callback<void()>(this, &WBalance::setAnimotionLightAction));
  m_pLightAction->runAction(platform::Sequence::create({platform::ScaleTo::create(kLightHalfCycle, kLightPeak),
                                                        platform::ScaleTo::create(kLightHalfCycle, 1.0f), again}));
  if (m_pLogoWin->isVisible()) {
    // The eye appears with the start of the pulse and goes out when the light reaches its peak.
    m_pLogoEye->runAction(platform::Sequence::create(
        {platform::Show::create(), platform::DelayTime::create(kLightHalfCycle), platform::Hide::create()}));
  }
}

void WBalance::setVisible(bool visible) {
  // The base call and the steps after it may let go of this window, so it is held until the end.
  Ref<VControl> keep(this);
  // Both changes are worked out before the base call alters isVisible(). A call that repeats the
  // current state is neither, so it does not start a second pulse or reset the focus.
  const bool showing = visible && !isVisible();
  const bool hiding = !visible && isVisible();
  VPopupWnd::setVisible(visible);
  VUIManager* layer = currentSceneControlLayer();
  if (showing) {
    // The light pulses behind a four-seat win or loss, not over a drawn hand.
    if (m_btGameType == 0 && m_pBack->isVisible()) {
      setAnimotionLightAction();
    }
    if (UIConfig::keyboard && layer != nullptr) {
      registerNavigation(layer);
      // A drawn hand has its own key layout; otherwise the focus goes to the Continue button of
      // the face on screen.
      if (m_pImgDrawn->isVisible()) {
        layer->useLayout("BalanceLiuju");
      } else {
        (m_btGameType == 2 ? m_pErmjContinue : m_pBtnContinue)->setFocus();
      }
    }
  }
  if (hiding) {
    // Without this the call at the end of the light's sequence would still be pending after the
    // window is hidden.
    m_pLightAction->stopAllActions();
    m_pLogoEye->stopAllActions();
    if (UIConfig::keyboard && layer != nullptr) {
      layer->useLayout("Main");
    }
  }
}

void WBalance::registerNavigation(VUIManager* layer) {
  // The names stay the same for both faces and are bound to the matching buttons, which is why
  // this runs again at each keyboard showing.
  layer->RegisterControl("BalancebtnReturn", m_btGameType == 2 ? m_pErmjReturn.get() : m_pBtnReturn.get());
  layer->RegisterControl("BalancebtnContinue", m_btGameType == 2 ? m_pErmjContinue.get() : m_pBtnContinue.get());
  layer->RegisterControl("BalancebtnChongZ", m_pBtnRecharge.get());
  layer->RegisterControl("BalancebtnHigher", m_pBtnHigher.get());
  layer->RegisterControl("BalancebtnLiujuContinue", m_pBtnDrawnContinue.get());
}

bool WBalance::isMatchTable() { return table::roomMatchId() >= kMatchRoomFloor; }

void WBalance::showCountdown(unsigned elapsed) {
  const int total = isMatchTable() ? kMatchCountdownSeconds : kCountdownSeconds;
  // Whole seconds are subtracted, so 3999 ms count as 3. The result drops below zero one second
  // after it reaches 0, which leaves "00" on screen for that second before the window hides.
  int left = total - static_cast<int>(elapsed / 1000);
  if (left < 0) {
    // Hidden by time alone: the block then runs out by itself.
    setVisible(false);
    left = 0;
  }
  m_nCountdown = left;
  char text[16];
  // The precision pads to two digits, so 7 is written as "07".
  std::snprintf(text, sizeof text, "%.2d", left);
  m_pLbTimer->setCaption(text);
}

void WBalance::visit() {
  if (!isVisible()) {
    return;
  }
  // showCountdown() can hide the window in the middle of this call, so it is held until the
  // drawing is done.
  Ref<VControl> keep(this);
  const unsigned elapsed = TimeManager::singleton()->CurrentTime() - m_nShownAt;
  // Nothing is drawn during the first kAppearMs, yet that time already counts towards the
  // countdown.
  if (elapsed < kAppearMs) {
    return;
  }
  VWindow::setScale(1.0f);
  showCountdown(elapsed);
  // Asked again because the countdown may just have run out; a window hidden that way must not be
  // drawn once more.
  if (!isVisible()) {
    return;
  }
  // The children are drawn first, so the name pictures drawn afterwards lie over the panel.
  VPopupWnd::visit();
  if (m_btGameType == 2) {
    countUpGold();
    return;
  }
  drawNamePictures();
  speakNextName();
}

namespace {

VButton* shownOf(std::initializer_list<VButton*> buttons) {
  // The first visible button wins, so callers list them by priority; null means that none is
  // visible.
  for (VButton* button : buttons) {
    if (button != nullptr && button->isVisible()) {
      return button;
    }
  }
  return nullptr;
}

}  // namespace

VButton* WBalance::continueButton() const {
  return shownOf({m_pErmjContinue.get(), m_pBtnDrawnContinue.get(), m_pBtnContinue.get()});
}

// Gives null while showMoneyButtons() has the button hidden, so callers have to check the result.
VButton* WBalance::higherButton() const { return shownOf({m_pBtnHigher.get()}); }

VButton* WBalance::returnButton() const { return shownOf({m_pErmjReturn.get(), m_pBtnReturn.get()}); }
