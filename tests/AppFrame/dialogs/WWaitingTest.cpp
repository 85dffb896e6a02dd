/*
 * Checks the waiting box by what a player would notice: the dimmed screen and the touches that no
 * longer get through. CommonLayout shows and hides it, adding it to the layer in control and
 * making it the modal window. The tests look for the dimming in the drawn quads and count the
 * touches that reach a control underneath.
 */
#include "AppFrame/dialogs/WWaiting.h"

#include <gtest/gtest.h>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/DialogTestSupport.h"

namespace {

// The solid quads of a frame that cover the whole design area.
std::vector<platform::Color4B> veils(const platform::DrawList& list) {
  std::vector<platform::Color4B> found;
  for (const platform::DrawQuad& quad : list.quads()) {
    bool solid = !quad.texture;
    // Corners 0 and 2 are opposite ones, so for an upright rectangle these two are enough.
    bool whole =
        quad.corners[0].position == platform::Point{0, 0} && quad.corners[2].position == platform::Point{960, 540};
    if (solid && whole) {
      found.push_back(quad.tint);
    }
  }
  return found;
}

class TouchCounter : public platform::Object {
 public:
  void touchEnded(VControl*, platform::Point) { ++count; }
  int count = 0;
};

class WWaitingTest : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    layout = CommonLayout::singleton();
    ASSERT_NE(layout, nullptr);
  }
  void TearDown() override {
    layout->hideWaiting();
    // CommonLayout owns the box, while showWaiting put it into this test's layer; it is taken out
    // before the base class clears up.
    layer->delControl(layout->m_pWaiting.get());
    DialogTest::TearDown();
  }
  CommonLayout* layout = nullptr;
};

TEST_F(WWaitingTest, ShowsInTheOpenLayerDimsAndTakesEveryTouch) {
  platform::Ref<VControl> below(VControl::create());
  below->setContentSize(platform::Size{960, 540});
  platform::Ref<TouchCounter> touched(new TouchCounter());
  touched->release();
  below->m_pfnTouchEnded = VTouchCallback(touched.get(), &TouchCounter::touchEnded);
  // Fills the area and goes in first, so the waiting box is added after it.
  layer->addControl(below.get());

  layout->showWaiting("正在进入，请稍候...", true);
  WWaiting* waiting = layout->m_pWaiting.get();
  ASSERT_NE(waiting, nullptr);
  EXPECT_TRUE(layer->hasControl(waiting));
  EXPECT_TRUE(waiting->isVisible());
  EXPECT_EQ(VControl::getModalWindow(), waiting);
  EXPECT_EQ(waiting->shownText(), "正在进入，请稍候...");

  std::vector<platform::Color4B> dim = veils(frameAfterMs(250));
  ASSERT_EQ(dim.size(), 1u);
  // Alpha 191 of 255 dims by about three quarters.
  EXPECT_EQ(dim[0], (platform::Color4B{0, 0, 0, 191}));

  // The layer's touch goes to the modal box, never to the control under it.
  tapAt(platform::Point{5, 5});
  EXPECT_EQ(touched->count, 0);

  layout->hideWaiting();
  EXPECT_FALSE(waiting->isVisible());
  EXPECT_EQ(VControl::getModalWindow(), nullptr);
  EXPECT_TRUE(veils(frameAfterMs(33)).empty());
  // The same touch now arrives, which proves that the modal box was what held it back before.
  tapAt(platform::Point{5, 5});
  EXPECT_EQ(touched->count, 1);
}

TEST_F(WWaitingTest, WithoutDimmingNoVeilIsDrawn) {
  layout->showWaiting("wait", false);
  EXPECT_TRUE(veils(frameAfterMs(250)).empty());
}

}  // namespace
