/*
 * Builds the lobby's front buttons from the layout and plays a check animation between a tap and
 * the opening of the chooser. readFromPlist creates the buttons first, then the checks and glows,
 * and last applies the closed-casino layout. A tap goes through clickContentButton, which opens
 * the chooser at once or starts an animation; AnimotionCompleteEvent then locks the other buttons
 * at its start and opens the chooser at its end. Tags link these steps: on a button the tag is the
 * lock state, on a check animation it is the chooser tab.
 */
#include "Lobby/hall/WHallContent.h"

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "Lobby/hall/LayoutAnimation.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/room/WChooseRoom.h"
#include "Platform/storage/FileUtils.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

namespace {

// Buttons stand above the glows that light them from behind.
constexpr int kButtonDepth = 2;
constexpr int kGlowDepth = 1;
constexpr int kCheckDepth = 3;
// The movements of the shared check animation for each button.
constexpr int kMatchMovement = 1;
constexpr int kOrdinaryMovement = 0;
constexpr int kOrdinary2Movement = 2;
constexpr int kGameTypeOther = 1;

// Reads the spot a button takes when the casino is closed. A missing section or point gives a
// default-constructed point.
platform::Point pos1Of(platform::Dictionary* section, const char* key) {
  platform::Dictionary* sub = VControl::getSectionByKey(section, key);
  return sub != nullptr ? sub->point("pos1").value_or(platform::Point{}) : platform::Point{};
}

platform::Point plus(platform::Point a, platform::Point b) { return {a.x + b.x, a.y + b.y}; }

}  // namespace

WHallContent* WHallContent::create() { return platform::createAutoreleased<WHallContent>(); }

WHallContent::~WHallContent() = default;

void WHallContent::setVisible(bool visible) {
  if (visible != isVisible()) {
    VWindow::setVisible(visible);
  }
}

void WHallContent::visit() {
  if (isVisible()) {
    VWindow::visit();
  }
}

// Creates the children as well as placing them, so the buttons exist only after a successful call,
// and each such call adds a fresh set. Without the section nothing is built.
void WHallContent::readFromPlist(platform::Dictionary* dict, const char* key) {
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  VWindow::readFromPlist(dict, key);
  m_pImgInverted = VImage::create();
  m_pImgInverted->readFromPlist(section, "imgInverted");
  addChild(m_pImgInverted.get());
  buildButtons(section);
  buildCheckAnimations(section);
  buildGlows(section);
  updateForTheCasino();
}

VButton* WHallContent::addButton(platform::Dictionary* section, const char* key,
                                 void (WHallContent::*member)(VControl*, platform::Point)) {
  VButton* button = VButton::create(this, member);
  button->readFromPlist(section, key);
  button->setTag(kFree);
  addChild(button, kButtonDepth);
  return button;
}

void WHallContent::buildButtons(platform::Dictionary* section) {
  m_pBtnMatch = addButton(section, "btnMatch", &WHallContent::onbtnMatchClick);
  m_ptMatchPos1 = pos1Of(section, "btnMatch");
  platform::Dictionary* match = getSectionByKey(section, "btnMatch");
  m_sFileBtnMatch1 = match != nullptr ? match->string("fileBtnMatch1") : "";
  // The button's own section wins and the panel's section is the fallback. If both lack the name
  // it stays empty, and updateForTheCasino keeps the normal picture.
  if (m_sFileBtnMatch1.empty()) {
    m_sFileBtnMatch1 = section->string("fileBtnMatch1");
  }
  m_pBtnOrdinary = addButton(section, "btnOrdinary", &WHallContent::onbtnOrdinaryClick);
  m_ptOrdinaryPos1 = pos1Of(section, "btnOrdinary");
  platform::Dictionary* ordinaryAni = getSectionByKey(section, "aniOrdinary");
  if (platform::KeyframeAnimation* decoration = layoutanim::create(ordinaryAni)) {
    // As a child of the button the decoration moves and hides with it, unlike the glows, which are
    // children of the panel and must be repositioned by hand.
    m_pBtnOrdinary->addChild(decoration);
    layoutanim::playFirst(decoration);
  }
  m_pBtnEntertainment = addButton(section, "btnEntertainment", &WHallContent::onbtnEntertainmentClick);
  m_pBtnActivity = addButton(section, "btnActivity", &WHallContent::onbtnActivityClick);
  m_pBtnActivity->setVisible(false);
  m_pBtnBRNN = addButton(section, "btnBRNN", &WHallContent::onbtnBRNNClick);
  if (platform::KeyframeAnimation* decoration = layoutanim::create(getSectionByKey(section, "aniBRNN"))) {
    m_pBtnBRNN->addChild(decoration);
    layoutanim::playFirst(decoration);
  }
  m_pBtnOrdinary2 = addButton(section, "btnOrdinary2", &WHallContent::onbtnOrdinary2Click);
}

