/*
 * Switches the lobby between its main content and a chooser for rooms, matches and casino games.
 * The lists themselves belong to SceneHall; this window shows one of them at a time and tells
 * WLogin which game type the chosen tab needs. A tab can be opened by show(), by a tap or by
 * remote-control focus, and the three paths meet in openRoomTab, openMatchTab and openCasinoTab,
 * which expect their own tab to be checked already. A held arrow just records a direction; visit()
 * then drags the visible list a step on each pass.
 */
#include "Lobby/room/WChooseRoom.h"

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/login/WLogin.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/room/WRoomList.h"
#include "Platform/actions/KeyframeAnimation.h"
#include "Platform/actions/KeyframeData.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VImage.h"

namespace {

// One above the arrow pictures, which share the parent m_pBack, so the button lies over them where
// they overlap.
constexpr int kQuickstartDepth = 50;
constexpr int kArrowPictureDepth = 49;
// The game type is what tells the two room tabs apart, since both show the same room list. The
// match tab uses the four-seat type too.
constexpr int kFourSeatGameType = 0;
constexpr int kTwoPlayerGameType = 2;
constexpr const char* kLoadingText = "正在加载，请稍候...";
constexpr const char* kNavigateRooms = "Rooms";
constexpr const char* kNavigateMatches = "Matchs";
constexpr const char* kNavigateCasino = "Entertainments";

// Hall controls go through this helper because they may be null; a missing one is skipped.
void setShown(VControl* control, bool shown) {
  if (control != nullptr) {
    control->setVisible(shown);
  }
}

// The list view a held arrow drags: the room list's own, or the first list
// view inside another list window.
VListView* listViewOf(VControl* list) {
  if (auto* rooms = dynamic_cast<WRoomList*>(list)) {
    return rooms->getThisLListView();
  }
  // Looks at direct children only, and the first list view wins. A list window without one gives
  // null, which dragVisibleList takes as nothing to drag.
  for (platform::Node* child : list->getChildren()) {
    if (auto* view = dynamic_cast<VListView*>(child)) {
      return view;
    }
  }
  return nullptr;
}

// Does nothing unless remote-control navigation is on, so the tab openers can call it without a
// check of their own.
void useDpadLayout(const char* name) {
  if (VControl::AllowNavigate) {
    SceneHall::singleton()->controlLayer()->useLayout(name);
  }
}

}  // namespace

WChooseRoom* WChooseRoom::create() { return platform::createAutoreleased<WChooseRoom>(); }

WChooseRoom::WChooseRoom() = default;
WChooseRoom::~WChooseRoom() = default;

// Builds the parts that every layout has; the return button, arrows and animation wait for
// readOptionalParts. The controls must exist before readFromPlist runs, since it uses them without
// null checks.
bool WChooseRoom::init() {
  if (!VWindow::init()) {
    return false;
  }
  m_pBack = VWindow::create();
  addChild(m_pBack.get());
  m_pImgGameName = VImage::create();
  m_pBack->addChild(m_pImgGameName.get());
  m_pContentBack = VWindow::create();
  m_pBack->addChild(m_pContentBack.get());
  m_pCheckBoxBar = VWindow::create();
  m_pBack->addChild(m_pCheckBoxBar.get());
  createTabs();
  m_pBtnQuickstart = VButton::create(this, &WChooseRoom::onBtnQuickstartClick);
  m_pBack->addChild(m_pBtnQuickstart.get(), kQuickstartDepth);
  return true;
}

void WChooseRoom::createTabs() {
  m_pCbOrdinary = VCheckBox::create(this, &WChooseRoom::onCbOrdinaryClick);
  m_pCbOrdinary2 = VCheckBox::create(this, &WChooseRoom::onCbOrdinaryClick2);
  m_pCbMatch = VCheckBox::create(this, &WChooseRoom::onCbMatchClick);
  m_pCbEntertainment = VCheckBox::create(this, &WChooseRoom::onCbEntertainmentClick);
  for (VCheckBox* tab : {m_pCbOrdinary.get(), m_pCbOrdinary2.get(), m_pCbMatch.get(), m_pCbEntertainment.get()}) {
    m_pCheckBoxBar->addChild(tab);
    // Gaining focus opens a tab as a tap does, so a remote can switch lists just by moving across
    // the bar.
    tab->m_pfnOnFocusOn = VSenderCallback(this, &WChooseRoom::onCbFocusOnEvent);
  }
}

