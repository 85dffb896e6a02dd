/*
 * Turns a disc by half a turn per panel change and slides a lobby panel along with it. init builds
 * the children and readFromPlist places them, so the layout must be read after init. A change
 * starts in setRotationIndex, runs in startTurn and ends in rotationComplete, which hides the old
 * panel and makes the target current. Until then m_bTurning blocks a second change and m_nCurIndex
 * still names the panel being left. A title button opens the jump list, whose buttons feed their
 * tags back into setRotationIndex.
 */
#include "Lobby/hall/WHallCircular.h"

#include "AppFrame/config/UIConfig.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/match/WMatchInfo.h"
#include "Platform/actions/CallFunc.h"
#include "Platform/actions/Ease.h"
#include "Platform/actions/PositionActions.h"
#include "Platform/actions/Sequence.h"
#include "Platform/actions/TransformActions.h"
#include "Platform/scene/Director.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

namespace {

// The values double as HallCotentIndex numbers, since onbtnListClick casts a button's tag straight
// to a panel index. 3, the more-games panel, has no list button.
enum ListTag : int { kListMatch = 1, kListOrdinary = 2, kListCasino = 4 };
constexpr float kFullTurn = 360.0f;

}  // namespace

WHallCircular* WHallCircular::create() { return platform::createAutoreleased<WHallCircular>(); }

WHallCircular::~WHallCircular() = default;

VImage* WHallCircular::addDiscPicture(bool visible) {
  VImage* picture = VImage::create();
  picture->setVisible(visible);
  m_pCircular->addChild(picture);
  return picture;
}

// Title buttons hang on the carousel itself, not on the disc, so they stay upright while the disc
// turns.
VButton* WHallCircular::addTitleButton() {
  VButton* button = VButton::create(this, &WHallCircular::onbtnTitlteClick);
  button->setVisible(false);
  addChild(button);
  return button;
}

bool WHallCircular::init() {
  if (!VWindow::init()) {
    return false;
  }
  m_pCircular = VWindow::create();
  m_pCircular->setAnchorPoint({0.5f, 0.5f});
  m_pCircular->setCanTouch(false);
  addChild(m_pCircular.get());
  m_pBtnMatchTitlePic = addDiscPicture(false);
  m_pBtnOrdinaryTitlePic = addDiscPicture(false);
  m_pBtnMoreGameTitlePic = addDiscPicture(false);
  m_pImgGameName = addDiscPicture(true);
  m_pImgCircular = addDiscPicture(true);
  m_pImgUp = VImage::create();
  m_pImgUp->setCanTouch(false);
  m_pImgUp->setVisible(false);
  addChild(m_pImgUp.get());
  // Slots follow HallCotentIndex, because setRotationIndex looks the picture up by panel number.
  // The casino slot gets a bare picture without a layout entry, so discPicture(4) is still a valid
  // pointer when that panel is shown.
  m_apDiscPicture = {m_pImgGameName, m_pBtnMatchTitlePic, m_pBtnOrdinaryTitlePic, m_pBtnMoreGameTitlePic,
                     platform::Ref<VImage>(addDiscPicture(false))};
  m_pBtnOrdinaryTitle = addTitleButton();
  m_pBtnMoreGameTitle = addTitleButton();
  m_pBtnMatchTitle = addTitleButton();
  m_pBtnEntertainmentTitle = addTitleButton();
  // Slot 0 is null because the home panel has no title, so loops over this array start at
  // kHallMatchList.
  m_apTitleButton = {nullptr, m_pBtnMatchTitle, m_pBtnOrdinaryTitle, m_pBtnMoreGameTitle, m_pBtnEntertainmentTitle};
  m_pBtnList = VWindow::create();
  m_pBtnList->setVisible(false);
  addChild(m_pBtnList.get());
  m_pBtn1 = VButton::create(this, &WHallCircular::onbtnListClick);
  m_pBtn1->setTag(kListMatch);
  m_pBtn2 = VButton::create(this, &WHallCircular::onbtnListClick);
  m_pBtn2->setTag(kListOrdinary);
  m_pBtn3 = VButton::create(this, &WHallCircular::onbtnListClick);
  m_pBtn3->setTag(kListCasino);
  m_pBtnList->addChild(m_pBtn1.get());
  m_pBtnList->addChild(m_pBtn2.get());
  m_pBtnList->addChild(m_pBtn3.get());
  m_pImgDown = VImage::create();
  m_pImgDown->setCanTouch(false);
  m_pImgDown->setVisible(false);
  addChild(m_pImgDown.get());
  updateForTheCasino();
  return true;
}

