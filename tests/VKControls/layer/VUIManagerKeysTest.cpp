/*
 * Drives the layer with key codes and checks who answers them: a window callback, the pop-ups from
 * the top down, or the scene's own callbacks. Pop-ups enter the layer by being shown, not through
 * addControl, so their order comes from the order in which they are shown. The probe counts the
 * callbacks that run.
 */
#include <gtest/gtest.h>

#include "VKControls/layer/LayerTestSupport.h"

using platform::Point;
using platform::Ref;

namespace {

Ref<VPopupWnd> popup(float x = 100, float y = 100) {
  Ref<VPopupWnd> window = VPopupWnd::create();
  window->setPosition(Point{x, y});
  window->setContentSize(platform::Size{300, 200});
  return window;
}

TEST_F(LayerTest, BackClosesTheUpperPopupThenTheLowerThenReachesTheScene) {
  Ref<VControl> base = button(0, 0, 960, 540);
  layer->addControl(base);
  Ref<VPopupWnd> lower = popup();
  Ref<VPopupWnd> upper = popup();
  lower->setVisible(false);
  upper->setVisible(false);
  lower->setVisible(true);  // shown: joins the layer on top
  upper->setVisible(true);
  ASSERT_EQ(layer->getControlCount(), 3u);
  EXPECT_EQ(layer->getControl(2), upper.get());

  key(VKEY_BACK);
  EXPECT_FALSE(upper->isVisible());
  EXPECT_TRUE(lower->isVisible());
  key(VKEY_BACK);
  EXPECT_FALSE(lower->isVisible());
  EXPECT_EQ(probe->backs, 0);
  key(VKEY_BACK);
  EXPECT_EQ(probe->backs, 1);
  // Closed pop-ups stay in the layer, hidden.
  EXPECT_EQ(layer->getControlCount(), 3u);
}

TEST_F(LayerTest, ShowingAVisiblePopupAgainBringsItToTheFront) {
  Ref<VPopupWnd> lower = popup();
  Ref<VPopupWnd> upper = popup();
  lower->setVisible(true);
  upper->setVisible(true);
  ASSERT_EQ(layer->getControl(1), upper.get());
  // The pop-up is moved rather than added twice, so the count stays 2 and the back key then closes
  // lower first.
  lower->setVisible(true);
  ASSERT_EQ(layer->getControlCount(), 2u);
  EXPECT_EQ(layer->getControl(1), lower.get());
  key(VKEY_BACK);
  EXPECT_FALSE(lower->isVisible());
  EXPECT_TRUE(upper->isVisible());
}

TEST_F(LayerTest, NothingUnderAModalPopupReacts) {
  Ref<VControl> base = button(0, 0, 960, 540);
  layer->addControl(base);
  Ref<VPopupWnd> box = popup(300, 200);
  box->m_pfnTouchEnded = VTouchCallback(probe.get(), &Probe::clicked);
  box->setVisible(false);
  box->showModal();
  // The first tap lies on base alone and is swallowed; the second is inside the box, which spans
  // 300 to 600 by 200 to 400.
  tap(Point{10, 10});
  tap(Point{350, 250});
  ASSERT_EQ(probe->clicks.size(), 1u);
  EXPECT_EQ(probe->clicks[0], box.get());
  key(VKEY_BACK);
  EXPECT_FALSE(box->isVisible());
  EXPECT_EQ(VControl::getModalWindow(), nullptr);
}

TEST_F(LayerTest, WindowBackCallbackComesBeforeThePopups) {
  Ref<VPopupWnd> box = popup();
  box->setVisible(false);
  box->setVisible(true);
  layer->setOnKeypadInWindow(probe.get(), &Probe::back, &Probe::menu);
  key(VKEY_BACK);
  // The scene's back callback is the same probe method, so a count of 1 also shows that the key
  // was not passed on to it.
  EXPECT_EQ(probe->backs, 1);
  EXPECT_TRUE(box->isVisible());
  // Null arguments give the compiler nothing to deduce the class from, so it is named explicitly.
  layer->setOnKeypadInWindow<Probe>(nullptr, nullptr, nullptr);
  key(VKEY_BACK);
  EXPECT_FALSE(box->isVisible());
}

TEST_F(LayerTest, DirectionAndCentreKeysReachTheSceneWithoutFocus) {
  key(VKEY_LEFT);
  key(VKEY_RIGHT);
  key(VKEY_UP);
  key(VKEY_DOWN);
  key(VKEY_CENTER);
  key(VKEY_MENU);
  EXPECT_EQ(probe->lefts + probe->rights + probe->ups + probe->downs + probe->centres + probe->menus, 6);
}

}  // namespace