// --- layout ------------------------------------------------------------------------------

void WChooseRoom::readFromPlist(platform::Dictionary* dict, const char* key) {
  // A missing section leaves the whole window as it was. The base class gets the outer dictionary
  // and key because it looks the section up itself; the children read from the section.
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  VWindow::readFromPlist(dict, key);
  m_pBack->readFromPlist(section, "wBack");
  m_pImgGameName->readFromPlist(section, "imgGameName");
  m_pContentBack->readFromPlist(section, "wContentBack");
  m_pCheckBoxBar->readFromPlist(section, "wCheckBoxBar");
  m_pCbOrdinary->readFromPlist(section, "cbOrdinary");
  m_pCbOrdinary2->readFromPlist(section, "cbOrdinary2");
  m_pCbMatch->readFromPlist(section, "cbMatch");
  m_pCbEntertainment->readFromPlist(section, "cbEntertainment");
  m_pBtnQuickstart->readFromPlist(section, "btnQuickstart");
  readOptionalParts(section);
}

void WChooseRoom::readOptionalParts(platform::Dictionary* section) {
  readQuickstartAnimation(section->dictionary("aniQuickstart"));
  // The button is created by the first section that names it and reused afterwards, so reading a
  // second layout moves it instead of adding another.
  if (section->contains("btnReturn") && !m_pBtnReturn) {
    m_pBtnReturn = VButton::create(this, &WChooseRoom::onBtnReturnClick);
    addChild(m_pBtnReturn.get());
  }
  if (m_pBtnReturn) {
    m_pBtnReturn->readFromPlist(section, "btnReturn");
  }
  readArrows(section);
}

void WChooseRoom::readQuickstartAnimation(platform::Dictionary* animation) {
  // A loaded animation is kept: later layouts neither replace nor move it. If create() fails, the
  // pointer stays null and the next layout tries again.
  if (animation == nullptr || m_pAniQuickstart) {
    return;
  }
  // The file has to be in the cache before create(), which is given just the animation's name.
  platform::KeyframeCache::shared().addFile(animation->string("csbFile"));
  m_pAniQuickstart = platform::KeyframeAnimation::create(animation->string("name"));
  if (!m_pAniQuickstart) {
    return;
  }
  m_pBtnQuickstart->addChild(m_pAniQuickstart.get());
  // Without a "pos" entry the animation sits at the button's origin.
  m_pAniQuickstart->setPosition(animation->point("pos").value_or(platform::Point{}));
  m_pAniQuickstart->play(0);
}

void WChooseRoom::readArrows(platform::Dictionary* section) {
  // Each arrow is a picture with a button inside it. The button is looked for only when the
  // section has the picture, and as the picture's child it moves and hides with it.
  if (section->contains("imgListLeft")) {
    if (!m_pImgListLeft) {
      m_pImgListLeft = VImage::create();
      m_pBack->addChild(m_pImgListLeft.get(), kArrowPictureDepth);
    }
    m_pImgListLeft->readFromPlist(section, "imgListLeft");
    if (section->contains("btnGoLeft") && !m_pBtnGoLeft) {
      m_pBtnGoLeft = VButton::create();
      // Began and end handlers take the place of a click callback, because the arrow acts for as
      // long as it is held. The null is the unused move handler.
      m_pBtnGoLeft->setOnTouches<WChooseRoom>(this, &WChooseRoom::onbtnPrevTouchBegan, nullptr,
                                              &WChooseRoom::onbtnPrevTouchEnd);
      m_pImgListLeft->addChild(m_pBtnGoLeft.get());
    }
    if (m_pBtnGoLeft) {
      m_pBtnGoLeft->readFromPlist(section, "btnGoLeft");
    }
  }
  if (section->contains("mgListright")) {
    if (!m_pImgListRight) {
      m_pImgListRight = VImage::create();
      m_pBack->addChild(m_pImgListRight.get(), kArrowPictureDepth);
    }
    m_pImgListRight->readFromPlist(section, "mgListright");
    if (section->contains("btnGoRight") && !m_pBtnGoRight) {
      m_pBtnGoRight = VButton::create();
      m_pBtnGoRight->setOnTouches<WChooseRoom>(this, &WChooseRoom::onbtnNextTouchBegan, nullptr,
                                               &WChooseRoom::onbtnNextTouchEnd);
      m_pImgListRight->addChild(m_pBtnGoRight.get());
    }
    if (m_pBtnGoRight) {
      m_pBtnGoRight->readFromPlist(section, "btnGoRight");
    }
  }
}

