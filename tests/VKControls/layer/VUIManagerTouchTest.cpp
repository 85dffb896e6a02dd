/*
 * Checks which control gets a touch, and how the layer's list of controls behaves when it is
 * changed. Touches pass through the dispatcher to the layer, where the topmost control under the
 * finger wins and a modal window cuts off the rest. The modal, last-selected and need-close
 * controls are state shared through VControl, so it would carry over between tests if the fixture
 * did not clear it. Controls added later lie higher and have the larger index.
 */
#include <gtest/gtest.h>

#include "VKControls/layer/LayerTestSupport.h"

using platform::Point;
using platform::Ref;

namespace {

TEST_F(LayerTest, TapClicksTheTopmostControlUnderTheFinger) {
  Ref<VControl> below = button(0, 0, 200, 200);
  Ref<VControl> above = button(50, 50);
  layer->addControl(below);
  layer->addControl(above);
  // Both controls cover this point; the next tap at (10, 10) is on below alone, as above starts at
  // 50.
  tap(Point{60, 60});
  ASSERT_EQ(probe->clicks.size(), 1u);
  EXPECT_EQ(probe->clicks[0], above.get());
  tap(Point{10, 10});
  ASSERT_EQ(probe->clicks.size(), 2u);
  EXPECT_EQ(probe->clicks[1], below.get());
}

TEST_F(LayerTest, ReleaseOutsideDoesNotClick) {
  Ref<VControl> control = button(0, 0);
  layer->addControl(control);
  press(Point{10, 10});
  EXPECT_TRUE(control->isSelected());
  release(Point{500, 500});
  EXPECT_FALSE(control->isSelected());
  EXPECT_TRUE(probe->clicks.empty());
  EXPECT_EQ(VControl::getLastSelectControl(), nullptr);
}

TEST_F(LayerTest, HiddenLayerAndHiddenOrDisabledControlsTakeNoTouch) {
  Ref<VControl> hidden = button(0, 0);
  Ref<VControl> disabled = button(0, 0);
  layer->addControl(hidden);
  layer->addControl(disabled);
  hidden->setVisible(false);
  disabled->setEnabled(false);
  tap(Point{10, 10});
  // Begins are checked, not clicks, because a press that was taken but never became a click would
  // otherwise go unnoticed.
  EXPECT_TRUE(probe->begins.empty());

  hidden->setVisible(true);
  layer->setVisible(false);
  tap(Point{10, 10});
  EXPECT_TRUE(probe->begins.empty());
}

TEST_F(LayerTest, ModalWindowAloneReceivesTouches) {
  Ref<VControl> under = button(0, 0, 960, 540);
  layer->addControl(under);
  Ref<VWindow> modal = VWindow::create();
  modal->setPosition(Point{300, 200});
  modal->setContentSize(platform::Size{200, 100});
  modal->m_pfnTouchBegan = VTouchCallback(probe.get(), &Probe::began);
  modal->m_pfnTouchEnded = VTouchCallback(probe.get(), &Probe::clicked);
  layer->addControl(modal);
  modal->showModal();
  // Registered as the need-close control without joining the layer; its callback must stay silent
  // while the modal window swallows the outside tap.
  Ref<VControl> open = button(0, 0);
  VControl::setNeedCloseControl(open, false);
  open->m_pfnOnNeedClose = VSenderCallback(probe.get(), &Probe::needClose);

  tap(Point{10, 10});
  EXPECT_TRUE(probe->begins.empty());
  EXPECT_TRUE(probe->closes.empty());

  tap(Point{350, 250});
  ASSERT_EQ(probe->clicks.size(), 1u);
  EXPECT_EQ(probe->clicks[0], modal.get());

  // Hiding the window also ends its modal state, so the same point that was blocked now reaches
  // under.
  modal->setVisible(false);
  EXPECT_EQ(VControl::getModalWindow(), nullptr);
  tap(Point{10, 10});
  ASSERT_EQ(probe->clicks.size(), 2u);
  EXPECT_EQ(probe->clicks[1], under.get());
}

TEST_F(LayerTest, NeedCloseControlClosesOnlyWhenAnotherControlTakesTheTouch) {
  Ref<VControl> other = button(0, 0);
  Ref<VControl> dropDown = button(300, 300);
  Ref<VControl> row = button(0, 0, 20, 20);
  dropDown->addChild(row);
  layer->addControl(other);
  layer->addControl(dropDown);
  VControl::setNeedCloseControl(dropDown, false);
  dropDown->m_pfnOnNeedClose = VSenderCallback(probe.get(), &Probe::needClose);

  // Child positions are relative to the parent, so row covers 300 to 320 on both axes.
  tap(Point{305, 305});  // a child of the drop-down
  EXPECT_TRUE(probe->closes.empty());
  tap(Point{800, 500});  // nobody
  EXPECT_TRUE(probe->closes.empty());
  tap(Point{10, 10});  // another control
  ASSERT_EQ(probe->closes.size(), 1u);
  EXPECT_EQ(probe->closes[0], dropDown.get());
  EXPECT_EQ(VControl::getLastControl(), nullptr);
}

// A click handler that removes its own sender from the layer and drops the
// last reference to it while the layer is still walking its controls.
class SelfRemover : public platform::Object {
 public:
  void clicked(VControl* sender, Point) {
    // The layer's reference goes here and held's on the next line, after which sender may dangle
    // and must not be used.
    layer->delControl(sender);
    held.reset();
    ++clicks;
  }
  VUIManager* layer = nullptr;
  Ref<VControl> held;
  int clicks = 0;
};

TEST_F(LayerTest, ACallbackMayRemoveItsOwnSender) {
  Ref<SelfRemover> remover = Ref<SelfRemover>::adopt(new SelfRemover);
  remover->layer = layer.get();
  remover->held = VControl::create();
  remover->held->setContentSize(platform::Size{100, 100});
  remover->held->m_pfnTouchEnded = VTouchCallback(remover.get(), &SelfRemover::clicked);
  layer->addControl(remover->held);
  // Drained before the tap so that no pooled reference keeps the control alive through its
  // callback.
  platform::AutoreleasePool::current().drain();
  tap(Point{10, 10});
  EXPECT_EQ(remover->clicks, 1);
  EXPECT_EQ(layer->getControlCount(), 0u);
}

TEST_F(LayerTest, BringToFrontKeepsTheModalWindowOnTopAndListedOnce) {
  Ref<VWindow> modal = VWindow::create();
  Ref<VControl> first = button(0, 0);
  Ref<VControl> second = button(0, 0);
  layer->addControl(first);
  layer->addControl(modal);
  layer->addControl(second);
  modal->showModal();
  // From bottom to top the list becomes second, first, modal: first rises only to the place under
  // the modal window.
  layer->bringToFront(first);
  ASSERT_EQ(layer->getControlCount(), 3u);
  EXPECT_EQ(layer->getControl(1), first.get());
  EXPECT_EQ(layer->getControl(2), modal.get());
  layer->bringToFront(modal);
  EXPECT_EQ(layer->getControlCount(), 3u);
  EXPECT_EQ(layer->getControl(2), modal.get());
  Ref<VControl> newcomer = button(0, 0);
  // A control not yet in the list is added, again under the modal window, giving second, first,
  // newcomer, modal.
  layer->bringToFront(newcomer);
  ASSERT_EQ(layer->getControlCount(), 4u);
  EXPECT_EQ(layer->getControl(2), newcomer.get());
  EXPECT_EQ(layer->getFrontVisibleControl(), modal.get());
}

TEST_F(LayerTest, CancelledTouchClearsTheLastPoint) {
  Ref<VControl> control = button(0, 0);
  layer->addControl(control);
  press(Point{10, 10});
  EXPECT_EQ(layer->getLastTouchPoint(), (Point{10, 10}));
  platform::TouchDispatcher::shared().touchCancelled(1);
  EXPECT_EQ(layer->getLastTouchPoint(), (Point{0, 0}));
  EXPECT_TRUE(probe->clicks.empty());
}

}  // namespace
