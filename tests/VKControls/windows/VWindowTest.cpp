/*
 * These tests put a window control through dragging, reading its layout, its two kinds of
 * background and modal display. The layer tests send touches and draw frames through their
 * fixture, while the others use a window without a layer and drain the autorelease pool at the
 * end. The fit-screen rate and the modal window are static state that outlives a single window, so
 * the rate is set back to 1 and the modal record is checked to be empty.
 */
#include "VKControls/windows/VWindow.h"

#include <gtest/gtest.h>

#include "VKControls/layer/LayerTestSupport.h"

using platform::Dictionary;
using platform::Point;
using platform::Ref;

namespace {

// Nests the keys one level down, as the window's reader looks up a section by name: {{"floating",
// "1"}} becomes root["WTest"]["floating"] = "1". A reader asking for another section name finds
// nothing.
Ref<Dictionary> layoutWith(std::initializer_list<std::pair<const char*, const char*>> keys) {
  Ref<Dictionary> section = Dictionary::make();
  for (auto [key, value] : keys) {
    section->set(key, value);
  }
  Ref<Dictionary> root = Dictionary::make();
  root->set("WTest", section.get());
  return root;
}

TEST_F(LayerTest, FloatingWindowFollowsTheFingerWithoutJitter) {
  Ref<VWindow> window = VWindow::create();
  window->setPosition(Point{100, 100});
  window->setContentSize(platform::Size{200, 200});
  window->setFloating(true);
  layer->addControl(window);
  press(Point{150, 150});
  move(Point{160, 170});
  move(Point{180, 200});
  move(Point{181, 201});
  // The finger went from (150,150) to (181,201), a shift of (31,51), so the window moves from
  // (100,100) to (131,151). The uneven moves before it would show up here if a step were counted
  // twice or lost.
  EXPECT_EQ(window->getPosition(), (Point{131, 151}));
  release(Point{181, 201});
  EXPECT_EQ(window->getDragPoint(), (Point{0, 0}));

  window->setFloating(false);
  press(Point{150, 150});
  move(Point{300, 300});
  release(Point{300, 300});
  EXPECT_EQ(window->getPosition(), (Point{131, 151}));
}

TEST(VWindowLayout, MissingPicturesKeepTheSizeFromTheLayout) {
  Ref<VWindow> window = VWindow::create();
  Ref<Dictionary> root =
      layoutWith({{"pos", "{10,20}"}, {"size", "{300,200}"}, {"filename9", ""}, {"filename", "pic/none.png"}});
  window->readFromPlist(root, "WTest");
  EXPECT_EQ(window->getPosition(), (Point{10, 20}));
  EXPECT_EQ(window->getContentSize(), (platform::Size{300, 200}));
  EXPECT_EQ(window->getBackground9(), nullptr);
  EXPECT_EQ(window->getBackground(), nullptr);
  // The name is kept although no picture was loaded for it.
  EXPECT_EQ(window->getFileName(), "pic/none.png");
  EXPECT_FALSE(window->setFileName("pic/none.png"));
  platform::AutoreleasePool::current().drain();
}

TEST_F(LayerTest, PlainBackgroundGivesTheWindowItsSizeAndFitScreenScalesIt) {
  picture("pic/panel.png", 200, 100);
  Ref<VWindow> window = VWindow::create();
  ASSERT_TRUE(window->setFileName("pic/panel.png"));
  EXPECT_EQ(window->getContentSize(), (platform::Size{200, 100}));
  VWindow::setFitScreenRate(1.0f, 1.5f);
  window->setFitScreen(true);
  EXPECT_FLOAT_EQ(window->getBackground()->getScaleY(), 1.5f);
  // The size changes only with the next picture.
  EXPECT_EQ(window->getContentSize(), (platform::Size{200, 100}));
  // Loading the picture again takes the rate into account: 200 x 1.0 by 100 x 1.5 gives 200 by
  // 150.
  ASSERT_TRUE(window->setFileName("pic/panel.png"));
  EXPECT_EQ(window->getContentSize(), (platform::Size{200, 150}));
  // The rate is static, so a value left at 1.5 would reach windows made by later tests in the same
  // process.
  VWindow::setFitScreenRate(1.0f, 1.0f);
  window->setPosition(Point{40, 30});
  layer->addControl(window);
  bool drewPanel = false;
  platform::DrawList drawn = frame();
  for (const platform::DrawNote& note : drawn.notes()) {
    drewPanel = drewPanel || (note.kind == platform::DrawNote::Kind::Picture && note.name == "pic/panel.png");
  }
  EXPECT_TRUE(drewPanel);
}

TEST(VWindowLayout, OnlyFloatingOneMakesTheWindowFloat) {
  for (const char* value : {"0", "2", ""}) {
    // A new window for each value keeps one reading from hiding the result of the next.
    Ref<VWindow> window = VWindow::create();
    window->readFromPlist(layoutWith({{"floating", value}}), "WTest");
    EXPECT_FALSE(window->isFloating()) << value;
  }
  Ref<VWindow> window = VWindow::create();
  window->readFromPlist(layoutWith({{"floating", "1"}}), "WTest");
  EXPECT_TRUE(window->isFloating());
  // No section: the window is left as it was.
  window->readFromPlist(layoutWith({{"floating", "0"}}), "WOther");
  EXPECT_TRUE(window->isFloating());
  platform::AutoreleasePool::current().drain();
}

TEST(VWindowLayout, NineSliceBackgroundHangsFiveBeyondEachEdge) {
  Ref<VWindow> window = VWindow::create();
  window->setFileName9("pic/none.png", platform::Rect{}, platform::Rect{});
  window->setPosition(Point{100, 50});
  window->setContentSize(platform::Size{200, 100});
  window->visit();
  ASSERT_NE(window->getBackground9(), nullptr);
  // The position is the background's top left corner with y pointing up: 100 - 5 = 95 and 50 + 100
  // + 5 = 155. The size grows by 5 on both sides, to 210 by 110.
  EXPECT_EQ(window->getBackground9()->getPosition(), (Point{95, 155}));
  EXPECT_EQ(window->getBackground9()->getContentSize(), (platform::Size{210, 110}));
  window->setContentSize(platform::Size{300, 120});
  window->visit();
  // Only the height moves the corner: 50 + 120 + 5 = 175. The check follows a new visit(), which
  // gives the background its chance to follow the window's size.
  EXPECT_EQ(window->getBackground9()->getPosition(), (Point{95, 175}));
  platform::AutoreleasePool::current().drain();
}

TEST(VWindowModal, HidingTheModalWindowLeavesNone) {
  Ref<VWindow> window = VWindow::create();
  window->showModal();
  // A repeated call must not stack up, because the single hide below has to leave no modal window.
  window->showModal();
  EXPECT_EQ(VControl::getModalWindow(), window.get());
  window->dark(true);
  window->setVisible(false);
  EXPECT_EQ(VControl::getModalWindow(), nullptr);
  window->showModal();
  // Dropping this reference may not be enough to destroy the window, so the pool is drained before
  // the record is checked.
  window.reset();
  platform::AutoreleasePool::current().drain();
  // A destroyed modal window does not stay recorded.
  EXPECT_EQ(VControl::getModalWindow(), nullptr);
}

}  // namespace