// tag is the chooser tab, which AnimotionCompleteEvent maps back to a button through
// buttonOfIndex. The animation stays hidden until its button is tapped. restPos, if given,
// receives pos1 for the closed-casino layout.
platform::KeyframeAnimation* WHallContent::addCheck(platform::Dictionary* section, const char* key, int tag,
                                                    platform::Point* restPos) {
  platform::Dictionary* sub = getSectionByKey(section, key);
  platform::KeyframeAnimation* animation = layoutanim::create(sub);
  if (animation == nullptr) {
    return nullptr;
  }
  addChild(animation, kCheckDepth);
  animation->setListener(platform::KeyframeListener(this, &WHallContent::AnimotionCompleteEvent));
  animation->setVisible(false);
  animation->setTag(tag);
  if (restPos != nullptr) {
    *restPos = sub->point("pos1").value_or(platform::Point{});
  }
  return animation;
}

void WHallContent::buildCheckAnimations(platform::Dictionary* section) {
  m_pAniOrdinaryCheck = addCheck(section, "aniOrdinaryCheck", kOrdinaryTab, &m_ptOrdinaryCheckPos1);
  m_pAniMatchCheck = addCheck(section, "aniMatchCheck", kMatchTab, &m_ptMatchCheckPos1);
  // No rest position is needed, since the casino button is hidden when the casino is closed.
  m_pAniEntertainmentCheck = addCheck(section, "aniEntertainmentCheck", kCasinoTab, nullptr);
}

// Stores the glow's distance from the button in offset, so it can be placed again after the button
// moves. With offset (10, -5) and the button at (200, 300) the glow lands at (210, 295).
platform::KeyframeAnimation* WHallContent::addGlow(platform::Dictionary* section, const char* key, VButton* button,
                                                   platform::Point* offset) {
  platform::Dictionary* sub = getSectionByKey(section, key);
  platform::KeyframeAnimation* glow = layoutanim::create(sub);
  if (glow == nullptr) {
    return nullptr;
  }
  *offset = layoutanim::offset(sub);
  addChild(glow, kGlowDepth);
  glow->setPosition(plus(*offset, button->getPosition()));
  reorderChild(glow, button->getZOrder() - 1);
  layoutanim::playFirst(glow);
  return glow;
}

void WHallContent::buildGlows(platform::Dictionary* section) {
  m_pAniHuanL = addGlow(section, "aniHuanL", m_pBtnOrdinary.get(), &m_ptHuanLOffset);
  m_pAniYuL = addGlow(section, "aniYuL", m_pBtnEntertainment.get(), &m_ptYuLOffset);
  m_pAniJingJ = addGlow(section, "aniJingJ", m_pBtnMatch.get(), &m_ptJingJOffset);
  platform::Dictionary* check = getSectionByKey(section, "aniBtnCheck");
  // One animation serves several buttons, so its tag and position are set per tap in
  // clickContentButton rather than here.
  m_pAniBtnCheck = layoutanim::create(check);
  if (m_pAniBtnCheck != nullptr) {
    m_ptBtnCheckOffset = layoutanim::offset(check);
    addChild(m_pAniBtnCheck.get(), kCheckDepth);
    m_pAniBtnCheck->setVisible(false);
    m_pAniBtnCheck->setListener(platform::KeyframeListener(this, &WHallContent::AnimotionCompleteEvent));
  }
}