// --- opening and closing -----------------------------------------------------------------------

void WChooseRoom::setVisible(bool visible) {
  // The hall's backdrop is a separate control, so it is switched here to keep it in step with this
  // window for show(), hide() and outside callers alike.
  setShown(SceneHall::singleton()->m_pChooseRoomBack, visible);
  VWindow::setVisible(visible);
}

void WChooseRoom::show(RoomIndex index) {
  setVisible(true);
  SceneHall* hall = SceneHall::singleton();
  setShown(hall->m_pContent, false);
  setShown(hall->m_pBgDown, false);
  // The panel's box is unchecked as well as hidden, so that it matches the panel, which is hidden
  // just below.
  if (hall->m_pCtrlPnlBox != nullptr) {
    hall->m_pCtrlPnlBox->setVisible(false);
    hall->m_pCtrlPnlBox->setChecked(false);
  }
  setShown(hall->m_pCtrlPnl, false);
  setShown(hall->m_pRelogin2, true);
  if (VControl::AllowNavigate) {
    setShown(hall->m_pBtnHallCloseTv, false);
  }
  setShown(hall->m_pBgAccCenter, false);
  // Clears the tab left from the last visit; the switch below then checks the one asked for.
  uncheckTabs();
  if (VControl::AllowNavigate) {
    // The controls are registered before the switch, because the tab openers change to a remote
    // layout that refers to them.
    registerDpadControls();
  }
  switch (index) {
    case ROOMINDEX_ORDINARY:
      // The tab is checked here by hand: openRoomTab unchecks the other tabs but does not touch
      // its own.
      m_pCbOrdinary->setChecked(true);
      openRoomTab(m_pCbOrdinary.get(), kFourSeatGameType);
      break;
    case ROOMINDEX_ORDINARY2:
      m_pCbOrdinary2->setChecked(true);
      openRoomTab(m_pCbOrdinary2.get(), kTwoPlayerGameType);
      break;
    case ROOMINDEX_MATCH:
      m_pCbMatch->setChecked(true);
      openMatchTab();
      break;
    case ROOMINDEX_CASINO:
      m_pCbEntertainment->setChecked(true);
      openCasinoTab();
      break;
    case ROOMINDEX_MOREGAMES:
      // Opens the hall's other-games control instead of a tab, so no tab is checked and the three
      // lists stay as they were.
      setShown(hall->m_pOtherGame, true);
      break;
    default:
      break;
  }
  if (UIConfig::functionPrompt) {
    CommonLayout::singleton()->hidePrompt(0, true);
  }
  m_bNeverShown = false;
}

// Gives the hall its content back and hides all three lists. The checked tab is left alone, since
// show() clears it next time.
void WChooseRoom::hide() {
  setVisible(false);
  SceneHall* hall = SceneHall::singleton();
  setShown(hall->m_pContent, true);
  setShown(hall->m_pBgDown, true);
  setShown(hall->m_pCtrlPnlBox, true);
  setShown(hall->m_pBgAccCenter, true);
  setShown(hall->m_pRelogin2, false);
  showLists(false, false, false);
  if (VControl::AllowNavigate) {
    // Has to follow the lines above, which have just shown this box: with a remote the hall goes
    // without it and has its own close button.
    setShown(hall->m_pCtrlPnlBox, false);
    setShown(hall->m_pBtnShare, false);
    setShown(hall->m_pBtnPromotion, false);
    setShown(hall->m_pBtnExchange, false);
    setShown(hall->m_pBtnHallCloseTv, true);
  }
}

