/*
 * Slides an overlay in while the server plays the player's tiles, and out again when that ends.
 * The server's message enters through SCAutoOutCardHandle::Execute, which calls show or hide and
 * then updates the table's auto-play state. The close button and the back key meet in
 * onBtnCloseClick, which sends a stop request and hides the overlay without waiting for an answer.
 * m_bShown changes at once, ahead of the animations, and decides both whether touches are taken
 * and whether a finished slide may take the window off its layer.
 */
#include "GAME/tablewin/WAutoOutCard.h"

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "GAME/tablewin/TableWindowHooks.h"
#include "Platform/actions/CallFunc.h"
#include "Platform/actions/ColorActions.h"
#include "Platform/actions/PositionActions.h"
#include "Platform/actions/Sequence.h"
#include "Platform/core/Log.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;
using platform::Ref;

namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kGirlScale = 0.85f;
constexpr float kGirlStep = 10.0f;
// The hint waits until the other pictures rest: the back arrives at 0.2 s, the girl at 0.4 s, and
// the hint fades in from 0.8 s to 1.1 s.
constexpr float kHintDelay = 0.8f;
constexpr float kHintFade = 0.3f;
constexpr float kBelowEdge = 3.0f;

}  // namespace

WAutoOutCard* WAutoOutCard::create() { return platform::createAutoreleased<WAutoOutCard>(); }

WAutoOutCard::WAutoOutCard() = default;

WAutoOutCard::~WAutoOutCard() = default;

bool WAutoOutCard::init() {
  if (!VPopupWnd::init()) {
    return false;
  }
  setLayoutKey(kWindowName);
  m_pBack = Ref<VWindow>(VWindow::create());
  m_pBtnClose = Ref<VButton>(VButton::create(this, &WAutoOutCard::onBtnCloseClick));
  m_pGirl = Ref<VImage>(VImage::create());
  m_pRelaxHint = Ref<VImage>(VImage::create());
  addChild(m_pBack.get());
  m_pBack->addChild(m_pGirl.get());
  m_pBack->addChild(m_pRelaxHint.get());
  m_pBack->addChild(m_pBtnClose.get());
  m_pGirl->setScale(kGirlScale);
  m_pGirl->setOpacity(0);
  m_pRelaxHint->setOpacity(0);
  m_pBtnClose->setVisible(false);
  platform::Dictionary* boxes = getSectionByKey(UIConfig::sharedDict(), CommonLayout::kBoxesSection);
  // A missing section is only logged. init still succeeds, and readFromPlist leaves the pictures
  // as they were created.
  if (getSectionByKey(boxes, kSection) == nullptr) {
    platform::Log::write("WAutoOutCard: the layout has no \"%s\" section", kSection);
  }
  readFromPlist(boxes, kSection);
  // Out of sight below the table until the server plays for the player.
  m_pBack->setPosition(Point{0, -m_pBack->getContentSize().height - kBelowEdge});
  setCanTouch(false);
  // Names VControl's version explicitly, so no override of setVisible in a derived class runs
  // while the window is being set up.
  VControl::setVisible(false);
  return true;
}

void WAutoOutCard::readFromPlist(platform::Dictionary* dict, const char* key) {
  VPopupWnd::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  m_pBtnClose->readFromPlist(section, "btnClose");
  m_pBack->readFromPlist(section, "autoOutCardBack");
  m_pGirl->readFromPlist(section, "girl");
  m_pRelaxHint->readFromPlist(section, "imgRelaxHint");
  // The layout position is kept as the girl's resting place, because show moves her away from it
  // and both animations must end there.
  m_ptGirl = m_pGirl->getPosition();
  m_pGirl->setScale(kGirlScale);
}

void WAutoOutCard::stopPictures() {
  m_pBack->stopAllActions();
  m_pGirl->stopAllActions();
  m_pRelaxHint->stopAllActions();
}

// Stopping the button's actions also drops any step queued at their end, so its touches are given
// back here directly. Both show and hide need this, as the button stays usable in either state.
void WAutoOutCard::keepAutoPlayButtonUsable() {
  VControl* button = table::autoOutCardButton();
  if (button == nullptr) {
    return;
  }
  button->stopAllActions();
  if (!m_bButtonPlaceKept) {
    m_ptAutoButton = button->getPosition();
    m_bButtonPlaceKept = true;
  }
  table::giveTouchesBack(button);
}

