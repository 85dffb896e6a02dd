/*
 * Checks text entry from the tap that opens the input method to the callback fired when it closes.
 * An edit box sits in a window while its text field hangs on the host's root, so a frame has to be
 * drawn before the field takes up the box's place and visibility. Typed text goes through the
 * platform's shared text input to whichever field is attached. The focus editor and the flag for a
 * touch claimed by an editor are static, and many of the checks guard against either being left
 * behind.
 */
#include "VKControls/widgets/VEditBox.h"

#include <gtest/gtest.h>

#include "Platform/input/TextInput.h"
#include "VKControls/support/ToolkitHarness.h"
#include "VKControls/widgets/VEdit.h"

using platform::Point;
using platform::Ref;
using platform::Size;

namespace {

class Events : public platform::Object {
 public:
  void changed(VControl* sender) { changedBy.push_back(sender); }
  void shown(VControl*) { ++imeShown; }
  void clicked(VControl*, Point) { ++clicks; }
  std::vector<VControl*> changedBy;
  int imeShown = 0;
  int clicks = 0;
};

class VEditBoxTest : public vktest::ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    window = place(VControl::create(), 100, 100);
    window->setContentSize(Size{400, 300});
  }
  void TearDown() override {
    // Detached while the host and its field still exist; the base TearDown() lets go of both and
    // does not reset the focus editor.
    if (VKTextFieldTTF* editor = VKTextFieldTTF::getFocusEditor()) {
      editor->detachWithIME();
    }
    ToolkitTest::TearDown();
  }

  // An edit box at (20, 20) of the window, 200 x 50, its field on the root.
  VEditBox* editBox(float y = 20) {
    VEditBox* box = VEditBox::create(host->root);
    box->setPosition(Point{20, y});
    box->setContentSize(Size{200, 50});
    box->setOnChanged(events.get(), &Events::changed);
    box->setOnImeShow(events.get(), &Events::shown);
    window->addChild(box);
    host->frame();  // places the field over the box
    return box;
  }

  static void type(std::string_view text) { platform::TextInput::shared().insertText(text); }
  static void backspace() { platform::TextInput::shared().deleteBackward(); }

  VControl* window = nullptr;
  Ref<Events> events = Ref<Events>::adopt(new Events);
};

TEST_F(VEditBoxTest, TapOpensTheInputMethodAndChineseTextCountsGbkBytes) {
  VEditBox* box = editBox();
  VControl* under = VControl::create();
  under->setContentSize(Size{400, 300});
  under->setOnTouches(events.get(), nullptr, nullptr, &Events::clicked);
  // The negative order puts this control beneath the edit box, where it would get the tap if the
  // field did not claim it.
  window->addChild(under, -1);

  // The box starts at 100 + 20 = 120 on both axes and is 200 x 50, so (150, 140) is inside it.
  tap(150, 140);
  EXPECT_EQ(events->clicks, 0) << "the controls below do not see the tap";
  EXPECT_EQ(events->imeShown, 1);
  EXPECT_EQ(VKTextFieldTTF::getFocusEditor(), box->getTextField());

  box->setMaxLength(12);
  type("abcdefghijk");  // 11 bytes
  // The limit is tested before the insertion: 11 is below 12, so the whole character goes in and
  // the count ends at 13. From then on even one byte is refused.
  type("中");           // two GBK bytes still go in
  EXPECT_EQ(box->getInputText(), "abcdefghijk中");
  type("x");
  type("文");
  EXPECT_EQ(box->getInputText(), "abcdefghijk中") << "a full field drops what is typed";

  box->setInputText("");
  box->setMaxLength(4);
  type("😀");  // no GBK form: counts two bytes, the limit still holds
  type("😀");
  type("a");
  EXPECT_EQ(box->getInputText(), "😀😀");
}

TEST_F(VEditBoxTest, PasswordShowsAStarPerByteAndABackspaceTakesOneByte) {
  VEditBox* box = editBox();
  box->setPassword(true);
  tap(150, 140);
  type("中");
  // The stars follow the stored UTF-8, three bytes for this character, not the two GBK bytes that
  // the length limit counts.
  EXPECT_EQ(box->getTextField()->getString(), "***");
  // Each backspace removes one byte, so between these steps the password holds an incomplete
  // character.
  backspace();
  backspace();
  EXPECT_EQ(box->getTextField()->getString(), "*");
  backspace();
  EXPECT_EQ(box->getInputText(), "");
}

TEST_F(VEditBoxTest, ReturnClosesTheInputMethodWithoutALineBreak) {
  auto dict =
      vktest::layout({{"edMsg", {{"boCanNewLine", "1"}, {"placeHolder", "说点什么"}, {"fontcolor", "{1,2,3}"}}}});
  VEditBox* box = editBox();
  box->readFromPlist(dict, "edMsg");
  EXPECT_TRUE(box->getTextField()->isCanNewLine());
  EXPECT_EQ(box->getTextField()->getPlaceHolder(), "说点什么");
  tap(150, 140);
  type("ab");
  platform::TextInput::shared().returnPressed();
  EXPECT_FALSE(box->getTextField()->isImeOpen());
  // The change is reported once, when the input method closes, and not for each piece of text
  // typed.
  ASSERT_EQ(events->changedBy.size(), 1u);
  EXPECT_EQ(events->changedBy[0], box);
  type("\nq");
  EXPECT_EQ(box->getInputText(), "ab");
}

