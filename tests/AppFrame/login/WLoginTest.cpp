#include "AppFrame/login/WLogin.h"
#include "AppFrame/support/ShownBoxes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WRegister.h"
#include "AppFrame/support/AppTestEnvironment.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/protocol/CLIENTUSER.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/room/WChooseRoom.h"
#include "Platform/core/Log.h"
#include "Platform/storage/KeyStore.h"
#include "Platform/storage/UserDefault.h"

namespace {

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class WLoginTest : public apptest::AppTestEnvironment {
 protected:
  void TearDown() override {
    login->setAccountText("");
    login->setPasswordText("");
    // A login started on the login scene leaves its waiting box up.
    CommonLayout::singleton()->hideWaiting();
    AppTestEnvironment::TearDown();
  }

  void SetUp() override {
    AppTestEnvironment::SetUp();
    platform::KeyStore::shared().setKeyPath(dir.file("device.key"));
    login = SceneLogin::singleton()->m_pLogin.get();
    NetManager::Singleton()->Close();
    login->m_bConnected = false;
    login->m_bLoggedIn = false;
    apptest::takeShownBoxes();
  }

  std::string recordFile() { return dir.file(WLogin::kRecordFile); }

  WLogin* login = nullptr;
};

TEST_F(WLoginTest, EveryResultCodeHasItsText) {
  struct Case {
    int code;
    const char* reason;
    const char* text;
  };
  const Case cases[] = {
      {-2, "", "此账号已在其他地方登录，或已经被锁定，请先在其他登录的地方完成游戏或等待3分钟后再登录!"},
      {2, "", "登录账号密码错误，请检查输入是否有误、大小写和通行证类型是否正确！"},
      {7, "x", "您的账号已被查封，详情请联系客服或查看官网公告。"},
      {7, "违规", "违规"},
      {8, "", ""},
      {15, "", "需要输入矩阵码(暂不支持)。"},
      {19, "请核对", "请核对,请确认以上信息以便继续游戏！"},
      {17, "", "未知错误"},
      {18, "", "未知错误"},
      {99, "", "未知错误"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WLogin::resultText(c.code, c.reason), c.text) << c.code;
  }
}

TEST_F(WLoginTest, LightSweepRisesAndFalls) {
  EXPECT_EQ(WLogin::moveLightOpacity(0), 0);
  EXPECT_EQ(WLogin::moveLightOpacity(750), 255);
  EXPECT_EQ(WLogin::moveLightOpacity(1500), 0);
  EXPECT_EQ(WLogin::backLightOpacity(300), 64);
  EXPECT_EQ(WLogin::backLightOpacity(1500), 0);
  EXPECT_DOUBLE_EQ(WLogin::backLightScale(0), 1.6);
  EXPECT_DOUBLE_EQ(WLogin::backLightScale(1500), 2.0);
}

TEST_F(WLoginTest, TheRecordKeepsThePasswordSealedAndReadsItBack) {
  login->saveAccRecord("青竹", "p&w=1", 1);
  std::string file = readAll(recordFile());
  EXPECT_NE(file.find("青竹"), std::string::npos);
  EXPECT_EQ(file.find("p&w=1"), std::string::npos) << "never in clear";
  EXPECT_EQ(UIConfig::readStr("Password", "").find("p&w=1"), std::string::npos);
  login->setAccountText("");
  login->setPasswordText("");
  login->selectIdType(0);
  login->readAccRecord();
  EXPECT_EQ(login->getUserID(), "青竹");
  EXPECT_EQ(login->getPassword(), "p&w=1");
  EXPECT_EQ(login->idTypeIndex(), 1);
}

TEST_F(WLoginTest, AnOlderClearRecordIsReadAndAnOutOfRangeIdTypeFallsBack) {
  std::ofstream(recordFile()) << R"(<Root><acc Account="old" Password="plain" IDCode="3"/></Root>)";
  login->readAccRecord();
  EXPECT_EQ(login->getUserID(), "old");
  EXPECT_EQ(login->getPassword(), "plain");
  EXPECT_EQ(login->idTypeIndex(), 0);
  login->saveAccRecord("old", "plain", 0);
  EXPECT_EQ(readAll(recordFile()).find("\"plain\""), std::string::npos) << "sealed at the next save";

  // A damaged file reads as absent: the user defaults fill the form.
  std::ofstream(recordFile()) << "<Root><acc";
  UIConfig::writeStr("Account", "fromDefaults");
  login->readAccRecord();
  EXPECT_EQ(login->getUserID(), "fromDefaults");
  EXPECT_EQ(login->getPassword(), "plain");
}

TEST_F(WLoginTest, ARecordWithNoElementIsReportedBeforeItIsReplaced) {
  std::vector<std::string> lines;
  platform::Log::setSink([&lines](std::string_view line) { lines.emplace_back(line); });
  // A declaration cut short takes the rest of the file in without an error.
  std::ofstream(recordFile()) << "<?xml ver\n\t<key>Shortcut4</key>\n\t<true/>\n";
  UIConfig::writeStr("Account", "fromDefaults");
  login->readAccRecord();
  login->saveAccRecord("青竹", "pw", 0);
  platform::Log::resetSink();
  EXPECT_EQ(login->getUserID(), "fromDefaults");
  int reports = 0;
  for (const std::string& line : lines) {
    reports += line.find("account record: vornakSerious.dat does not parse") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(reports, 2) << "once when read, once when replaced";
  EXPECT_NE(readAll(recordFile()).find("Account=\"青竹\""), std::string::npos);
}

TEST_F(WLoginTest, AnEmptyFormAsksForBothFields) {
  login->setAccountText("");
  login->setPasswordText("x");
  login->onLogin();
  std::vector<apptest::ShownBox> shown = apptest::takeShownBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "请输入账号和密码！");
  EXPECT_EQ(NetManager::Singleton()->connState(), NetManager::kClosed);
}

TEST_F(WLoginTest, TheRegionChoosesTheServer) {
  login->setAccountText("a");
  login->setPasswordText("b");
  UIConfig::nLastGameType = -1;
  WRegister::open()->m_sRegion = "广东";
  login->onLoginClick(nullptr, {});
  EXPECT_EQ(login->m_nGameId, 5) << "another region plays on the two-player server";
  NetManager::Singleton()->Close();
  login->m_bConnected = false;
  WRegister::open()->m_sRegion = "湖南长沙";
  login->onLoginClick(nullptr, {});
  EXPECT_EQ(login->m_nGameId, 4);
  NetManager::Singleton()->Close();
  WRegister::open()->m_sRegion.clear();
  login->m_bConnected = true;
  EXPECT_EQ(login->changeGameByType(0, ""), 0) << "already on that server";
  login->m_bConnected = false;
  EXPECT_EQ(login->changeGameByType(7, ""), 0) << "no such server";
}

TEST_F(WLoginTest, TheLoginTimesOutOnceAfterTwentySeconds) {
  login->setAccountText("a");
  login->setPasswordText("b");
  login->setConnected(true);
  clock.advance(WLogin::kLoginTimeoutMs);
  EXPECT_EQ(login->testConnectState(), 1);
  clock.advance(1);
  EXPECT_EQ(login->testConnectState(), 0);
  std::vector<apptest::ShownBox> shown = apptest::takeShownBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "登录超时，请检查网络环境。如果您的网络环境不好，可能影响游戏体验！");
  EXPECT_EQ(login->testConnectState(), 1) << "the connection was closed: the timer stops";
  NetManager::Singleton()->Close();
}

