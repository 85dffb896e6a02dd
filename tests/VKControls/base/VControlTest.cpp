/*
 * Exercises the base control: touch routing, focus and key navigation, visibility, layout reading,
 * drawing notes, colour, scrollbar and click sound. Touches and keys enter through the harness,
 * travel down the control tree and come back as callbacks, which the Listener stores in order as
 * name, sender and local point. Several settings, such as the focus, the modal window, the
 * navigation switch and the scrollbar picture, are static and shared by all controls, so a test
 * sets what it depends on. Controls come from create() already autoreleased: a test either gives
 * them a parent or holds them in a Ref.
 */
#include "VKControls/base/VControl.h"

#include <gtest/gtest.h>

#include <vector>

#include "Platform/core/Log.h"
#include "VKControls/support/ToolkitHarness.h"

using platform::Point;
using platform::Ref;
using platform::Size;

namespace {

// Records what reaches it through a control's callbacks.
class Listener : public platform::Object {
 public:
  // The three touch callbacks share one list, so a test can check the order as well as the kind of
  // event.
  void began(VControl* sender, Point at) { events.push_back({"began", sender, at}); }
  void moved(VControl* sender, Point at) { events.push_back({"moved", sender, at}); }
  void ended(VControl* sender, Point at) { events.push_back({"ended", sender, at}); }
  void visible(VControl* sender, bool shown) { events.push_back({shown ? "shown" : "hidden", sender, {}}); }
  void focusOn(VControl* sender) { events.push_back({"focusOn", sender, {}}); }
  void focusOff(VControl* sender) { events.push_back({"focusOff", sender, {}}); }
  // Looks at x alone, between -100 and 100 exclusive, so that its answer differs clearly from a
  // test against the content size.
  void wideRange(VControl*, Point at, bool* inRange) { *inRange = at.x > -100 && at.x < 100; }
  void closeMe(VControl* sender) { events.push_back({"needClose", sender, {}}); }
  // Removes the sender from its parent: the last reference but the walk's.
  void removeSender(VControl* sender, Point at) {
    sender->removeFromParent();
    events.push_back({"removed", sender, at});
  }