TEST_F(VEditBoxTest, WrappingBreaksLinesAndACharacterWiderThanTheBoxStillEnds) {
  VEditBox* box = editBox();
  box->getTextField()->setCanNewLine(true);
  // One point is narrower than any character, so wrapping can never make a line fit; it has to
  // accept one character a line and go on.
  box->setContentSize(Size{1, 50});
  tap(21 + 100, 121);
  // Opens the input method even if the tap misses so narrow a box.
  box->openIME();
  type("一二三");
  EXPECT_EQ(box->getInputText(), "一\n二\n三");
  EXPECT_EQ(box->getTextField()->lines().size(), 3u);
  box->textFieldDeleteBackward(1);
  EXPECT_EQ(box->getInputText(), "一\n二\n") << "the cursor waits at the start of the emptied line";
  // The text now ends in a line break, so this deletion takes the break and the character before
  // it together.
  box->textFieldDeleteBackward(1);
  EXPECT_EQ(box->getInputText(), "一\n");
  box->textFieldDeleteBackward(1);
  EXPECT_EQ(box->getInputText(), "");
}

TEST_F(VEditBoxTest, OpeningASecondBoxClosesTheFirstAndATapElsewhereClosesIt) {
  VEditBox* first = editBox(20);
  VEditBox* second = editBox(120);
  tap(150, 140);
  EXPECT_TRUE(first->getTextField()->isImeOpen());
  // The second box covers y 220 to 270. Opening it closes the first, which reports its change
  // then.
  tap(150, 240);
  EXPECT_TRUE(second->getTextField()->isImeOpen());
  ASSERT_EQ(events->changedBy.size(), 1u);
  EXPECT_EQ(events->changedBy[0], first);

  tap(500, 500);
  EXPECT_FALSE(second->getTextField()->isImeOpen());
  EXPECT_EQ(events->changedBy.size(), 2u);
}

TEST_F(VEditBoxTest, HiddenWindowAndOtherModalWindowsSilenceTheField) {
  VEditBox* box = editBox();
  window->setVisible(false);
  host->frame();
  tap(150, 140);
  EXPECT_EQ(events->imeShown, 0);
  // A flag left set here would make the host refuse the next touch.
  EXPECT_FALSE(VControl::isEditorHandleTouch());

  window->setVisible(true);
  Ref<VControl> modal = VControl::create();
  VControl::setModalWindow(modal);
  // The field's visibility is brought up to date while drawing, so the frame must come before the
  // check.
  platform::DrawList list = host->frame();
  EXPECT_FALSE(box->getTextField()->isVisible());
  tap(150, 140);
  EXPECT_EQ(events->imeShown, 0);

  // The modal window holding the box lets its field show.
  VControl::setModalWindow(window);
  host->frame();
  EXPECT_TRUE(box->getTextField()->isVisible());
}

TEST_F(VEditBoxTest, CentreKeyOpensTheBoxAndTheNextTapIsNotLost) {
  VControl::AllowNavigate = true;
  VEditBox* box = editBox();
  VControl* button = VControl::create();
  button->setPosition(Point{250, 250});
  button->setContentSize(Size{50, 50});
  button->setOnTouches(events.get(), nullptr, nullptr, &Events::clicked);
  window->addChild(button);
  box->setFocus();
  // The key opens the box without a touch. If it set the claimed-touch flag, the host would refuse
  // the tap that follows and the button would miss its click.
  key(platform::KeyCode::Centre);
  EXPECT_TRUE(box->getTextField()->isImeOpen());
  tap(360, 360);
  EXPECT_EQ(events->clicks, 1);
}

TEST_F(VEditBoxTest, DestroyedBoxTakesItsFieldAlongAndClearsTheFocusEditor) {
  platform::Weak<VKTextFieldTTF> field;
  {
    Ref<VEditBox> box = editBox();
    field = box->getTextField();
    tap(150, 140);
    box->removeFromParent();
  }
  // Needed before the checks: the pool may still hold references to the box and its field after
  // the local one is gone.
  platform::AutoreleasePool::current().drain();
  EXPECT_EQ(field.get(), nullptr);
  EXPECT_EQ(VKTextFieldTTF::getFocusEditor(), nullptr);
  EXPECT_EQ(platform::TextInput::shared().attached(), nullptr);
  type("x");  // nothing attached: nothing happens
}

TEST_F(VEditBoxTest, PlainEditBoxStartsAndEndsEditingByTaps) {
  Ref<VEdit> edit = VEdit::create(host->root);
  // No size is set, so the edit's default area has to contain (10, 10) and leave out (700, 500).
  edit->setPosition(Point{0, 0});
  tap(10, 10);
  EXPECT_TRUE(edit->isEditing());
  tap(700, 500);
  EXPECT_FALSE(edit->isEditing());
}

}  // namespace
