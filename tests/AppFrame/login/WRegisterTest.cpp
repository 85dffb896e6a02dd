#include "AppFrame/login/WRegister.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "AppFrame/support/AppTestEnvironment.h"
#include "AppFrame/support/ShownBoxes.h"
#include "ClientCore/net/NetManager.h"
#include "Platform/storage/KeyStore.h"
#include "Platform/storage/UserDefault.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VEditBox.h"

namespace {

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(WRegisterNames, AccountIsKEightTimeDigitsAndADigit) {
  // 1234567890 seconds: the nine-digit text is 234567890; its first digit
  // gives way to "K" and the random digit follows.
  EXPECT_EQ(WRegister::accountFor(1234567890LL, 7), "K345678907");
  EXPECT_EQ(WRegister::accountFor(5, 3), "K000000053");
  EXPECT_EQ(WRegister::accountFor(5, 3).size(), 10u);
}

TEST(WRegisterNames, PasswordTurnsItsFirstThreeDigitsIntoLetters) {
  EXPECT_EQ(WRegister::passwordFor(1234567), "bcd4567");
  EXPECT_EQ(WRegister::passwordFor(89), "aaa0089");
  EXPECT_EQ(WRegister::passwordFor(9876543), "mkh6543");
}

TEST(WRegisterNames, PromoterCodeIsTarvoForThatChannel) {
  EXPECT_EQ(WRegister::promoterCode("tarvo", "someone"), "tarvo");
  EXPECT_EQ(WRegister::promoterCode("38zeb", "someone"), "someone");
  EXPECT_EQ(WRegister::promoterCode("38zeb", std::string(60, 'x')).size(), 40u);
}

class WRegisterTest : public apptest::AppTestEnvironment {
 protected:
  void SetUp() override {
    AppTestEnvironment::SetUp();
    platform::KeyStore::shared().setKeyPath(dir.file("device.key"));
    login = SceneLogin::singleton()->m_pLogin.get();
    NetManager::Singleton()->Close();
    login->m_bConnected = false;
    window = WRegister::open();
    window->m_bRegistered = false;
    window->setVisible(true);
    apptest::takeShownBoxes();
  }

  void TearDown() override {
    window->setVisible(false);
    login->setAccountText("");
    login->setPasswordText("");
    apptest::takeShownBoxes();
    AppTestEnvironment::TearDown();
  }

  void fill(const std::string& account, const std::string& password, const std::string& nickname) {
    window->accountField()->setInputText(account);
    window->passwordField()->setInputText(password);
    window->nicknameField()->setInputText(nickname);
  }

  void reply(int status, const std::string& body) {
    platform::HttpResponse response;
    response.status = status;
    response.tag = WRegister::kRequestTag;
    response.body = body;
    window->onHttpRequestCompleted(response);
  }

  WLogin* login = nullptr;
  WRegister* window = nullptr;
};

TEST_F(WRegisterTest, ShortFieldsAreRefusedWithTheirHintAndNothingIsSent) {
  struct Case {
    const char* account;
    const char* password;
    const char* nickname;
    const char* hint;
  };
  const Case cases[] = {
      {"abcde", "secret1", "nickname", "请输入账号。账号由6~12个字母数字或3~6个汉字构成。"},
      {"abcdef", "12345", "nickname", "请输入密码。密码由6~12个字母数字构成。请尽量使用字母数字混合密码。"},
      {"abcdef", "123456", "abc", "请输入昵称。昵称由6~12个字母数字或3~6个汉字构成。"},
  };
  for (const Case& c : cases) {
    fill(c.account, c.password, c.nickname);
    window->onBtnOKClicked(nullptr, {});
    EXPECT_EQ(window->hintText(), c.hint) << c.account;
    EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown());
  }
}

TEST_F(WRegisterTest, AccountsAreMeasuredInGbkBytes) {
  // Two Chinese characters are four GBK bytes, three are six.
  fill("青竹", "secret1", "nickname");
  window->onBtnOKClicked(nullptr, {});
  EXPECT_EQ(window->hintText(), "请输入账号。账号由6~12个字母数字或3~6个汉字构成。");
  fill("青竹湾", "secret1", "nickname");
  window->onBtnOKClicked(nullptr, {});
  EXPECT_EQ(window->hintText(), "请输入账号。账号由6~12个字母数字或3~6个汉字构成。") << "unchanged: nothing refused";
  EXPECT_TRUE(CommonLayout::singleton()->isWaitingShown()) << "the request went out";
  CommonLayout::singleton()->hideWaiting();
}

