/*
 * Checks the feedback window: reading the problem list, enabling the submit button, composing the
 * message and building the request address. The fixture installs a player as the current one
 * before creating the window, because the account label and the address show that player's
 * account. Text goes in through the message box and ticks through the problem boxes;
 * composedMessage() joins the two, and requestUrl() puts the result into the configured format.
 * Submitting is checked by the window closing and the thanks being shown.
 */
#include "Lobby/profile/WFeedback.h"

#include <cstring>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/support/AppTestEnvironment.h"
#include "AppFrame/support/ShownBoxes.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "Platform/storage/Value.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VEditBox.h"

namespace {

TEST(WFeedbackProblems, TheListEndsAtTheFirstMissingOrEmptyKey) {
  platform::Ref<platform::Dictionary> feedback = platform::Dictionary::make();
  feedback->set("0", "无法登录");
  feedback->set("1", "充值未到账");
  // Key 2 is missing, so reading stops after two entries and key 3 is not reached. Setting key 2
  // to an empty text below gives the same two entries.
  feedback->set("3", "其他问题");
  EXPECT_EQ(WFeedback::readProblems(feedback.get()), (std::vector<std::string>{"无法登录", "充值未到账"}));
  feedback->set("2", "");
  EXPECT_EQ(WFeedback::readProblems(feedback.get()).size(), 2u);
  EXPECT_TRUE(WFeedback::readProblems(nullptr).empty());
}

class WFeedbackTest : public apptest::AppTestEnvironment {
 protected:
  void SetUp() override {
    AppTestEnvironment::SetUp();
    me = platform::Ref<Player>::adopt(new Player());
    std::strcpy(me->m_User.m_sAccount, "玩家01");
    PlayerManager::Singleton()->m_pMyself = me.get();
    window = WFeedback::create();
    window->setVisible(true);
  }
  void TearDown() override {
    window->setVisible(false);
    apptest::takeShownBoxes();
    // The manager's pointer is cleared while the fixture still holds the player, so it does not
    // outlive the object.
    PlayerManager::Singleton()->m_pMyself = nullptr;
    AppTestEnvironment::TearDown();
  }
  // Sets the text and then reports that the keyboard has closed, which is when the button's state
  // is worked out again. Setting the text alone is enough for tests that just read the message.
  void typeAndClose(const std::string& text) {
    window->messageBox()->setInputText(text);
    window->onImeHide(window->messageBox());
  }

  platform::Ref<Player> me;
  platform::Ref<WFeedback> window;
};

TEST_F(WFeedbackTest, ShowingStartsEmptyWithTheAccountAndTheSubmitButtonOff) {
  ASSERT_EQ(window->problems().size(), window->problemBoxes().size());
  ASSERT_GE(window->problemBoxes().size(), 2u);
  EXPECT_EQ(window->accountLabel()->getCaption(), "您的游戏账号：玩家01");
  EXPECT_FALSE(window->submitButton()->isEnabled());
  typeAndClose("一二三四五六七八九十");
  window->problemBoxes()[0]->setChecked(true);
  // Text and a tick are left in the window on purpose, so hiding and showing it again must clear
  // both and turn the button off.
  window->setVisible(false);
  window->setVisible(true);
  EXPECT_TRUE(window->messageBox()->getInputText().empty());
  EXPECT_FALSE(window->problemBoxes()[0]->isChecked());
  EXPECT_FALSE(window->submitButton()->isEnabled());
}

TEST_F(WFeedbackTest, TenChineseCharactersEnableTheSubmitButtonAndNineDoNot) {
  // Characters are counted, not bytes: these nine take 27 bytes in UTF-8, so a byte count would
  // already pass the limit of ten.
  typeAndClose("一二三四五六七八九");
  EXPECT_FALSE(window->submitButton()->isEnabled());
  typeAndClose("一二三四五六七八九十");
  EXPECT_TRUE(window->submitButton()->isEnabled());
}

TEST_F(WFeedbackTest, TickedProblemsFollowTheMessageInListOrder) {
  window->messageBox()->setInputText("游戏很好玩");
  // A tap on a problem's words ticks its box; a tap on the box ticks itself.
  VLabelTTF words;
  // The tag of a label is the index of its problem, so this ticks box 2. A tag of -1, used below,
  // matches no box and must change nothing.
  words.setTag(2);
  window->onProblemClick(&words, {});
  window->problemBoxes()[0]->setChecked(true);
  // The box has already ticked itself, so the handler must leave it alone; toggling it here would
  // clear the tick.
  window->onProblemClick(window->problemBoxes()[0].get(), {});
  EXPECT_TRUE(window->problemBoxes()[2]->isChecked());
  EXPECT_TRUE(window->problemBoxes()[0]->isChecked());
  words.setTag(-1);
  window->onProblemClick(&words, {});
  const std::vector<std::string>& problems = window->problems();
  // Problem 2 was ticked before problem 0, but the lines follow the list's order.
  EXPECT_EQ(window->composedMessage(), "游戏很好玩\n" + problems[0] + "\n" + problems[2]);
}

TEST_F(WFeedbackTest, TheAddressCarriesGbkTextsPercentEncoded) {
  window->setUrlFormat("http://127.0.0.1:1/feedback?kind=%d&account=%s&contact=%s&message=%s&platform=%d");
  window->messageBox()->setInputText("有BUG & 卡顿#1");
  // Each of 玩 and 家 becomes two GBK bytes, giving %CD%E6%BC%D2, while letters and digits stay as
  // they are. Space, & and # must be escaped, or & would start a new parameter and # would cut off
  // the rest. The contact is empty, but its parameter stays.
  EXPECT_EQ(window->requestUrl(),
            "http://127.0.0.1:1/feedback?kind=3&account=%CD%E6%BC%D201&contact=&message="
            "%D3%D0BUG%20%26%20%BF%A8%B6%D9%231&platform=2");
  // The first value is a number, so %s does not fit it, and the result is an empty address instead
  // of a badly formatted one.
  window->setUrlFormat("http://127.0.0.1:1/feedback?kind=%s");
  EXPECT_EQ(window->requestUrl(), "") << "a format that does not fit sends nothing";
}

TEST_F(WFeedbackTest, SubmittingHidesTheWindowAndThanksAtOnce) {
  typeAndClose("一二三四五六七八九十");
  window->onBtnSubmitClick(window->submitButton(), {});
  // This is checked straight after the click, without waiting for a reply, so closing and thanking
  // do not depend on the request's outcome.
  EXPECT_FALSE(window->isVisible());
  std::vector<apptest::ShownBox> shown = apptest::takeShownBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "感谢您提交的问题，我们会及时为您解决，感谢您对我们游戏的支持。");
  EXPECT_FALSE(shown[0].cancel);
}

}  // namespace
