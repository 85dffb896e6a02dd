/*
 * Exercises the message box as a queue of questions: one message shows at a time, and an answer
 * from a button, the back key or the auto-close timer runs its callback and brings up the next one
 * or hides the box. The Answers recorder notes the text, the result and the box's visibility
 * inside each callback, which is how the tests prove the order of these steps. Time moves by hand
 * through the clock and the frames, so zoom, timer and back key limits are checked to the
 * millisecond or between two chosen times.
 */
#include "AppFrame/dialogs/WMsgBox.h"

#include <gtest/gtest.h>

#include <string>

#include "AppFrame/dialogs/DialogTestSupport.h"
#include "AppFrame/dialogs/DialogZoom.h"
#include "VKControls/widgets/VButton.h"

namespace {

using dialogtest::Answers;

class WMsgBoxTest : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    box = WMsgBox::create();
    ASSERT_TRUE(box);
  }
  // Asks with a callback, which changes what a touch outside does; tests that want a box without
  // one call showMsg themselves.
  void ask(const char* text, bool ok, bool cancel, int autoCloseMs = 0) {
    box->showMsg(text, ok, cancel, answers.get(), &Answers::record<WMsgBox>, autoCloseMs);
  }
  // Past the zoom, so that the panel stands where the layout put it.
  void settle() { frameAfterMs(WMsgBox::kZoomMs + 1); }

  platform::Ref<WMsgBox> box;
};

TEST_F(WMsgBoxTest, QueuedMessagesComeInOrderEachCallbackBeforeTheNext) {
  ask("first", true, true);
  ask("second", true, false);
  ask("third", true, false);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->shownText(), "first");
  // The message on show is not counted: of the three asked, "second" and "third" wait.
  EXPECT_EQ(box->queuedCount(), 2u);
  // Before any answer the result already reads as cancel.
  EXPECT_EQ(box->getModalResult(), WMsgBox::kResultCancel);
  settle();

  tap(box->okButton());
  // The first's callback ran while it was still the one shown.
  ASSERT_EQ(answers->texts.size(), 1u);
  EXPECT_EQ(answers->texts[0], "first");
  EXPECT_EQ(box->shownText(), "second");
  // A newly shown message zooms the panel again, so each tap needs its own wait.
  settle();
  tap(box->okButton());
  settle();
  tap(box->okButton());

  EXPECT_FALSE(box->isVisible());
  EXPECT_EQ(answers->results, (std::vector<int>{1, 1, 1}));
  // The last one hid the box before its callback.
  EXPECT_EQ(answers->boxVisible, (std::vector<bool>{true, true, false}));
}

TEST_F(WMsgBoxTest, OkCancelAndATouchOutsideAnswerOneTwoAndZero) {
  ask("ok?", true, true);
  settle();
  tap(box->okButton());
  ask("cancel?", true, true);
  settle();
  tap(box->cancelButton());
  EXPECT_EQ(answers->results, (std::vector<int>{1, 2}));

  // Without a callback, a touch beside the panel closes the box with 0.
  box->showMsg("just so you know", true, false);
  settle();
  tapAt(platform::Point{5, 5});
  EXPECT_FALSE(box->isVisible());
  EXPECT_EQ(box->getModalResult(), WMsgBox::kResultOutside);

  // With one, the box waits for a button and only logs.
  ask("answer me", true, true);
  settle();
  tapAt(platform::Point{5, 5});
  EXPECT_TRUE(box->isVisible());
  EXPECT_TRUE(logged("点击确定 或者取消"));
  // Still two answers: neither the box without a callback nor the refused touch added one.
  EXPECT_EQ(answers->results.size(), 2u);
}

TEST_F(WMsgBoxTest, AutoCloseAnswersAfterItsTimeWithCancelWhenShown) {
  struct Case {
    bool cancel;
    int expected;
  };
  for (Case c : {Case{false, WMsgBox::kResultOk}, Case{true, WMsgBox::kResultCancel}}) {
    // Dropped so that the second case compares against its own answer alone.
    answers->results.clear();
    ask("closing soon", true, c.cancel, 3000);
    // At exactly 3000 ms the box still stands and at 3001 it is gone: the time has to be exceeded,
    // not just reached.
    frameAfterMs(3000);
    EXPECT_TRUE(box->isVisible());
    frameAfterMs(1);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(answers->results, (std::vector<int>{c.expected}));
  }
}

TEST_F(WMsgBoxTest, BackKeyIsIgnoredJustAfterShowingThenAnswersCancel) {
  ask("leave?", true, true);
  // The first key comes 300 ms after showing and is swallowed, the second at 600 ms and counts, so
  // the grace time ends between the two.
  clock.advance(300);
  layer->onKey(VKEY_BACK);
  EXPECT_TRUE(box->isVisible());
  clock.advance(300);
  layer->onKey(VKEY_BACK);
  EXPECT_FALSE(box->isVisible());
  EXPECT_EQ(answers->results, (std::vector<int>{WMsgBox::kResultCancel}));
  // Hidden, the box no longer holds the back key.
  layer->onKey(VKEY_BACK);
  EXPECT_EQ(answers->results.size(), 1u);
}