TEST_F(WLoginTest, ANoticeToConfirmOffersOnlyOk) {
  SceneManager::singleton()->changeScene(SceneLogin::singleton());
  CLIENTUSER user{};
  std::snprintf(user.m_sNickName, sizeof user.m_sNickName, "%s", "请核对");
  login->processLoginResult(19, &user);
  WMsgBox* box = CommonLayout::singleton()->m_pMsgBox.get();
  ASSERT_TRUE(box->isVisible());
  EXPECT_EQ(box->shownText(), "请核对,请确认以上信息以便继续游戏！");
  EXPECT_TRUE(box->okButton()->isVisible());
  EXPECT_FALSE(box->cancelButton()->isVisible());
  // Confirming connects again; this test stops there.
  apptest::answerShownBox(true);
  NetManager::Singleton()->Close();
  CommonLayout::singleton()->hideWaiting();
  apptest::takeShownBoxes();
  SceneLogin::singleton()->m_szMark = SceneLogin::kInitialMark;
}

TEST_F(WLoginTest, AFailedConnectFromTheLobbyClosesTheRoomChooser) {
  SceneHall* hall = SceneHall::singleton();
  SceneManager::singleton()->changeScene(hall);
  WChooseRoom* chooser = hall->chooser();
  ASSERT_NE(chooser, nullptr);
  chooser->setVisible(true);
  login->onSocketError(nullptr, SOCKETEVENT_CONNECTING);
  EXPECT_FALSE(chooser->isVisible());
  std::vector<apptest::ShownBox> shown = apptest::takeShownBoxes();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown[0].text, "加载失败，请稍候重试。");
  NetManager::Singleton()->Close();
  SceneManager::singleton()->changeScene(SceneLogin::singleton());
}