platform::KeyframeAnimation* WHallContent::ownCheck(int index) const {
  switch (index) {
    case kMatchTab:
      return m_pAniMatchCheck.get();
    case kOrdinaryTab:
      return m_pAniOrdinaryCheck.get();
    case kCasinoTab:
      return m_pAniEntertainmentCheck.get();
    default:
      return nullptr;
  }
}

platform::KeyframeAnimation* WHallContent::glowOf(int index) const {
  switch (index) {
    case kMatchTab:
      return m_pAniJingJ.get();
    case kOrdinaryTab:
      return m_pAniHuanL.get();
    case kCasinoTab:
      return m_pAniYuL.get();
    default:
      return nullptr;
  }
}

VButton* WHallContent::buttonOfIndex(int index) const {
  switch (index) {
    case kMatchTab:
      return m_pBtnMatch.get();
    case kOrdinaryTab:
      return m_pBtnOrdinary.get();
    case kCasinoTab:
      return m_pBtnEntertainment.get();
    case kOrdinary2Tab:
      return m_pBtnOrdinary2.get();
    default:
      return nullptr;
  }
}

// Tab numbers are cast straight to RoomIndex, so the two sets must stay aligned. With no chooser
// the request is dropped.
void WHallContent::openChooser(int index) {
  WChooseRoom* chooser = SceneHall::singleton()->chooser();
  if (chooser != nullptr) {
    chooser->show(static_cast<RoomIndex>(index));
  }
}

// Opens the chooser directly when AllowNavigate is set or there is no animation to play; otherwise
// it opens only at the Complete event. The button's own check is preferred over the shared one.
// For ordinary2, own is null and the movement is 2, so the shared check plays with tag 5; the
// casino button passes kNoMovement, so without its own check it opens tab 4 at once.
void WHallContent::clickContentButton(VButton* button, int index, platform::KeyframeAnimation* own,
                                      int sharedMovement) {
  bool shared = sharedMovement != kNoMovement && m_pAniBtnCheck != nullptr;
  if (VControl::AllowNavigate || (own == nullptr && !shared)) {
    openChooser(index);
    return;
  }
  // Another button's check is running, and ignoring the tap stops a second chooser request from
  // starting.
  if (button->getTag() == kLocked) {
    return;
  }
  if (own != nullptr) {
    own->setVisible(true);
    own->play(0);
    return;
  }
  // Set before play, because the event handler finds the button through this tag.
  m_pAniBtnCheck->setTag(index);
  m_pAniBtnCheck->setVisible(true);
  m_pAniBtnCheck->play(sharedMovement);
  m_pAniBtnCheck->setPosition(plus(button->getPosition(), m_ptBtnCheckOffset));
}

void WHallContent::onbtnMatchClick(VControl*, platform::Point) {
  clickContentButton(m_pBtnMatch.get(), kMatchTab, m_pAniMatchCheck.get(), kMatchMovement);
}

void WHallContent::onbtnOrdinaryClick(VControl*, platform::Point) {
  clickContentButton(m_pBtnOrdinary.get(), kOrdinaryTab, m_pAniOrdinaryCheck.get(), kOrdinaryMovement);
}

void WHallContent::onbtnOrdinary2Click(VControl*, platform::Point) {
  clickContentButton(m_pBtnOrdinary2.get(), kOrdinary2Tab, nullptr, kOrdinary2Movement);
}

void WHallContent::onbtnEntertainmentClick(VControl*, platform::Point) {
  clickContentButton(m_pBtnEntertainment.get(), kCasinoTab, m_pAniEntertainmentCheck.get(), kNoMovement);
}

void WHallContent::onbtnMoreGameClick(VControl*, platform::Point) { openChooser(kMoreGames); }

