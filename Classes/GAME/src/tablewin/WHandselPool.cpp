/*
 * Shows the bonus pool's amount, opens and closes its rules, and announces large growth over the
 * table. The layout is read once and supplies the announcement's resting point, which later
 * animations start from and return to. The owner stores a value with setCurrentValue, arms the
 * panel with setHandselPoolState and then calls ActionForRadioForHandselPool, which compares that
 * value with the last one announced. The amount label is separate: it shows the text given to
 * setPoolMonyNum and does not follow the stored value.
 */
#include "GAME/tablewin/WHandselPool.h"

#include "AppFrame/config/UIConfig.h"
#include "GAME/seat/SeatFaceHooks.h"
#include "Platform/actions/CallFunc.h"
#include "Platform/actions/ColorActions.h"
#include "Platform/actions/PositionActions.h"
#include "Platform/actions/Sequence.h"
#include "Platform/actions/VisibilityActions.h"
#include "Platform/core/Log.h"
#include "VKControls/lists/VLabelBMFont.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;
using platform::Ref;

namespace {

// Together these hide the announcement about 8 s after it is started: 6 s of waiting, 1 s of
// rising with the fade in its first half, and 1 s at rest.
constexpr float kAnnounceDelay = 6.0f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kRiseSeconds = 1.0f;
constexpr float kStaySeconds = 1.0f;

}  // namespace

WHandselPool* WHandselPool::create() { return platform::createAutoreleased<WHandselPool>(); }

WHandselPool::WHandselPool() = default;

// The announcement may live on the table's overlay; it leaves with the pool.
// (When it is the pool's own child the pool's children go with the pool.)
WHandselPool::~WHandselPool() {
  // The null test covers a pool whose init failed or never ran, so that no announcement was made.
  if (m_pImgAnnounce != nullptr && m_pImgAnnounce->getParent() != this) {
    m_pImgAnnounce->removeFromParent();
  }
}

bool WHandselPool::init() {
  if (!VWindow::init()) {
    return false;
  }
  m_pImgPool = Ref<VImage>(VImage::create());
  m_pBtnQuestion = Ref<VButton>(VButton::create(this, &WHandselPool::onBtnQuestionClick));
  m_pLbAmount = Ref<VLabelBMFont>(VLabelBMFont::create());
  m_pImgRules = Ref<VImage>(VImage::create());
  m_pRulesList = Ref<VListView>(VListView::create());
  // Gets no parent here. This reference alone keeps it alive until placeAnnouncement chooses one.
  m_pImgAnnounce = Ref<VImage>(VImage::create());
  m_pLbAnnounce = Ref<VLabelBMFont>(VLabelBMFont::create());
  addChild(m_pImgPool.get());
  m_pImgPool->addChild(m_pBtnQuestion.get());
  m_pImgPool->addChild(m_pLbAmount.get());
  addChild(m_pImgRules.get());
  m_pImgRules->addChild(m_pRulesList.get());
  m_pImgRules->setVisible(false);
  m_pImgRules->setOnTouches(this, nullptr, nullptr, &WHandselPool::onRulesTouched);
  m_pImgAnnounce->addChild(m_pLbAnnounce.get());
  m_pImgAnnounce->setVisible(false);
  m_pLbAmount->setAnchorPoint(Point{1, 0.5f});
  m_pLbAmount->setCaption("0");
  m_pLbAnnounce->setAnchorPoint(Point{0.5f, 0});
  return true;
}

void WHandselPool::readFromPlist(platform::Dictionary* dict, const char* key) {
  if (m_bLoaded) {
    return;
  }
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    platform::Log::write("WHandselPool: the layout has no \"%s\" section", key != nullptr ? key : "");
    return;
  }
  // Set only once the section is found, so a call with a missing section can be followed by
  // another that succeeds.
  m_bLoaded = true;
  VWindow::readFromPlist(dict, key);
  m_pImgPool->readFromPlist(section, "imgPool");
  m_pBtnQuestion->readFromPlist(section, "btnQuestion");
  m_pLbAmount->setFontName(section->string("handselPoolFontfnt").c_str());
  if (platform::Dictionary* numberAt = getSectionByKey(section, "lbMoneyNumPos")) {
    placeAmount(numberAt->point("lbNumPos").value_or(Point{}));
  }
  m_pLbAmount->setCaption("0");
  m_pImgRules->readFromPlist(section, "imgRulesDisplay");
  m_pRulesList->readFromPlist(section, "list");
  // The rules picture is optional: it is created only when the layout lists it, so
  // m_pImgRulesContent may stay null.
  if (section->contains("imgRulescontent")) {
    m_pImgRulesContent = Ref<VImage>(VImage::create());
    m_pImgRulesContent->readFromPlist(section, "imgRulescontent");
    m_pRulesList->addChild(m_pImgRulesContent.get());
  }
  m_pImgAnnounce->readFromPlist(section, "imgMoneyRadioNum");
  m_pLbAnnounce->readFromPlist(section, "lbMoneyNum");
  m_ptAnnounce = m_pImgAnnounce->getPosition();
  placeAnnouncement();
  // With the keyboard setting on, the whole pool picture opens and closes the rules, not just the
  // question button.
  if (UIConfig::keyboard) {
    m_pImgPool->setOnTouches(this, nullptr, nullptr, &WHandselPool::onBtnQuestionClick);
  }
}