TEST_F(WLoginTest, ConfirmingANoticeMarksTheDeviceAndConnectsAgain) {
  login->setAccountText("a");
  login->setPasswordText("b");
  login->m_sHost = "127.0.0.1";
  login->m_wPort = 1;
  WMsgBox* box = CommonLayout::singleton()->m_pMsgBox.get();
  box->showMsg("notice", true, true, login, &WLogin::onMsgboxSureError);
  apptest::answerShownBox(false);
  EXPECT_EQ(SceneLogin::singleton()->m_szMark, SceneLogin::kInitialMark);
  box->showMsg("notice", true, true, login, &WLogin::onMsgboxSureError);
  apptest::answerShownBox(true);
  EXPECT_EQ(SceneLogin::singleton()->m_szMark, "-002");
  EXPECT_TRUE(NetManager::Singleton()->waitSocketEvent(2000)) << "the confirmed login connects";
  NetManager::Singleton()->Close();
  SceneLogin::singleton()->m_szMark = SceneLogin::kInitialMark;
}

// Result 4 speaks only while no version reply has named a current build and
// no box is up (then the update box speaks); the connection closes always.
TEST_F(WLoginTest, AnOldBuildIsToldOnlyUntilTheUpdateBoxSpeaks) {
  SceneManager::singleton()->changeScene(SceneLogin::singleton());
  SceneLogin* scene = SceneLogin::singleton();
  WMsgBox* box = CommonLayout::singleton()->m_pMsgBox.get();
  const int keptCode = scene->m_nCurCode;
  struct Case {
    int curCode;
    bool boxUp;
    std::vector<std::string> shown;
  };
  const std::string told = "您的客户端版本过低，请及时更新到最新版本！";
  const Case cases[] = {
      {0, false, {told}},
      {9, false, {}},
      {0, true, {"update"}},
  };
  CLIENTUSER user{};
  for (const Case& c : cases) {
    scene->m_nCurCode = c.curCode;
    if (c.boxUp) {
      box->showMsg("update", true, false);
    }
    login->m_bConnected = true;
    login->processLoginResult(4, &user);
    std::vector<std::string> texts;
    for (const apptest::ShownBox& shown : apptest::takeShownBoxes()) {
      texts.push_back(shown.text);
    }
    EXPECT_EQ(texts, c.shown) << c.curCode << " " << c.boxUp;
    EXPECT_FALSE(login->m_bConnected) << "the connection is closed either way";
  }
  scene->m_nCurCode = keptCode;
}

// With "boSetOnCheckInRange" the notice button answers only in its top
// 15 %: y counts up from the button's bottom.
TEST_F(WLoginTest, TheNoticeButtonAnswersOnlyInItsTopPart) {
  platform::Ref<VControl> button = platform::Ref<VControl>::adopt(new VControl());
  button->setContentSize(platform::Size{100, 100});
  struct Case {
    platform::Point at;
    bool inside;
  };
  const Case cases[] = {
      {{50, 90}, true}, {{50, 85}, false}, {{50, 40}, false}, {{50, 100}, false}, {{0, 90}, false}, {{100, 90}, false},
  };
  for (const Case& c : cases) {
    bool inside = !c.inside;
    WLogin::checkUsefulRange(button.get(), c.at, inside);
    EXPECT_EQ(inside, c.inside) << c.at.x << "," << c.at.y;
  }
}

}  // namespace