void WChooseRoom::updateForTheCasino() { m_pCbEntertainment->setVisible(false); }

void WChooseRoom::uncheckTabs() {
  for (VCheckBox* tab : {m_pCbOrdinary.get(), m_pCbOrdinary2.get(), m_pCbMatch.get(), m_pCbEntertainment.get()}) {
    tab->setChecked(false);
  }
}

void WChooseRoom::registerDpadControls() {
  VUIManager* layer = VUIManager::inControlLayer();
  if (layer == nullptr) {
    return;
  }
  layer->RegisterControl("cbHuanle", m_pCbOrdinary.get());
  // The two-player tab: the remote's only way to the two-player rooms.
  layer->RegisterControl("cbHuanle2", m_pCbOrdinary2.get());
  layer->RegisterControl("cbYule", m_pCbEntertainment.get());
  layer->RegisterControl("cbJingji", m_pCbMatch.get());
  layer->RegisterControl("closeRooms", SceneHall::singleton()->m_pRelogin2);
  layer->RegisterControl("faststart2", m_pBtnQuickstart.get());
}

// --- tabs ---------------------------------------------------------------------------------------

bool WChooseRoom::reselectTab(VCheckBox* tab) {
  // A tap flips the box before the handler runs. Tapping the selected tab therefore arrives
  // unchecked: it is checked again and true tells the handler to stop, so the list is not
  // reloaded. A newly chosen tab arrives checked and gives false.
  if (tab->isChecked()) {
    return false;
  }
  tab->setChecked(true);
  return true;
}

// The lists share one pane, so callers pass at most one true; hide() passes three false.
void WChooseRoom::showLists(bool rooms, bool matches, bool casino) {
  SceneHall* hall = SceneHall::singleton();
  setShown(hall->m_pRoomList, rooms);
  setShown(hall->m_pMatchList, matches);
  setShown(hall->m_pEntertainment, casino);
}

void WChooseRoom::openRoomTab(VCheckBox* tab, int gameType) {
  for (VCheckBox* other : {m_pCbOrdinary.get(), m_pCbOrdinary2.get(), m_pCbMatch.get(), m_pCbEntertainment.get()}) {
    if (other != tab) {
      other->setChecked(false);
    }
  }
  showLists(true, false, false);
  // Needed on each opening because the casino tab hides this button.
  m_pBtnQuickstart->setVisible(true);
  if (WLogin::shared() != nullptr) {
    WLogin::shared()->changeGameByType(static_cast<unsigned char>(gameType), kLoadingText);
  }
  useDpadLayout(kNavigateRooms);
}

void WChooseRoom::openMatchTab() {
  m_pCbOrdinary->setChecked(false);
  m_pCbOrdinary2->setChecked(false);
  m_pCbEntertainment->setChecked(false);
  showLists(false, true, false);
  m_pBtnQuickstart->setVisible(true);
  if (WLogin::shared() != nullptr) {
    // Coming from the two-player tab, this switches the type from 2 back to 0.
    WLogin::shared()->changeGameByType(kFourSeatGameType, kLoadingText);
  }
  useDpadLayout(kNavigateMatches);
}

// Unlike the other openers this asks WLogin for no game change, so the type last chosen stays in
// force.
void WChooseRoom::openCasinoTab() {
  m_pCbOrdinary->setChecked(false);
  m_pCbOrdinary2->setChecked(false);
  m_pCbMatch->setChecked(false);
  showLists(false, false, true);
  m_pBtnQuickstart->setVisible(false);
  useDpadLayout(kNavigateCasino);
}

void WChooseRoom::onCbOrdinaryClick(VControl*, platform::Point) {
  if (reselectTab(m_pCbOrdinary.get())) {
    return;
  }
  openRoomTab(m_pCbOrdinary.get(), kFourSeatGameType);
}

