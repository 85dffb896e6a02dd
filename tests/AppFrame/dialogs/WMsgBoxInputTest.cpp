/*
 * Checks that the text input box hides before it calls back, and that the callback can still read
 * the typed text and the chosen button from it. The recorder copies those values at the moment of
 * the call, so the tests compare what a listener sees then, not what the box holds later. A touch
 * outside closes the box when no callback is set.
 */
#include "AppFrame/dialogs/WMsgBoxInput.h"

#include <gtest/gtest.h>

#include "AppFrame/dialogs/DialogTestSupport.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VEditBox.h"

namespace {

class InputAnswers : public platform::Object {
 public:
  void record(VControl* sender) {
    // The cast holds because the tests register this callback on a WMsgBoxInput and nothing else.
    auto* box = static_cast<WMsgBoxInput*>(sender);
    oks.push_back(box->m_bOk);
    texts.push_back(box->getInputText());
    visible.push_back(box->isVisible());
  }
  std::vector<bool> oks;
  std::vector<std::string> texts;
  std::vector<bool> visible;
};

class WMsgBoxInputTest : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    box = WMsgBoxInput::create();
    ASSERT_TRUE(box);
    recorder = new InputAnswers();
    // The Ref holds its own count, so the one from new is dropped here; done before the
    // assignment, this would destroy the object.
    recorder->release();
  }
  platform::Ref<WMsgBoxInput> box;
  platform::Ref<InputAnswers> recorder;
};

TEST_F(WMsgBoxInputTest, ButtonsHideTheBoxThenHandOverTheTextAndWhichOne) {
  box->showMsg("您的昵称", recorder.get(), &InputAnswers::record);
  EXPECT_TRUE(box->isVisible());
  EXPECT_TRUE(box->editBox()->isVisible());
  frameAfterMs(250);
  box->editBox()->setInputText("青竹");
  tap(box->okButton());
  box->showMsg("again", recorder.get(), &InputAnswers::record);
  frameAfterMs(250);
  tap(box->cancelButton());

  EXPECT_EQ(recorder->oks, (std::vector<bool>{true, false}));
  EXPECT_EQ(recorder->texts[0], "青竹");
  EXPECT_EQ(recorder->visible, (std::vector<bool>{false, false}));
  EXPECT_FALSE(box->editBox()->isVisible());
}

TEST_F(WMsgBoxInputTest, TouchOutsideClosesOnlyABoxNobodyWaitsOn) {
  box->showMsg("name?", recorder.get(), &InputAnswers::record);
  frameAfterMs(250);
  tapAt(platform::Point{5, 5});
  EXPECT_TRUE(box->isVisible());
  EXPECT_TRUE(recorder->oks.empty());

  // Takes the unanswered message down by hand, so that the next one starts with its own, empty
  // callback.
  box->setVisible(false);
  box->showMsg("name?", VSenderCallback{});
  frameAfterMs(250);
  tapAt(platform::Point{5, 5});
  EXPECT_FALSE(box->isVisible());
}

TEST_F(WMsgBoxInputTest, FieldTakesAtMostSixteenGbkBytes) { EXPECT_EQ(box->editBox()->getMaxLength(), 16); }

}  // namespace
