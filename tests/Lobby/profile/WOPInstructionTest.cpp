/*
 * Touches the middle of the instruction window's picture and checks that the window, made hidden
 * and then shown, closes when the touch ends.
 */
#include "Lobby/profile/WOPInstruction.h"

#include "AppFrame/support/AppTestEnvironment.h"

namespace {

using WOPInstructionTest = apptest::AppTestEnvironment;

// Half the size is added to the position: x 20 and width 100 give 70.
platform::Point middleOf(VControl* control) {
  platform::Size size = control->getContentSize();
  return control->getPosition() + platform::Point{size.width / 2, size.height / 2};
}

TEST_F(WOPInstructionTest, TheLaidOutPictureClosesTheWindowWhenTouched) {
  platform::Ref<WOPInstruction> window(WOPInstruction::create());
  ASSERT_TRUE(window);
  EXPECT_FALSE(window->isVisible()) << "made hidden";
  EXPECT_EQ(window->getLayoutName(), "WOPInstruction");
  VWindow* back = window->backWindow();
  ASSERT_GT(back->getContentSize().width, 0) << "the picture is laid out";

  window->setVisible(true);
  platform::Point middle = middleOf(back);
  ASSERT_TRUE(back->onTouchBegan(middle));
  back->onTouchEnd(middle);
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
