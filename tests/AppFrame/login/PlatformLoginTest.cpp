/*
 * Hands replies from the platform login servers straight to SceneLogin and checks what reaches the
 * login form. The reply's tag names the platform and its body is a list of fields divided by bars,
 * the first of which tells success from failure. The scene and its form are singletons, so the
 * fixture clears account, token, connection and recorded boxes around each test.
 */
#include <gtest/gtest.h>

#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "AppFrame/support/AppTestEnvironment.h"
#include "AppFrame/support/ShownBoxes.h"
#include "ClientCore/net/NetManager.h"
#include "Platform/storage/KeyStore.h"

namespace {

class PlatformLoginTest : public apptest::AppTestEnvironment {
 protected:
  void SetUp() override {
    AppTestEnvironment::SetUp();
    // Keeps the device key in the test's own directory.
    platform::KeyStore::shared().setKeyPath(dir.file("device.key"));
    login = SceneLogin::singleton()->m_pLogin.get();
    NetManager::Singleton()->Close();
    login->m_bConnected = false;
    login->m_sToken.clear();
    login->m_sQihooUserId.clear();
    login->setAccountText("");
    // Drops boxes recorded so far, so that a count of one means the reply's own box.
    apptest::takeShownBoxes();
  }

  void TearDown() override {
    NetManager::Singleton()->Close();
    CommonLayout::singleton()->hideWaiting();
    login->setAccountText("");
    apptest::takeShownBoxes();
    AppTestEnvironment::TearDown();
  }

  void reply(const char* tag, int status, const std::string& body) {
    // The waiting box goes up first, as during a real login, so a test can see the reply take it
    // down.
    CommonLayout::singleton()->showWaiting("正在登录，请稍候...", true);
    platform::HttpResponse response;
    response.tag = tag;
    response.status = status;
    response.body = body;
    SceneLogin::singleton()->onHttpRequestCompleted(response);
  }

  WLogin* login = nullptr;
};

TEST_F(PlatformLoginTest, ShortOrRefusedRepliesAreShownAndDoNotLogIn) {
  struct Case {
    const char* tag;
    std::string body;
    const char* shown;
  };
  const Case cases[] = {
      // Success needs ten fields from 360: three are shown as a failure.
      {"360", "1|acc|tok", "1|acc|tok"},
      {"qifan", "0|平台账号已停用", "平台账号已停用"},
      {"baidu", "1|acc|tok", "1|acc|tok"},
      {"andgame", "0", "0"},
  };
  for (const Case& c : cases) {
    reply(c.tag, 200, c.body);
    EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown()) << c.body;
    std::vector<apptest::ShownBox> shown = apptest::takeShownBoxes();
    ASSERT_EQ(shown.size(), 1u) << c.body;
    // A body starting with 0 shows its second field. With no second field, or with a 1 but too few
    // fields, the whole body is shown.
    EXPECT_EQ(shown[0].text, c.shown);
    EXPECT_FALSE(shown[0].cancel);
    // The short replies do carry acc and tok, but neither may be stored before the number of
    // fields has been accepted.
    EXPECT_TRUE(login->getUserID().empty());
    EXPECT_TRUE(login->m_sToken.empty());
  }
}

TEST_F(PlatformLoginTest, AFailedExchangeTakesTheWaitingBoxDown) {
  // A 502 with no body has no text to show, hence no message box.
  reply("qifan", 502, "");
  EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown());
  EXPECT_TRUE(apptest::takeShownBoxes().empty());
}

TEST_F(PlatformLoginTest, SuccessFillsTheAccountAndTokenAndKeepsThePlatformUser) {
  // The four fields are the result, the account, the token and the platform's user id; with three,
  // the same platform is refused.
  reply("baidu", 200, "1|bd_player|0123456789abcdef0123456789abcdef|bd-user-7");
  EXPECT_EQ(login->getUserID(), "bd_player");
  EXPECT_EQ(login->m_sToken, "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(login->m_sQihooUserId, "bd-user-7");

  // Ten fields, the least 360 may send; the access token is the seventh, after two that are not
  // checked here.
  reply("360", 200, "1|q_player|tok360|q-user|x|y|access-360|a|b|c");
  EXPECT_EQ(login->getUserID(), "q_player");
  EXPECT_EQ(login->m_sToken, "tok360");
  EXPECT_EQ(login->m_sQihooUserId, "q-user");
  EXPECT_EQ(login->m_sAccessToken360, "access-360");
}

}  // namespace