// A box asked on one scene and answered on the next takes its keys off the
// layer it gave them to; the keys the next scene's own box holds stay.
TEST_F(WMsgBoxTest, AnsweredAfterASceneChangeLeavesTheNewScenesKeys) {
  ask("asked in the lobby", true, true);
  platform::Ref<VUIManager> next = VUIManager::create();
  // The lobby's layer gives up control while its box is still open, and the next layer takes it
  // before the table's box is made and shown.
  layer->setInControl(false);
  next->setInControl(true);
  platform::Ref<WMsgBox> tableBox = WMsgBox::create();
  tableBox->showMsg("asked at the table", true, true, answers.get(), &Answers::record<WMsgBox>);
  // Moves both boxes past the back key grace, so that a key left unheard is not merely one that
  // came too early.
  clock.advance(WMsgBox::kBackKeyGraceMs + 100);

  // The handler is called directly, so the answer does not depend on a touch finding its way
  // through a layer that has lost control.
  box->onBtnClicked(box->okButton(), {});
  ASSERT_FALSE(box->isVisible());
  // Earlier lines are dropped, so the check below sees just what the next key logs.
  logLines.clear();
  layer->onKey(VKEY_BACK);
  EXPECT_FALSE(logged("WMsgBox::onKeypadBackClicked")) << "the lobby's layer no longer holds the box's keys";

  next->onKey(VKEY_BACK);
  EXPECT_FALSE(tableBox->isVisible()) << "the table's box still hears the back key";
  EXPECT_EQ(answers->results, (std::vector<int>{WMsgBox::kResultOk, WMsgBox::kResultCancel}));
  EXPECT_EQ(answers->texts, (std::vector<std::string>{"asked in the lobby", "asked at the table"}));
  // Control goes back to the fixture's layer before TearDown runs and before next is destroyed at
  // the end of the test.
  next->setInControl(false);
  layer->setInControl(true);
}

TEST_F(WMsgBoxTest, TextsOverFiveHundredElevenBytesAreRefused) {
  box->showMsg(std::string(512, 'x').c_str(), true, false);
  EXPECT_FALSE(box->isVisible());
  EXPECT_EQ(box->queuedCount(), 0u);
  EXPECT_TRUE(logged("showMsg too long!!!!!!!!!"));

  // One byte shorter than the refused text, and shown whole rather than cut.
  std::string longest(511, 'y');
  box->showMsg(longest.c_str(), true, false);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->shownText(), longest);
}

TEST_F(WMsgBoxTest, OkAloneIsCentredAndGoesBackBesideCancel) {
  box->showMsg("alone", true, false);
  VButton* ok = box->okButton();
  // Half of the width left over puts the button in the middle: a 100 wide button in a 400 wide
  // panel would start at 150.
  float centred = (box->mainWindow()->getContentSize().width - ok->getContentSize().width) * 0.5f;
  EXPECT_FLOAT_EQ(ok->getPositionX(), centred);
  EXPECT_FALSE(box->cancelButton()->isVisible());
  settle();
  tap(ok);
  box->showMsg("both", true, true);
  EXPECT_NE(ok->getPositionX(), centred);
  EXPECT_TRUE(box->cancelButton()->isVisible());
}

TEST_F(WMsgBoxTest, PanelZoomsAboutItsCentreForTwoHundredMilliseconds) {
  box->showMsg("zoom", true, false);
  VWindow* back = box->mainWindow();
  platform::Point start = back->getPosition();
  platform::Size size = back->getContentSize();
  // Halfway through the 200 ms the scale is 0.5. The position is that of a corner, so it has to
  // move by a quarter of the size to keep the centre still: a panel 100 wide at x 200 is drawn 50
  // wide from 225.
  frameAfterMs(100);
  EXPECT_FLOAT_EQ(back->getScaleX(), 0.5f);
  EXPECT_FLOAT_EQ(back->getPositionX(), start.x + size.width * 0.25f);
  EXPECT_FLOAT_EQ(back->getPositionY(), start.y + size.height * 0.25f);
  // Makes 250 ms in all, past the end of the zoom, where scale and position must be back at their
  // full values.
  frameAfterMs(150);
  EXPECT_FLOAT_EQ(back->getScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(back->getPositionX(), start.x);
}

TEST_F(WMsgBoxTest, DpadPutsTheFocusOnOkAndCentreClicksIt) {
  // Switched on before the box is asked; the focus is then on a button without a key having been
  // pressed.
  VControl::AllowNavigate = true;
  ask("d-pad", true, true);
  EXPECT_TRUE(box->okButton()->isFocusControl());
  EXPECT_EQ(layer->getRegControl("btnOk"), box->okButton());
  EXPECT_EQ(layer->getRegControl("btnCancel"), box->cancelButton());
  layer->onKey(VKEY_CENTER);
  // With no OK button on show, the focus has to fall on cancel, or the centre key would have
  // nothing to click.
  ask("cancel only", false, true);
  EXPECT_TRUE(box->cancelButton()->isFocusControl());
  layer->onKey(VKEY_CENTER);
  EXPECT_EQ(answers->results, (std::vector<int>{WMsgBox::kResultOk, WMsgBox::kResultCancel}));
}

TEST_F(WMsgBoxTest, ReadsItsPartsFromTheLayout) {
  EXPECT_FALSE(logged("WMsgBox: the layout has no"));
  EXPECT_GT(box->mainWindow()->getContentSize().width, 0);
  EXPECT_GT(box->okButton()->getContentSize().width, 0);
  // The key in the layout is spelled btnOK, while the name registered with the layer is btnOk; the
  // two differ in case and cannot be swapped.
  EXPECT_EQ(box->okButton()->layoutKey(), "btnOK");
}

}  // namespace
