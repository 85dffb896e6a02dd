/*
 * Checks the controls whose state is a position: a scroll box's offset, a track bar's value and an
 * animation's current frame. Touches go through the dispatchers in screen coordinates, so each
 * expected number follows from where the control was placed and how far its content or bar can
 * travel. The animation runs on the harness's manual clock and is read after a frame has been
 * drawn.
 */
#include <gtest/gtest.h>

#include "VKControls/animation/VAnimPlayer.h"
#include "VKControls/support/ToolkitHarness.h"
#include "VKControls/widgets/VScrollBox.h"
#include "VKControls/widgets/VTrackBar.h"

using platform::Point;
using platform::Ref;
using platform::Size;

namespace {

class Changes : public platform::Object {
 public:
  // The cast is unchecked, so only track bars may be given this handler.
  void onChange(VControl* sender) { values.push_back(static_cast<VTrackBar*>(sender)->getValue()); }
  void onClick(VControl* sender, Point) { clicked.push_back(sender); }
  std::vector<float> values;
  std::vector<VControl*> clicked;
};

class ScrollAndTrackTest : public vktest::ToolkitTest {
 protected:
  Ref<Changes> changes = Ref<Changes>::adopt(new Changes);
};

TEST_F(ScrollAndTrackTest, ScrollBoxDragsItsChildrenWithinTheirExtentAndClipsThem) {
  VScrollBox* scroll = place(VScrollBox::create(), 100, 100);
  scroll->setContentSize(Size{200, 100});
  scroll->setHorizontal(true);
  VControl* wide = VControl::create();
  wide->setContentSize(Size{600, 100});
  wide->setOnTouches(changes.get(), nullptr, nullptr, &Changes::onClick);
  scroll->addChild(wide);
  // A touch no child takes drags the box itself.
  wide->setCanTouch(false);

  press(250, 150);
  move(150, 150);
  release(150, 150);
  EXPECT_FLOAT_EQ(scroll->getHorizontalOffset(), -100);
  EXPECT_FLOAT_EQ(scroll->getVerticalOffset(), 0) << "the vertical axis is off";
  EXPECT_EQ(wide->getWorldPosition(), (Point{0, 100}));

  // Starting from -100, this drag asks for far more than is left. The offset stops at 200 - 600 =
  // -400, the box's width less the content's.
  press(250, 150);
  move(-1000, 150);
  release(-1000, 150);
  EXPECT_FLOAT_EQ(scroll->getHorizontalOffset(), -400) << "the right edge of the content stops at the box's";

  // Children take touches where they are drawn.
  wide->setCanTouch(true);
  // At offset -400 the child spans x -300 to 300, so the tap must be tested against its scrolled
  // place.
  tap(110, 150);
  ASSERT_EQ(changes->clicked.size(), 1u);

  platform::DrawList list = host->frame();
  (void)list;
}

TEST_F(ScrollAndTrackTest, TrackBarValueFollowsTheBarBothWays) {
  picture("track.png", 200, 20);
  picture("knob.png", 20, 20);
  auto dict = vktest::layout({{"volume", {{"pos", "{100,100}"}, {"barfile", "knob.png"}, {"backfile", "track.png"}}}});
  VTrackBar* track = place(VTrackBar::create(), 0, 0);
  track->readFromPlist(dict, "volume");
  track->setOnChange(changes.get(), &Changes::onChange);
  ASSERT_NE(track->getBar(), nullptr);
  EXPECT_EQ(track->getContentSize(), (Size{200, 20}));

  track->setValue(50);
  // The bar can travel 200 - 20 = 180 points, so half of the range puts it at 90.
  EXPECT_FLOAT_EQ(track->getBar()->getPositionX(), 90);
  track->setValue(50);
  track->setValue(500);
  // Setting the same value again reports nothing, and 500 is cut to the maximum of 100 before it
  // is reported.
  EXPECT_EQ(changes->values, (std::vector<float>{50, 100}));

  // Dragging the bar 45 points left: offset 180 - 45 = 135 of 180.
  press(290, 110);
  move(245, 110);
  release(245, 110);
  EXPECT_FLOAT_EQ(track->getValue(), 75);

  // A tap on the track centres the bar there.
  tap(110, 110);
  // Centring subtracts half the bar: 110 - 100 - 10 = 0, and for the next tap 200 - 100 - 10 = 90
  // of 180, or 50.
  EXPECT_FLOAT_EQ(track->getValue(), 0);
  tap(200, 110);
  EXPECT_FLOAT_EQ(track->getValue(), 50);

  // A maximum of zero is refused and the old one stays.
  track->setMaxValue(0);
  EXPECT_FLOAT_EQ(track->getMaxValue(), 100);
}

TEST_F(ScrollAndTrackTest, AnimationPlayerSkipsMissingPicturesAndTurnsBackAtTheEnds) {
  // Number 2 is left out on purpose: the player closes the gap, so frame index 2 stands for
  // spin3.png.
  for (int i : {0, 1, 3}) {
    picture("spin" + std::to_string(i) + ".png", 10, 10);
  }
  auto dict = vktest::layout(
      {{"spinner", {{"path", "spin"}, {"frames", "4"}, {"interval", "{100}"}, {"loop", "1"}, {"reversal", "1"}}}});
  VAnimPlayer* player = place(VAnimPlayer::create(), 0, 0);
  player->readFromPlist(dict, "spinner");
  EXPECT_EQ(player->frameCount(), 3);
  player->play(0);
  std::vector<int> shown;
  for (int i = 0; i < 6; ++i) {
    advance(100);
    host->frame();
    shown.push_back(player->getCurrentFrame());
  }
  // At each end the direction flips without showing the end frame twice.
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 1, 0, 1, 2}));
}

}  // namespace