TEST_F(WRegisterTest, ASuccessFillsTheLoginFormKeepsTheRegionAndStoresTheRecord) {
  fill("newplayer", "pass&=1", "nickname");
  reply(200, "1|注册成功|7|广东深圳");
  EXPECT_TRUE(window->isRegistered());
  EXPECT_EQ(window->regionText(), "广东深圳");
  EXPECT_EQ(login->getUserID(), "newplayer");
  EXPECT_EQ(login->getPassword(), "pass&=1");
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(UIConfig::readInt("headIdx4", -1), window->avatarIndex());
  EXPECT_TRUE(std::filesystem::exists(dir.file(WLogin::kRecordFile)));
}

TEST_F(WRegisterTest, RefusalsAndBrokenRepliesAreFailuresThatKeepTheRecord) {
  struct Case {
    int status;
    std::string body;
    const char* shown;
  };
  const Case cases[] = {
      {200, "0|该账号已被注册，请换一个账号。", "该账号已被注册，请换一个账号。"},
      // A negative first field is no registration either.
      {200, "-1|账号错误", "账号错误"},
      {200, "1", "注册失败：网络错误，请检查网络访问是否允许！"},
      {500, "1|x|1|y", "注册失败：网络错误，请检查网络访问是否允许！"},
      {200, "1|" + std::string(220, 'x'), "注册失败：网络错误，请检查网络访问是否允许！"},
  };
  for (const Case& c : cases) {
    fill("newplayer", "secret1", "nickname");
    reply(c.status, c.body);
    std::vector<apptest::ShownBox> shown = apptest::takeShownBoxes();
    ASSERT_EQ(shown.size(), 1u) << c.body;
    EXPECT_EQ(shown[0].text, c.shown);
    EXPECT_FALSE(window->isRegistered());
    EXPECT_TRUE(login->getUserID().empty()) << c.body;
    EXPECT_EQ(readAll(dir.file(WLogin::kRecordFile)).find("newplayer"), std::string::npos) << c.body;
    EXPECT_EQ(window->accountField()->getInputText(), "newplayer") << "the typed values stay";
  }
}

TEST_F(WRegisterTest, ExactlyOneSexIsTickedAndTheUntickedOneCarriesTheHintTag) {
  window->onChkSexClicked(window->girlBox(), {});
  EXPECT_EQ(window->sex(), 1);
  EXPECT_TRUE(window->girlBox()->isChecked());
  EXPECT_FALSE(window->boyBox()->isChecked());
  EXPECT_EQ(window->boyBox()->getHintTag(), WRegister::kUntickedSexHintTag);
  EXPECT_EQ(window->girlBox()->getHintTag(), 0);
  window->onChkSexClicked(window->girlBox(), {});
  EXPECT_TRUE(window->girlBox()->isChecked()) << "a tap on the ticked box keeps it";
  window->onChkSexClicked(window->boyBox(), {});
  EXPECT_EQ(window->sex(), 0);
  EXPECT_FALSE(window->girlBox()->isChecked());
}

TEST_F(WRegisterTest, PrevAndNextWrapAroundTheAvatars) {
  int count = CommonLayout::singleton()->m_nFaceCount;
  ASSERT_GT(count, 1);
  window->autoRegister();
  int start = window->avatarIndex();
  for (int i = 0; i < count; ++i) {
    window->onBtnNextClicked(nullptr, {});
  }
  EXPECT_EQ(window->avatarIndex(), start);
  window->onBtnPrevClicked(nullptr, {});
  EXPECT_EQ(window->avatarIndex(), (start + count - 1) % count);
}

TEST_F(WRegisterTest, WithoutAvatarsAutoRegisterPicksAvatarZero) {
  int saved = CommonLayout::singleton()->m_nFaceCount;
  CommonLayout::singleton()->m_nFaceCount = 0;
  window->autoRegister();
  EXPECT_EQ(window->avatarIndex(), 0);
  window->onBtnNextClicked(nullptr, {});
  EXPECT_EQ(window->avatarIndex(), 0);
  CommonLayout::singleton()->m_nFaceCount = saved;
}

}  // namespace