// stopPictures must run before the new actions start. It cancels a hide that is still under way,
// together with its queued leaveLayer call.
void WAutoOutCard::show() {
  Ref<VControl> keep(this);
  m_bShown = true;
  m_pBtnClose->setVisible(true);
  setCanTouch(true);
  stopPictures();
  m_pBack->runAction(platform::MoveTo::create(kSlideSeconds, Point{0, 0}));
  // The girl starts 10 units right of her resting place, waits 0.2 s for the back to arrive, then
  // slides and fades in together.
  m_pGirl->setPosition(m_ptGirl + Point{kGirlStep, 0});
  m_pGirl->runAction(
      platform::Sequence::create({platform::DelayTime::create(kSlideSeconds),
                                  platform::Spawn::create({platform::MoveTo::create(kSlideSeconds, m_ptGirl),
                                                           platform::FadeIn::create(kSlideSeconds)})}));
  m_pRelaxHint->runAction(
      platform::Sequence::create({platform::DelayTime::create(kHintDelay), platform::FadeIn::create(kHintFade)}));
  keepAutoPlayButtonUsable();
}

// Touches stop at once, but the window stays visible until the slide ends and leaveLayer runs.
// Calling it again while hidden just replays the way out.
void WAutoOutCard::hide() {
  Ref<VControl> keep(this);
  m_bShown = false;
  m_pBtnClose->setVisible(false);
  setCanTouch(false);
  stopPictures();
  m_pRelaxHint->setOpacity(0);
  m_pGirl->runAction(platform::Spawn::create(
      {platform::MoveTo::create(kSlideSeconds, m_ptGirl), platform::FadeOut::create(kSlideSeconds)}));
  // With a back 100 units high this is y = -103, so the whole picture ends up 3 units below the
  // edge.
  const Point below{0, -m_pBack->getContentSize().height - kBelowEdge};
  // Once out of sight the overlay leaves the control layer, so the back
  // key goes to the table again.
  auto* gone = platform::CallFunc::create(platform::Callback<void()>(this, &WAutoOutCard::leaveLayer));
  // The back waits 0.2 s for the girl to fade, slides down until 0.4 s, and only then leaves the
  // layer.
  m_pBack->runAction(platform::Sequence::create(
      {platform::DelayTime::create(kSlideSeconds), platform::MoveTo::create(kSlideSeconds, below), gone}));
  keepAutoPlayButtonUsable();
}

void WAutoOutCard::leaveLayer() {
  // If the overlay was shown again in the meantime, it must not be taken away by the end of an
  // earlier hide.
  if (!m_bShown) {
    VPopupWnd::setVisible(false);
  }
}

void WAutoOutCard::onBtnCloseClick(VControl*, Point) {
  // Holds a reference for the length of the call, so the overlay outlives it even if something
  // called here releases it.
  Ref<VControl> keep(this);
  Packets::CSAutoOutCard request;
  request.m_btValue = Packets::CSAutoOutCard::kStop;
  NetManager::SendPacket(&request);
  hide();
}

void WAutoOutCard::onClose() { onBtnCloseClick(nullptr, Point{}); }

bool WAutoOutCard::isInRange(Point local) {
  // While shown it covers the table, so the table below takes no touch.
  return m_bShown && VPopupWnd::isInRange(local);
}

namespace Packets {

// State 0 hides the overlay and any other value shows it. State 1 then reports 0 (running) to the
// table, and state 0 reports 1 (armed). Without an overlay the message still counts as done, but
// the table's state is left alone.
int SCAutoOutCardHandle::Execute(SCAutoOutCard* message, Player*) {
  CommonLayout* shared = CommonLayout::singleton();
  WAutoOutCard* overlay = shared != nullptr ? shared->m_pAutoOutCard.get() : nullptr;
  if (overlay == nullptr) {
    platform::Log::write("SCAutoOutCard: there is no auto-play overlay");
    return EXECUTE_DONE;
  }
  Ref<VControl> keep(overlay);
  if (message->m_btState != 0) {
    // Needed before show, because leaveLayer made the window invisible after the last hide and
    // show itself does not undo that.
    overlay->setVisible(true);
    overlay->show();
  } else {
    overlay->hide();
  }
  // The table's auto-play button asks for auto-play again unless the server now plays.
  table::autoOutCardState(message->m_btState != 1 ? 1 : 0);
  return EXECUTE_DONE;
}

}  // namespace Packets