void WHallContent::onbtnBRNNClick(VControl*, platform::Point) {
  SceneLogin* login = SceneLogin::singleton();
  // Bypasses the chooser: the login window is asked to change to game type 1, and without that
  // window the tap has no effect.
  if (login->m_pLogin != nullptr) {
    login->m_pLogin->changeGameByType(kGameTypeOther, kLoadingText);
  }
}

void WHallContent::onbtnActivityClick(VControl* sender, platform::Point at) {
  SceneHall::singleton()->onbtnActivityClick(sender, at);
}

// Leaves out kMoreGames, for which buttonOfIndex returns null. The running button needs no lock
// because the Start event hides it.
void WHallContent::lockOthers(int index) {
  for (int other : {kMatchTab, kOrdinaryTab, kCasinoTab, kOrdinary2Tab}) {
    if (other != index) {
      buttonOfIndex(other)->setTag(kLocked);
    }
  }
}

void WHallContent::freeAll() {
  for (int index : {kMatchTab, kOrdinaryTab, kCasinoTab, kOrdinary2Tab}) {
    buttonOfIndex(index)->setTag(kFree);
  }
}

// For a tap on match, tag 1, Start hides that button and locks those of tabs 2, 4 and 5; Complete
// shows it again, opens tab 1 and frees the four buttons. With AllowNavigate set events are
// ignored, in step with clickContentButton, which then starts no animation.
void WHallContent::AnimotionCompleteEvent(platform::KeyframeAnimation* animation, platform::KeyframeEventKind kind,
                                          const std::string&, const std::string&) {
  if (VControl::AllowNavigate || animation == nullptr) {
    return;
  }
  int index = animation->getTag();
  VButton* button = buttonOfIndex(index);
  switch (kind) {
    case platform::KeyframeEventKind::Start:
      if (button != nullptr) {
        button->setVisible(false);
        lockOthers(index);
      }
      break;
    case platform::KeyframeEventKind::Complete:
      if (button != nullptr) {
        button->setVisible(true);
        openChooser(index);
      }
      animation->setVisible(false);
      animation->stop();
      // Stands outside the button test, so the locks are released even when the tag maps to no
      // button.
      freeAll();
      break;
    case platform::KeyframeEventKind::LoopComplete:
      animation->setVisible(false);
      animation->stop();
      break;
    case platform::KeyframeEventKind::Event:
      break;
  }
}

// Does nothing when the flag is clear, so it does not restore the normal layout. Buttons must be
// moved before their glows, whose positions are computed from the buttons' new ones.
void WHallContent::updateForTheCasino() {
  if (!UIConfig::closeTheCasino) {
    return;
  }
  m_pBtnEntertainment->setVisible(false);
  m_pBtnBRNN->setVisible(false);
  m_pBtnOrdinary->setPosition(m_ptOrdinaryPos1);
  if (m_pAniOrdinaryCheck != nullptr) {
    m_pAniOrdinaryCheck->setPosition(m_ptOrdinaryCheckPos1);
  }
  m_pBtnMatch->setPosition(m_ptMatchPos1);
  // The picture is changed only if the file is present; otherwise the button keeps the one it has.
  if (!m_sFileBtnMatch1.empty() && platform::FileUtils::shared().isFileExist(m_sFileBtnMatch1)) {
    m_pBtnMatch->setFileName(m_sFileBtnMatch1.c_str());
  }
  if (m_pAniMatchCheck != nullptr) {
    m_pAniMatchCheck->setPosition(m_ptMatchCheckPos1);
  }
  if (m_pAniJingJ != nullptr) {
    m_pAniJingJ->setPosition(plus(m_pBtnMatch->getPosition(), m_ptJingJOffset));
  }
  if (m_pAniYuL != nullptr) {
    m_pAniYuL->setPosition(plus(m_pBtnEntertainment->getPosition(), m_ptYuLOffset));
    m_pAniYuL->setVisible(false);
  }
  if (m_pAniHuanL != nullptr) {
    m_pAniHuanL->setPosition(plus(m_pBtnOrdinary->getPosition(), m_ptHuanLOffset));
  }
}