void WHallCircular::visit() {
  if (isVisible()) {
    VWindow::visit();
  }
}

// A missing section leaves the carousel as it was, and a missing point keeps the value its field
// already had.
void WHallCircular::readFromPlist(platform::Dictionary* dict, const char* key) {
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  VWindow::readFromPlist(dict, key);
  m_pBtnList->readFromPlist(section, "btnList");
  platform::Dictionary* list = getSectionByKey(section, "btnList");
  m_pBtn1->readFromPlist(list, "btn1");
  m_pBtn2->readFromPlist(list, "btn2");
  m_pBtn3->readFromPlist(list, "btn3");
  if (list != nullptr) {
    m_ptPos1 = list->point("pos1").value_or(m_ptPos1);
    m_ptPos2 = list->point("pos2").value_or(m_ptPos2);
    m_ptPos3 = list->point("pos3").value_or(m_ptPos3);
    m_ptBtnPos = list->point("btnPos").value_or(m_ptBtnPos);
  }
  m_pCircular->readFromPlist(section, "circular");
  platform::Dictionary* circular = getSectionByKey(section, "circular");
  if (circular != nullptr) {
    m_ptTop = circular->point("pointTop").value_or(m_ptTop);
    m_ptDown = circular->point("pointDown").value_or(m_ptDown);
  }
  m_pImgGameName->readFromPlist(circular, "imgGameName");
  m_pImgCircular->readFromPlist(circular, "imgCircular");
  m_pBtnMatchTitlePic->readFromPlist(circular, "btnMatchTitle");
  m_pBtnOrdinaryTitlePic->readFromPlist(circular, "btnOrdinaryTitle");
  m_pBtnMoreGameTitlePic->readFromPlist(circular, "btnMoreGameTitle");
  m_pBtnMatchTitle->readFromPlist(circular, "btnMatchTitle");
  m_pBtnOrdinaryTitle->readFromPlist(circular, "btnOrdinaryTitle");
  m_pBtnMoreGameTitle->readFromPlist(circular, "btnMoreGameTitle");
  m_pBtnEntertainmentTitle->readFromPlist(circular, "btnEntertainmentTitle");
  // Overrides the positions just read: the title buttons share one spot, btnPos from the btnList
  // section. m_ptBtnPos must therefore be read before this loop.
  for (int index = kHallMatchList; index < kPanelCount; ++index) {
    m_apTitleButton[static_cast<std::size_t>(index)]->setPosition(m_ptBtnPos);
  }
  m_pImgUp->readFromPlist(section, "imgUp");
  m_pImgDown->readFromPlist(section, "imgDown");
  if (SceneHall::singleton()->m_bNoCircular) {
    createNamePictures(circular);
  }
}

void WHallCircular::createNamePictures(platform::Dictionary* circular) {
  m_pImgGameTitle = addDiscPicture(true);
  m_pImgGameTitle->readFromPlist(circular, "imgGameTitle");
  m_pImgMatchName = addDiscPicture(false);
  m_pImgMatchName->readFromPlist(circular, "imgMatchName");
  m_pImgOrdinaryName = addDiscPicture(false);
  m_pImgOrdinaryName->readFromPlist(circular, "imgOrdinaryName");
  m_pImgMoreGameName = addDiscPicture(false);
  m_pImgMoreGameName->readFromPlist(circular, "imgMoreGameName");
}