void WChooseRoom::onCbOrdinaryClick2(VControl*, platform::Point) {
  if (reselectTab(m_pCbOrdinary2.get())) {
    return;
  }
  openRoomTab(m_pCbOrdinary2.get(), kTwoPlayerGameType);
}

void WChooseRoom::onCbMatchClick(VControl*, platform::Point) {
  if (reselectTab(m_pCbMatch.get())) {
    return;
  }
  openMatchTab();
}

void WChooseRoom::onCbEntertainmentClick(VControl*, platform::Point) {
  if (reselectTab(m_pCbEntertainment.get())) {
    return;
  }
  openCasinoTab();
}

void WChooseRoom::onCbFocusOnEvent(VControl* sender) {
  auto* tab = dynamic_cast<VCheckBox*>(sender);
  // Focus does not flip the box as a tap does, so a checked tab here is the one already open, and
  // moving back onto it must not load it again.
  if (tab == nullptr || tab->isChecked()) {
    return;
  }
  tab->setChecked(true);
  if (tab == m_pCbMatch.get()) {
    openMatchTab();
  } else if (tab == m_pCbEntertainment.get()) {
    openCasinoTab();
  } else if (tab == m_pCbOrdinary2.get()) {
    openRoomTab(tab, kTwoPlayerGameType);
  } else {
    openRoomTab(tab, kFourSeatGameType);
  }
  // Focus is asked for again after the opener has changed the remote layout. Should that call this
  // handler once more, the tab is already checked and the handler returns at once.
  tab->setFocus();
}

// --- buttons and arrows -----------------------------------------------------------------------

void WChooseRoom::onBtnQuickstartClick(VControl*, platform::Point) { CommonLayout::singleton()->doQuickStart(); }

void WChooseRoom::onBtnReturnClick(VControl* sender, platform::Point at) {
  SceneHall::singleton()->onReLoginClick(sender, at);
}

// Pressing just sets the direction and puts the synthetic finger back to 0; the movement comes
// from visit() until the touch ends.
void WChooseRoom::onbtnPrevTouchBegan(VControl*, platform::Point) {
  m_nScrollDirection = SCROLL_LEFT;
  m_fDragAt = 0;
}
void WChooseRoom::onbtnPrevTouchEnd(VControl*, platform::Point) { m_nScrollDirection = SCROLL_NONE; }
void WChooseRoom::onbtnNextTouchBegan(VControl*, platform::Point) {
  m_nScrollDirection = SCROLL_RIGHT;
  m_fDragAt = 0;
}
void WChooseRoom::onbtnNextTouchEnd(VControl*, platform::Point) { m_nScrollDirection = SCROLL_NONE; }

void WChooseRoom::visit() {
  // Returning here also stops the drag, so a hidden chooser moves no list even if an arrow is
  // still marked as held.
  if (!isVisible()) {
    return;
  }
  VWindow::visit();
  if (m_nScrollDirection != SCROLL_NONE) {
    dragVisibleList();
  }
}

void WChooseRoom::dragVisibleList() {
  SceneHall* hall = SceneHall::singleton();
  VListView* view = nullptr;
  // The casts give the three lists one common type, which a braced list in a range-for needs. The
  // first visible list is the one dragged.
  for (VControl* list : {static_cast<VControl*>(hall->m_pRoomList), static_cast<VControl*>(hall->m_pMatchList),
                         static_cast<VControl*>(hall->m_pEntertainment)}) {
    if (list != nullptr && list->isVisible()) {
      view = listViewOf(list);
      break;
    }
  }
  if (view == nullptr) {
    return;
  }
  // The list reads a drag from the last point it was moved to, so the
  // synthetic finger goes on from where the previous frame left it.
  float step = m_nScrollDirection == SCROLL_LEFT ? kArrowStep : -kArrowStep;
  // Holding left moves to 0 and then 20 in the first frame, 20 and then 40 in the next; holding
  // right gives 0, -20, -40. The step is per frame, so the speed follows the frame rate.
  view->doTouchMove(platform::Point{m_fDragAt, 0});
  m_fDragAt += step;
  view->doTouchMove(platform::Point{m_fDragAt, 0});
}