  // The sender is a bare address that does not keep the control alive. After removeSender it may
  // be compared but must not be followed.
  struct Event {
    std::string what;
    VControl* sender;
    Point at;
  };
  std::vector<Event> events;
};

// The result is autoreleased and has no owner yet. Without a parent or a Ref it dies when the pool
// is drained.
VControl* box(float w, float h) {
  VControl* control = VControl::create();
  control->setContentSize(Size{w, h});
  return control;
}

class VControlTest : public vktest::ToolkitTest {
 protected:
  // adopt takes over the reference that new created. Wrapping without it would count one too many,
  // and the listener would not be freed.
  Ref<Listener> listener = Ref<Listener>::adopt(new Listener);
};

// The child's origin in the world is (100 + 10, 100 + 20) = (110, 120), so a press at (115, 125)
// arrives as (5, 5), and a release at (120, 130) as (10, 10). The parent has the same callbacks,
// so three events in total prove that it heard nothing.
TEST_F(VControlTest, ChildTakesTheTouchBeforeItsParentWithLocalPoints) {
  VControl* parent = place(box(200, 200), 100, 100);
  VControl* child = box(50, 50);
  child->setPosition(Point{10, 20});
  parent->addChild(child);
  parent->setOnTouches(listener.get(), &Listener::began, &Listener::moved, &Listener::ended);
  child->setOnTouches(listener.get(), &Listener::began, &Listener::moved, &Listener::ended);

  press(115, 125);
  move(300, 300);
  release(120, 130);

  ASSERT_EQ(listener->events.size(), 3u);
  EXPECT_EQ(listener->events[0].what, "began");
  EXPECT_EQ(listener->events[0].sender, child);
  EXPECT_EQ(listener->events[0].at, (Point{5, 5}));
  // Moves go to the control that took the touch, wherever the finger is.
  EXPECT_EQ(listener->events[1].what, "moved");
  // 300 - 110 = 190 and 300 - 120 = 180: the point stays relative to the child even far outside
  // it.
  EXPECT_EQ(listener->events[1].at, (Point{190, 180}));
  EXPECT_EQ(listener->events[2].what, "ended");
  EXPECT_EQ(listener->events[2].at, (Point{10, 10}));
  EXPECT_FALSE(parent->isSelected());
  EXPECT_EQ(VControl::getLastSelectControl(), nullptr);
}

// Hidden, disabled and untouchable children are passed over in the same way: the press lies inside
// the child, yet the parent receives it.
TEST_F(VControlTest, SkippedChildrenLeaveTheTouchToTheParent) {
  struct Case {
    const char* name;
    void (*prepare)(VControl* child);
  };
  const Case cases[] = {
      {"hidden", [](VControl* child) { child->setVisible(false); }},
      {"disabled", [](VControl* child) { child->setEnabled(false); }},
      {"untouchable", [](VControl* child) { child->setCanTouch(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    listener->events.clear();
    VControl* parent = place(box(200, 200), 0, 0);
    VControl* child = box(50, 50);
    parent->addChild(child);
    parent->setOnTouches(listener.get(), &Listener::began, nullptr, nullptr);
    child->setOnTouches(listener.get(), &Listener::began, nullptr, nullptr);
    c.prepare(child);
    press(10, 10);
    release(10, 10);
    ASSERT_EQ(listener->events.size(), 1u);
    EXPECT_EQ(listener->events[0].sender, parent);
    // Takes this case's pair out of the tree, so the next press at the same place meets the new
    // controls only.
    parent->removeFromParent();
  }
}

// The child could take the touch by itself, but an untouchable parent stops the search before its
// children are tried.
TEST_F(VControlTest, UntouchableControlRefusesEvenInsideAndHidesItsChildren) {
  VControl* parent = place(box(200, 200), 0, 0);
  VControl* child = box(50, 50);
  parent->addChild(child);
  child->setOnTouches(listener.get(), &Listener::began, nullptr, nullptr);
  parent->setCanTouch(false);
  press(10, 10);
  release(10, 10);
  EXPECT_TRUE(listener->events.empty());
}

// All four edges count as inside, so a 40 x 30 control accepts both (0, 0) and (40, 30).
TEST_F(VControlTest, RangeIncludesEdgesAndCallbackReplacesTheContentSize) {
  Ref<VControl> control = box(40, 30);
  EXPECT_TRUE(control->isInRange(Point{40, 30}));
  EXPECT_TRUE(control->isInRange(Point{0, 0}));
  EXPECT_FALSE(control->isInRange(Point{40.5f, 10}));
  EXPECT_FALSE(control->isInRange(Point{-0.5f, 10}));

  Ref<VControl> empty = box(0, 0);
  // With a callback set, the content size no longer counts: a control of size 0 accepts (-50,
  // 500), as x lies within the callback's limits, and refuses x = 150.
  empty->m_pfnInRange = VRangeCallback(listener.get(), &Listener::wideRange);
  EXPECT_TRUE(empty->isInRange(Point{-50, 500}));
  EXPECT_FALSE(empty->isInRange(Point{150, 0}));
}

// A release outside still clears the selection, but the end callback stays silent unless the
// control counts an end anywhere.
TEST_F(VControlTest, EndOutsideConsumesWithoutClickUnlessEndCountsAnywhere) {
  VControl* control = place(box(50, 50), 0, 0);
  control->setOnTouches(listener.get(), nullptr, nullptr, &Listener::ended);
  press(10, 10);
  EXPECT_TRUE(control->isSelected());
  release(300, 300);
  EXPECT_FALSE(control->isSelected());
  EXPECT_TRUE(listener->events.empty());

  control->setTouchEndAnywhere(true);
  press(10, 10);
  release(300, 300);
  ASSERT_EQ(listener->events.size(), 1u);
  EXPECT_EQ(listener->events[0].what, "ended");
}

// The press removes the very control that is handling it, so the walk has to hold a reference
// until the callback returns. The release that follows must cope with the touched control being
// gone.
TEST_F(VControlTest, CallbackMayRemoveItsOwnSender) {
  Ref<VControl> parent = place(box(200, 200), 0, 0);
  VControl* child = box(50, 50);
  parent->addChild(child);
  child->setOnTouches(listener.get(), &Listener::removeSender, nullptr, nullptr);
  press(10, 10);
  ASSERT_EQ(listener->events.size(), 1u);
  EXPECT_EQ(parent->getChildrenCount(), 0u);
  release(10, 10);
}

// In SetNavigate the second argument is the neighbour for Right and the third the one for Up. A
// hidden neighbour is refused: onNavigate returns 0 and the focus stays.
TEST_F(VControlTest, NavigationMovesFocusAndCentreClicksOnlyEnabledControls) {
  VControl::AllowNavigate = true;
  VControl* a = place(box(50, 50), 0, 0);
  VControl* b = place(box(50, 50), 100, 0);
  VControl* hidden = place(box(50, 50), 0, 100);
  hidden->setVisible(false);
  a->SetNavigate(nullptr, b, hidden, nullptr);
  b->setOnTouches(listener.get(), nullptr, nullptr, &Listener::ended);
  b->m_pfnOnFocusOn = VSenderCallback(listener.get(), &Listener::focusOn);
  a->m_pfnOnFocusOff = VSenderCallback(listener.get(), &Listener::focusOff);
  a->setFocus();

  EXPECT_EQ(a->onNavigate(VKEY_UP), 0);  // hidden neighbour
  EXPECT_EQ(VControl::FocusControl.get(), a);
  key(platform::KeyCode::Right);
  EXPECT_EQ(VControl::FocusControl.get(), b);
  // The centre key acts as a click on the focused control and reports an end at (0, 0), since
  // there is no finger position. The old control's focusOff comes before the new one's focusOn.
  key(platform::KeyCode::Centre);
  ASSERT_EQ(listener->events.size(), 3u);
  EXPECT_EQ(listener->events[0].what, "focusOff");
  EXPECT_EQ(listener->events[1].what, "focusOn");
  EXPECT_EQ(listener->events[2].what, "ended");
  EXPECT_EQ(listener->events[2].at, (Point{0, 0}));

  b->setEnabled(false);
  key(platform::KeyCode::Centre);
  EXPECT_EQ(listener->events.size(), 3u) << "a disabled control is deaf to keys";
}

// With navigation off, setFocus has no effect and onNavigate returns 1 for each code in the range,
// including the one past the last key.
TEST_F(VControlTest, OutsideNavigationModeKeysAreSwallowedAndFocusStays) {
  Ref<VControl> a = box(10, 10);
  a->setFocus();
  EXPECT_EQ(VControl::FocusControl.get(), nullptr);
  for (int key = VKEY_BACK; key <= VKEY_CENTER + 1; ++key) {
    EXPECT_EQ(a->onNavigate(key), 1);
  }
}

// Setting the focus again on the same control is not skipped: the calls are on, then off and on,
// three in total.
TEST_F(VControlTest, RefocusingCallsOffThenOnAndDeathClearsTheSlots) {
  VControl::AllowNavigate = true;
  Ref<VControl> a = box(10, 10);
  a->m_pfnOnFocusOn = VSenderCallback(listener.get(), &Listener::focusOn);
  a->m_pfnOnFocusOff = VSenderCallback(listener.get(), &Listener::focusOff);
  a->setFocus();
  a->setFocus();
  ASSERT_EQ(listener->events.size(), 3u);
  EXPECT_EQ(listener->events[1].what, "focusOff");
  EXPECT_EQ(listener->events[2].what, "focusOn");

  VControl::setNeedCloseControl(a, false);
  VControl::setLastSelectControl(a);
  VControl::setModalWindow(a);
  // Both steps are needed to destroy the control, because the pool still holds a reference from
  // create() after the Ref lets go. Its destruction must empty the static slots, or they would
  // point to freed memory.
  a.reset();
  platform::AutoreleasePool::current().drain();
  EXPECT_EQ(VControl::FocusControl.get(), nullptr);
  EXPECT_EQ(VControl::getLastControl(), nullptr);
  EXPECT_EQ(VControl::getLastSelectControl(), nullptr);
  EXPECT_EQ(VControl::getModalWindow(), nullptr);
}

// A control starts visible, so the first setVisible(true) changes nothing and makes no call;
// neither does the second setVisible(false).
TEST_F(VControlTest, VisibleCallbackFiresOnlyOnChange) {
  Ref<VControl> a = box(10, 10);
  a->setOnVisible(listener.get(), &Listener::visible);
  a->setVisible(true);
  a->setVisible(false);
  a->setVisible(false);
  a->setVisible(true);
  ASSERT_EQ(listener->events.size(), 2u);
  EXPECT_EQ(listener->events[0].what, "hidden");
  EXPECT_EQ(listener->events[1].what, "shown");
}

// The first tap lands on a child of the registered control and so counts as inside it. The second
// hits another control: the callback fires once and the slot is emptied, so later touches do not
// ask again.
TEST_F(VControlTest, TouchElsewhereClosesTheNeedCloseControl) {
  VControl* dropDown = place(box(100, 100), 0, 0);
  VControl* dropItem = box(20, 20);
  dropDown->addChild(dropItem);
  VControl* other = place(box(50, 50), 300, 0);
  dropDown->m_pfnOnNeedClose = VSenderCallback(listener.get(), &Listener::closeMe);
  VControl::setNeedCloseControl(dropDown, false);

  // A touch inside the open control keeps it open.
  tap(5, 5);
  EXPECT_TRUE(listener->events.empty());
  EXPECT_EQ(VControl::getLastControl(), dropDown);

  tap(310, 10);
  ASSERT_EQ(listener->events.size(), 1u);
  EXPECT_EQ(listener->events[0].sender, dropDown);
  EXPECT_EQ(VControl::getLastControl(), nullptr);
  (void)other;
}

// A malformed value, an absent key and a null dictionary each leave the earlier position and size
// as they were, so a control can be read again without losing its place.
TEST_F(VControlTest, LayoutReadsPositionSizeAndIgnoresMissingOrBadValues) {
  auto dict =
      vktest::layout({{"btn", {{"pos", "{120,40}"}, {"size", "{240,40}"}}}, {"bad", {{"pos", "{1,"}, {"size", ""}}}});
  Ref<VControl> a = box(1, 1);
  a->readFromPlist(dict, "btn");
  EXPECT_EQ(a->getPosition(), (Point{120, 40}));
  EXPECT_EQ(a->getContentSize(), (Size{240, 40}));
  EXPECT_EQ(a->layoutKey(), "btn");

  a->readFromPlist(dict, "bad");
  a->readFromPlist(dict, "missing");
  a->readFromPlist(nullptr, "btn");
  EXPECT_EQ(a->getPosition(), (Point{120, 40}));
  EXPECT_EQ(a->getContentSize(), (Size{240, 40}));
  EXPECT_EQ(VControl::getSectionByKey(dict, nullptr), nullptr);
  EXPECT_EQ(VControl::readPListString(dict, "btn", "pos"), "{120,40}");
  EXPECT_EQ(VControl::readPListString(dict, "none", "pos"), "");
}

// The note carries world coordinates: (100 + 10, 50 + 20) = (110, 70), with the size taken from
// the layout. Navigation is switched on first because setFocus does nothing without it, and a
// disabled control can still hold the focus.
TEST_F(VControlTest, DrawingReportsKeyWorldRectEnabledAndFocus) {
  VControl::AllowNavigate = true;
  auto dict = vktest::layout(
      {{"panel", {{"pos", "{100,50}"}, {"size", "{200,100}"}}}, {"ok", {{"pos", "{10,20}"}, {"size", "{40,30}"}}}});
  VControl* panel = place(box(1, 1), 0, 0);
  panel->readFromPlist(dict, "panel");
  VControl* ok = box(1, 1);
  panel->addChild(ok);
  ok->readFromPlist(dict, "ok");
  ok->setEnabled(false);
  ok->setFocus();

  platform::DrawList list = host->frame();
  const platform::DrawNote* note = noteFor(list, "ok");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->rect, (platform::Rect{{110, 70}, {40, 30}}));
  EXPECT_FALSE(note->enabled);
  EXPECT_TRUE(note->focus);
  EXPECT_EQ(ok->getWorldPosition(), (Point{110, 70}));
}

// Colour and opacity are set after addChild, and the values reach a child that is already
// attached.
TEST_F(VControlTest, ColourAndOpacityPassToChildrenAndNewControlsStoreZeroOpacity) {
  Ref<VControl> parent = box(10, 10);
  EXPECT_EQ(parent->getOpacity(), 0);
  EXPECT_EQ(parent->getColor(), platform::colors::kWhite);
  VControl* child = box(5, 5);
  parent->addChild(child);
  parent->setColor(platform::Color3B{1, 2, 3});
  parent->setOpacity(128);
  EXPECT_EQ(child->getColor(), (platform::Color3B{1, 2, 3}));
  EXPECT_EQ(child->getOpacity(), 128);
}

// The lowest byte is red: 0x00FCFF splits into FF = 255 red, FC = 252 green and 0 blue. MulCcc3
// multiplies channel by channel and divides by 255, dropping the fraction: 128 * 128 / 255 = 64.
TEST_F(VControlTest, ColourFunctions) {
  EXPECT_EQ(intToCcc3b(255), (platform::Color3B{255, 0, 0}));
  EXPECT_EQ(intToCcc3b(0x00FCFF), (platform::Color3B{255, 252, 0}));
  EXPECT_EQ(MulCcc3({255, 128, 0}, {128, 128, 128}), (platform::Color3B{128, 64, 0}));
}

TEST_F(VControlTest, ScrollbarThumbKeepsItsMinimumAndFittingContentDrawsNothing) {
  // 20 x 42 points: half = 10, cap = 20.
  VControl::setScrollbarFile(picture("bar.png", 20, 42).c_str());
  ASSERT_TRUE(VControl::hasScrollbar());
  Ref<VControl> list = box(100, 300);

  // Draws into a list of its own, so the count holds the quads of this one scrollbar and nothing
  // else.
  auto quadsOf = [&](int total, int offset, int page) {
    platform::DrawList drawn;
    platform::DrawContext::current().begin(&drawn);
    list->showScrollbar(Point{100, 0}, 300, total, offset, page);
    platform::DrawContext::current().end();
    return drawn.quads();
  };
  // Content as long as the page, 300 of 300, needs no bar, and a total of 0 must not lead to a
  // division by it.
  EXPECT_TRUE(quadsOf(300, 0, 300).empty());
  EXPECT_TRUE(quadsOf(0, 0, 300).empty());

  // In proportion the thumb would be 300 * 10 / 100000 = 0.03 points high, so the minimum of 42
  // takes over.
  auto quads = quadsOf(100000, 0, 10);
  ASSERT_EQ(quads.size(), 6u);
  // The thumb's bottom cap sits thumb (= 42) below the top: 300 - 42 = 258.
  float thumbBottom = quads[4].corners[0].position.y;
  EXPECT_FLOAT_EQ(thumbBottom, 258);

  VControl::setScrollbarFile("");
  EXPECT_FALSE(VControl::hasScrollbar());
  EXPECT_TRUE(quadsOf(100000, 0, 10).empty());
}

// Three calls but one sound: the first has no name yet and the second meets the switch turned off.
// The extension is added to the name when it plays.
TEST_F(VControlTest, ClickSoundNeedsANameAndTheSwitch) {
  VControl::playClickSound();
  VControl::setClickSound("sound/mouseenter");
  VControl::setEnableClickSound(false);
  VControl::playClickSound();
  VControl::setEnableClickSound(true);
  VControl::playClickSound();
  ASSERT_EQ(vktest::playedEffects().size(), 1u);
  EXPECT_EQ(vktest::playedEffects()[0], "sound/mouseenter.ogg");
}

}  // namespace