VButton* WHallCircular::titleButton(int index) const {
  if (index < 0 || index >= kPanelCount) {
    return nullptr;
  }
  return m_apTitleButton[static_cast<std::size_t>(index)].get();
}

// Counts list positions, not tags or panel numbers: listButton(3) is the button tagged 4.
VButton* WHallCircular::listButton(int number) const {
  switch (number) {
    case 1:
      return m_pBtn1.get();
    case 2:
      return m_pBtn2.get();
    case 3:
      return m_pBtn3.get();
    default:
      return nullptr;
  }
}

VImage* WHallCircular::discPicture(int index) const {
  if (index < 0 || index >= kPanelCount) {
    return nullptr;
  }
  return m_apDiscPicture[static_cast<std::size_t>(index)].get();
}

VWindow* WHallCircular::lobbyPanel(int index) { return SceneHall::singleton()->panel(index); }

// back picks the direction: +180 degrees forward, -180 back. A request for the current panel, for
// an index out of range or during a turn is dropped. The first matters because rotationComplete
// hides the panel being left, which would then be the one wanted.
void WHallCircular::setRotationIndex(HallCotentIndex index, bool back) {
  if (index == m_nCurIndex || m_bTurning || index < kHallContent || index >= kPanelCount) {
    return;
  }
  m_bTurning = true;
  hideBtnList();
  if (VButton* title = titleButton(m_nCurIndex)) {
    title->setVisible(false);
  }
  VImage* picture = discPicture(index);
  picture->setVisible(true);
  // The picture is placed so that it ends upright. At angle 0 it goes to the top point rotated by
  // 180, and the disc's half turn brings the total to 360; at 180 it goes to the lower point
  // unrotated, and the disc's turn to 360 or 0 leaves it upright.
  if (m_nAngle % static_cast<int>(kFullTurn) == 0) {
    picture->setRotation(static_cast<float>(kHalfTurn));
    picture->setPosition(m_ptTop);
  } else {
    picture->setRotation(0);
    picture->setPosition(m_ptDown);
  }
  m_pImgUp->setVisible(false);
  // Works on the position set just above, so the shift does not add up over repeated visits home.
  if (index == kHallContent) {
    picture->setPosition(picture->getPositionX() - kHomePictureShift, picture->getPositionY());
  }
  VWindow* shown = lobbyPanel(index);
  VWindow* current = lobbyPanel(m_nCurIndex);
  if (shown != nullptr) {
    shown->setVisible(true);
    // Lifts an incoming panel over the one it covers: with current at 5 and shown at 3, shown
    // moves to 6. The home panel is left underneath, because there the current panel is the one
    // that slides.
    if (index != kHallContent && current != nullptr && shown->getZOrder() < current->getZOrder() &&
        shown->getParent() != nullptr) {
      shown->getParent()->reorderChild(shown, current->getZOrder() + 1);
    }
  }
  float frameHeight = platform::Director::shared().frameSize().height;
  platform::Point target;
  // With a frame height of 720, a forward move starts the incoming panel at y 645 and aims for 75,
  // or 0 for more games; a back move aims for 645.
  if (back) {
    m_pImgDown->setVisible(false);
    target = {0, frameHeight - kPanelDrop};
    m_nAngle -= kHalfTurn;
  } else {
    m_nAngle += kHalfTurn;
    target = {0, index == kHallMoreGames ? 0.0f : kPanelDrop};
    if (shown != nullptr) {
      shown->setPosition(0, frameHeight - kPanelDrop);
    }
  }
  startTurn(index, target);
  m_nTargetIndex = index;
}

