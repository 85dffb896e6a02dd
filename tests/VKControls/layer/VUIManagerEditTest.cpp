/*
 * Checks how taps are shared between an edit box and the controls around it. Each test starts with
 * the box in a window that lies over a large button. Taps go through the touch dispatcher, and the
 * probe shows whether the button got them too. A focused editor is detached before the layer is
 * torn down.
 */
#include <gtest/gtest.h>

#include "Platform/input/TextInput.h"
#include "VKControls/layer/LayerTestSupport.h"
#include "VKControls/widgets/VEditBox.h"

using platform::Point;
using platform::Ref;
using platform::Size;

namespace {

class EditLayerTest : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    under = button(0, 0, 960, 540);
    layer->addControl(under);
    window = VWindow::create();
    window->setPosition(Point{100, 100});
    window->setContentSize(Size{400, 300});
    layer->addControl(window);
    box = VEditBox::create(layer);
    box->setPosition(Point{20, 20});
    box->setContentSize(Size{200, 50});
    // The probe's closes list records the box's change reports here, not requests to close.
    box->setOnChanged(probe.get(), &Probe::needClose);
    window->addChild(box);
    frame();
  }

  void TearDown() override {
    if (VKTextFieldTTF* editor = VKTextFieldTTF::getFocusEditor()) {
      editor->detachWithIME();
    }
    LayerTest::TearDown();
  }

  Ref<VControl> under;
  Ref<VWindow> window;
  Ref<VEditBox> box;
};

TEST_F(EditLayerTest, ATapInTheBoxOpensTypingAndATapElsewhereClosesIt) {
  // The box covers x 120 to 320 and y 120 to 170 on screen, since its position adds to the
  // window's.
  tap(Point{150, 140});
  EXPECT_TRUE(box->getTextField()->isImeOpen());
  // The layer refused the touch the field claimed.
  EXPECT_TRUE(probe->clicks.empty());
  platform::TextInput::shared().insertText("中文");
  EXPECT_EQ(box->getInputText(), "中文");

  tap(Point{800, 500});
  EXPECT_FALSE(box->getTextField()->isImeOpen());
  EXPECT_FALSE(probe->closes.empty());
  ASSERT_EQ(probe->clicks.size(), 1u);
  EXPECT_EQ(probe->clicks[0], under.get());
}

TEST_F(EditLayerTest, AnEditBoxInAHiddenWindowTakesNoTap) {
  window->setVisible(false);
  frame();
  tap(Point{150, 140});
  EXPECT_FALSE(box->getTextField()->isImeOpen());
  ASSERT_EQ(probe->clicks.size(), 1u);
  EXPECT_EQ(probe->clicks[0], under.get());
}

}  // namespace