// The amount's right end and middle sit on the point: the digits are drawn
// right-aligned in a box that ends there.
void WHandselPool::placeAmount(Point at) {
  constexpr platform::Size kAmountBox{150, 24};
  m_pLbAmount->setAlignment(ALIGN_RIGHT);
  m_pLbAmount->setContentSize(kAmountBox);
  // Takes off the box's full width and half its height: a point of (300, 50) gives the position
  // (150, 38).
  m_pLbAmount->setPosition(at - Point{kAmountBox.width, kAmountBox.height / 2});
}

// The announcement rises over the whole table, above the seats.
void WHandselPool::placeAnnouncement() {
  // Called at loading and again before each announcement, since the back window may be set or
  // replaced in between. Without one the pool itself is the parent.
  platform::Node* over = table::overlayNode();
  platform::Node* parent = over != nullptr ? over : this;
  if (m_pImgAnnounce->getParent() == parent) {
    return;
  }
  // The node must leave its old parent before it gets a new one. m_pImgAnnounce keeps it alive
  // between the two calls.
  m_pImgAnnounce->removeFromParent();
  parent->addChild(m_pImgAnnounce.get(), kAnnounceZ);
}

void WHandselPool::setPoolNumFont(const char* font) { m_pLbAmount->setFontName(font != nullptr ? font : ""); }

void WHandselPool::setPoolMonyNum(const char* text) { m_pLbAmount->setCaption(text != nullptr ? text : ""); }

// Turning the panel off also closes the rules, so they are not open when it comes back. An
// announcement already started runs to its end.
void WHandselPool::setHandselPoolState(bool on) {
  setVisible(on);
  m_bArmed = on;
  if (!on) {
    m_pImgRules->setVisible(false);
  }
}

void WHandselPool::ActionForRadioForHandselPool(int) {
  // The growth must be more than a step: after 0, a pool of 1000000 stays silent and 1000001 is
  // announced. The sum is made in long long because a last value near the 32-bit limit would
  // overflow. If the pool falls, nothing is announced until it passes the old mark by more than a
  // step.
  if (!m_bArmed || static_cast<long long>(m_nLastAnnounced) + kAnnounceStep >= m_nCurrent) {
    return;
  }
  placeAnnouncement();
  m_pLbAnnounce->setCaption("");
  if (m_nCurrent >= 0) {
    // Whole units only, with the remainder dropped: 2345678 is shown as 234.
    m_pLbAnnounce->setCaption(std::to_string(m_nCurrent / kAnnounceUnit));
  }
  // A previous announcement may still be waiting or rising. Its actions must stop before the
  // picture is reset, or they would go on moving it and hide it early.
  m_pImgAnnounce->stopAllActions();
  m_pImgAnnounce->setVisible(false);
  m_pImgAnnounce->setOpacity(0);
  // Starts 250 units below the resting point, invisible until the Show step after the delay.
  m_pImgAnnounce->setPosition(m_ptAnnounce - Point{0, kAnnounceRise});
  auto* rise = platform::Spawn::create(
      {platform::FadeIn::create(kFadeSeconds), platform::MoveTo::create(kRiseSeconds, m_ptAnnounce)});
  auto* done = platform::CallFunc::create(platform::Callback<void()>(this, &WHandselPool::SetimgMoneyRadioNumState));
  m_pImgAnnounce->runAction(
      platform::Sequence::create({platform::DelayTime::create(kAnnounceDelay), platform::Show::create(), rise,
                                  platform::DelayTime::create(kStaySeconds), done}));
  // Recorded when the animation starts, not when it ends, so further calls during the delay do not
  // restart it for the same value.
  m_nLastAnnounced = m_nCurrent;
}

void WHandselPool::SetimgMoneyRadioNumState() { m_pImgAnnounce->setVisible(false); }

void WHandselPool::setVisible(bool visible) {
  // Without a real change nothing happens, so the close flag set below is not disturbed by
  // repeated calls.
  if (visible == isVisible()) {
    return;
  }
  VWindow::setVisible(visible);
  VControl::setNeedCloseControl(this, !visible);
}

bool WHandselPool::isRulesShown() const { return m_pImgRules->isVisible(); }

// Works as a toggle: a second press closes the rules. Neither argument is used, so the pool
// picture can share this handler.
void WHandselPool::onBtnQuestionClick(VControl*, Point) {
  const bool show = !m_pImgRules->isVisible();
  m_pImgRules->setVisible(show);
  if (show) {
    // A touch elsewhere closes the rules again.
    VControl::setNeedCloseControl(this, false);
  }
}

void WHandselPool::onRulesTouched(VControl*, Point) {
  if (m_pImgRules->isVisible()) {
    m_pImgRules->setVisible(false);
  }
}

// A touch elsewhere on the table closes the rules; the pool stays.
void WHandselPool::onControlNeedClose(VControl* control) {
  if (control == this) {
    m_pImgRules->setVisible(false);
  }
  // Done for whichever control is passed in. For the pool it sets back to true the flag that
  // onBtnQuestionClick cleared when the rules opened.
  VControl::setNeedCloseControl(control, true);
}