// RotateTo takes an absolute angle, so m_nAngle must be updated before this call. Only the disc's
// sequence reports completion; the panel's move has the same duration and easing, so both finish
// together. Going home moves the panel being left, otherwise the incoming one.
void WHallCircular::startTurn(int index, platform::Point target) {
  auto* turn = platform::EaseBackInOut::create(platform::RotateTo::create(kTurnSeconds, static_cast<float>(m_nAngle)));
  auto* done = platform::CallFunc::create(platform::Callback<void()>(this, &WHallCircular::rotationComplete));
  m_pCircular->runAction(platform::Sequence::create({turn, done}));
  VWindow* moving = lobbyPanel(index == kHallContent ? m_nCurIndex : index);
  if (moving != nullptr) {
    moving->runAction(platform::EaseBackInOut::create(platform::MoveTo::create(kTurnSeconds, target)));
  }
}

// The old panel and picture must be hidden before m_nCurIndex is overwritten, as it is the only
// record of them.
void WHallCircular::rotationComplete() {
  if (VWindow* panel = lobbyPanel(m_nCurIndex)) {
    panel->setVisible(false);
  }
  discPicture(m_nCurIndex)->setVisible(false);
  m_nCurIndex = m_nTargetIndex;
  // Brings a full turn back to the start: 180 + 180 = 360 becomes 0. A backward turn from 0 gives
  // -180, which the remainder leaves unchanged.
  m_nAngle %= static_cast<int>(kFullTurn);
  m_bTurning = false;
  if (m_nCurIndex != kHallContent) {
    m_pImgDown->setVisible(true);
    titleButton(m_nCurIndex)->setVisible(true);
  }
}

void WHallCircular::onbtnTitlteClick(VControl*, platform::Point) { showBtnList(); }

// Gives pos3 to the button of the current panel: btn1 on the match list, btn2 on the room list,
// btn3 on the casino list. More games has no button of its own and shares the casino order; the
// home panel leaves the buttons where they were.
void WHallCircular::placeListButtons() {
  switch (m_nCurIndex) {
    case kHallMatchList:
      m_pBtn1->setPosition(m_ptPos3);
      m_pBtn2->setPosition(m_ptPos2);
      m_pBtn3->setPosition(m_ptPos1);
      break;
    case kHallRoomList:
      m_pBtn1->setPosition(m_ptPos2);
      m_pBtn2->setPosition(m_ptPos3);
      m_pBtn3->setPosition(m_ptPos1);
      break;
    case kHallMoreGames:
    case kHallCasinoList:
      m_pBtn1->setPosition(m_ptPos1);
      m_pBtn2->setPosition(m_ptPos2);
      m_pBtn3->setPosition(m_ptPos3);
      break;
    default:
      break;
  }
}

// Works as a toggle, swapping the up and down pictures along with the list. Does nothing while the
// match info window is visible.
void WHallCircular::showBtnList() {
  WMatchInfo* matchInfo = WMatchInfo::singleton();
  if (matchInfo != nullptr && matchInfo->isVisible()) {
    return;
  }
  if (m_pBtnList->isVisible()) {
    m_pBtnList->setVisible(false);
    m_pImgDown->setVisible(true);
    m_pImgUp->setVisible(false);
    return;
  }
  m_pImgDown->setVisible(false);
  m_pImgUp->setVisible(true);
  placeListButtons();
  m_pBtnList->setVisible(true);
}

void WHallCircular::hideBtnList() { m_pBtnList->setVisible(false); }

void WHallCircular::onbtnListClick(VControl* sender, platform::Point) {
  if (sender == nullptr) {
    return;
  }
  WHallCircular* carousel = SceneHall::singleton()->carousel();
  if (carousel != nullptr) {
    carousel->setRotationIndex(static_cast<HallCotentIndex>(sender->getTag()), false);
  }
}

// Works one way: with the flag set the title buttons stop taking touches, so they no longer open
// the jump list; with it clear nothing is restored.
void WHallCircular::updateForTheCasino() {
  if (!UIConfig::closeTheCasino) {
    return;
  }
  for (int index = kHallMatchList; index < kPanelCount; ++index) {
    m_apTitleButton[static_cast<std::size_t>(index)]->setCanTouch(false);
  }
}
