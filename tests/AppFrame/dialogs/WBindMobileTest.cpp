/*
 * Checks the phone binding window from the number typed in to the service's reply. The OK click
 * tests the number first and keeps the window open when it is wrong; a reply is a text split by
 * "|", with "1" or "0" in front and a message after it. Replies are handed straight to the
 * completion handler, so no server takes part.
 */
#include "AppFrame/dialogs/WBindMobile.h"

#include <gtest/gtest.h>

#include <cstring>

#include "AppFrame/support/AppTestEnvironment.h"
#include "AppFrame/support/ShownBoxes.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "VKControls/widgets/VEditBox.h"

namespace {

TEST(WBindMobileNumbers, ElevenDigitsBeginningWithOneAndAKnownSecondDigit) {
  struct Case {
    const char* number;
    bool valid;
  };
  // The refused ones differ from a valid number in one respect each: second digit 2, first digit
  // 2, ten digits, twelve digits, a letter at the end, or nothing at all.
  const Case cases[] = {
      {"13912345678", true}, {"18012345678", true},   {"14512345678", true},
      {"15512345678", true}, {"12912345678", false},  {"23912345678", false},
      {"1391234567", false}, {"139123456789", false}, {"1391234567a", false},
      {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WBindMobile::isValidNumber(c.number), c.valid) << c.number;
  }
}

class WBindMobileTest : public apptest::AppTestEnvironment {
 protected:
  void SetUp() override {
    AppTestEnvironment::SetUp();
    window = WBindMobile::create();
    window->setVisible(true);
    // Clears whatever was shown while the window opened, so the tests count only their own boxes.
    apptest::takeShownBoxes();
  }

  void TearDown() override {
    // The player belongs to a Ref local to the test, which is gone by now, so the manager must not
    // keep pointing at it while the environment is taken down.
    PlayerManager::Singleton()->m_pMyself = nullptr;
    apptest::takeShownBoxes();
    AppTestEnvironment::TearDown();
  }

  // The tag carries the number the request was made for, so the handler need not rely on what the
  // input field holds when the reply comes.
  void reply(const std::string& number, const std::string& body) {
    platform::HttpResponse response;
    response.status = 200;
    response.tag = number;
    response.body = body;
    window->onHttpBindMobileCompleted(response);
  }

  platform::Ref<WBindMobile> window;
};

TEST_F(WBindMobileTest, AWrongNumberIsToldAndTheWindowStays) {
  window->numberField()->setInputText("12912345678");
  window->onBtnOkClicked(nullptr, {});
  std::vector<apptest::ShownBox> shown = apptest::takeShownBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "您输入的手机号码有误，请重新输入！");
  EXPECT_TRUE(window->isVisible());
}

TEST_F(WBindMobileTest, OnlyABindingTheServiceTookIsKept) {
  platform::Ref<Player> me = platform::Ref<Player>::adopt(new Player());
  std::strcpy(me->m_User.m_sAccount, "player01");
  PlayerManager::Singleton()->m_pMyself = me.get();
  window->numberField()->setInputText("13912345678");
  reply("13912345678", "0|该手机号码已绑定其他账号。");
  EXPECT_TRUE(me->m_sPhoneNum.empty()) << "a refusal stores nothing";
  EXPECT_EQ(window->numberField()->getInputText(), "13912345678");
  EXPECT_EQ(apptest::takeShownBoxes().at(0).text, "该手机号码已绑定其他账号。");
  reply("13912345678", "1|手机绑定成功！");
  EXPECT_EQ(me->m_sPhoneNum, "13912345678");
  EXPECT_TRUE(window->numberField()->getInputText().empty());
  // The reply has a success mark but no message field. The number ends in 9 and not 8, so that
  // storing it by mistake would show.
  reply("13912345679", "1");
  EXPECT_EQ(me->m_sPhoneNum, "13912345678") << "a short reply changes nothing";
}

// No player is set here, so there is no account to bind. A valid number still closes the window,
// and the waiting box must not be left up for a reply that will not come.
TEST_F(WBindMobileTest, BeforeLoginABindingIsNotSentAndNothingBreaks) {
  window->setBindUrl("http://127.0.0.1:1/phone/bind?kind=%s&account=%s&phone=%s&auth=%s");
  window->numberField()->setInputText("13912345678");
  window->onBtnOkClicked(nullptr, {});
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown());
}

}  // namespace
