#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WBindMobile.h"
#include "AppFrame/dialogs/WFunctionPrompt.h"
#include "AppFrame/dialogs/WSetup.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "AppFrame/login/WRegister.h"
#include "AppFrame/support/ShownBoxes.h"
#include "ClientCore/app/AppDelegate.h"
#include "DriveSession.h"
#include "Platform/http/HttpResponse.h"
#include "Platform/scene/Director.h"
#include "Platform/storage/UserDefault.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/widgets/VEditBox.h"
#include "journeys/support/Journey.h"
#include "src/PracticeService.h"
#include "src/login/Accounts.h"
#include "src/web/Signature.h"

namespace {

namespace fs = std::filesystem;

using journey::resourceRoot;

// The account windows of the login page, on the practice service, at one
// screen size; with MAHJONG_SHOTS set each window is also photographed.
class AccountWindowsJourney : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  void SetUp() override {
    auto [w, h] = GetParam();
    size = std::to_string(w) + "x" + std::to_string(h);
    data = fs::temp_directory_path() / ("journey-account-" + size + "-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    desktop::Options options;
    options.dataDirectory = data.string();
    options.width = w;
    options.height = h;
    session = std::make_unique<drive::DriveSession>(options);
    std::string error;
    ASSERT_TRUE(session->start(resourceRoot(), error)) << error;
  }

  void TearDown() override {
    session.reset();
    fs::remove_all(data);
  }

  void shot(const std::string& name) {
    const char* folder = std::getenv("MAHJONG_SHOTS");
    if (folder == nullptr || *folder == '\0') {
      return;
    }
    fs::create_directories(folder);
    std::string file = (fs::path(folder) / (name + "-" + size + ".png")).string();
    EXPECT_TRUE(session->execute("shot " + file)["ok"].asBool());
  }

  std::string size;
  fs::path data;
  std::unique_ptr<drive::DriveSession> session;
};

TEST_P(AccountWindowsJourney, RegistrationHintFindPasswordAndSettings) {
  session->step(3700);
  WRegister* registration = WRegister::existing();
  ASSERT_NE(registration, nullptr);
  ASSERT_TRUE(registration->isVisible());
  // The registration's hint points at the sex box that is not ticked.
  WFunctionPrompt* hint = CommonLayout::singleton()->m_pFunctionPrompt.get();
  EXPECT_TRUE(hint->isVisible());
  EXPECT_EQ(hint->curPromptTag(), WRegister::kUntickedSexHintTag);
  shot("register");
  session->step(3100);
  EXPECT_FALSE(hint->isVisible()) << "the bubble goes after three seconds";

  // The avatar chooser: every avatar sits on its own cell picture.
  ASSERT_TRUE(session->execute("tap imgAvatar")["ok"].asBool());
  session->step(100);
  int cells = 0;
  Json::Value chooser = session->execute("frame");
  for (const Json::Value& picture : chooser["pictures"]) {
    cells += picture["file"].asString().find("avatar_cell") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(cells, CommonLayout::singleton()->m_nFaceCount);
  shot("register-avatars");
  registration->onBtnCloseChooseAvatar(nullptr, {});

  // An account this device registered gets a new password by device.
  std::string account = registration->accountField()->getInputText();
  ASSERT_TRUE(session->execute("tap btnReturn")["ok"].asBool());
  EXPECT_FALSE(registration->isVisible());
  session->step(100);
  shot("login");
  std::optional<practice::Account> finder =
      practice::Accounts(session->service()->store())
          .create(practice::NewAccount{"finder01", practice::md5Hex("old-secret"), "寻者", 0, 0});
  ASSERT_TRUE(finder.has_value());
  practice::Accounts(session->service()->store()).rememberDevice(finder->id, AppDelegate::getIMEI());
  WLogin* login = SceneLogin::singleton()->m_pLogin.get();
  login->setAccountText("finder01");
  ASSERT_TRUE(session->execute("tap btnGetPswd")["ok"].asBool());
  ASSERT_TRUE(login->isFindPasswordVisible());
  EXPECT_EQ(login->findAccountBox()->getInputText(), "finder01");
  shot("findpassword");
  login->findAccountBox()->setInputText("abc12");
  ASSERT_TRUE(session->execute("tap btnByDevice")["ok"].asBool());
  EXPECT_EQ(login->findHint(false), "请正确输入账号");
  // This device knows the account: the service resets its password and the
  // new one lands in the form.
  login->findAccountBox()->setInputText("finder01");
  ASSERT_TRUE(session->execute("tap btnByDevice")["ok"].asBool());
  session->step(500);
  session->step(500);
  std::vector<apptest::ShownBox> reset = apptest::takeShownBoxes();
  ASSERT_EQ(reset.size(), 1u);
  EXPECT_NE(reset[0].text.find("该账号的密码已重置为："), std::string::npos);
  EXPECT_FALSE(login->getPassword().empty());
  EXPECT_EQ(login->findHint(false), login->getPassword());
  EXPECT_EQ(practice::Accounts(session->service()->store()).byName("finder01")->passwordMd5,
            practice::md5Hex(login->getPassword()));
  ASSERT_TRUE(session->execute("tap btnByPhone")["ok"].asBool());
  ASSERT_TRUE(login->isPhoneWindowVisible());
  login->findPhoneBox()->setInputText("1391234567");
  ASSERT_TRUE(session->execute("tap btninputok")["ok"].asBool());
  EXPECT_EQ(login->findHint(true), "请正确输入手机号码");
  shot("findpassword-phone");
  // The back key closes the phone window first, then the find window.
  session->execute("key back");
  EXPECT_FALSE(login->isPhoneWindowVisible());
  EXPECT_TRUE(login->isFindPasswordVisible());
  session->execute("key back");
  EXPECT_FALSE(login->isFindPasswordVisible());
  (void)account;

  // The lobby, the room and the table open the settings; the login form's
  // fields, which lie above everything, step aside for the look here.
  login->setEditBoxesVisible(false);
  CommonLayout::singleton()->onBtnSetupClick(nullptr, {});
  ASSERT_TRUE(CommonLayout::singleton()->m_pSetup);
  EXPECT_TRUE(CommonLayout::singleton()->m_pSetup->isVisible());
  session->step(100);
  shot("settings");
  // Each volume's fill starts where its track starts and ends inside it.
  Json::Value shown = session->execute("frame");
  std::vector<const Json::Value*> tracks;
  std::vector<const Json::Value*> fills;
  for (const Json::Value& picture : shown["pictures"]) {
    std::string file = picture["file"].asString();
    if (file.find("setup/track.png") != std::string::npos) {
      tracks.push_back(&picture["rect"]);
    } else if (file.find("setup/track_fill.png") != std::string::npos) {
      fills.push_back(&picture["rect"]);
    }
  }
  ASSERT_EQ(tracks.size(), 2u);
  ASSERT_EQ(fills.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_NEAR((*fills[i])[0].asFloat(), (*tracks[i])[0].asFloat(), 1.0f) << i;
    EXPECT_LE((*fills[i])[0].asFloat() + (*fills[i])[2].asFloat(),
              (*tracks[i])[0].asFloat() + (*tracks[i])[2].asFloat() + 1)
        << i;
  }
  bool muted = UIConfig::playBgm;
  ASSERT_TRUE(session->execute("tap cbxMute")["ok"].asBool());
  EXPECT_EQ(UIConfig::playBgm, !muted);
  // What the settings file holds is what the next start reads, kill or not.
  platform::UserDefault::shared().setFilePath(platform::UserDefault::shared().filePath());
  EXPECT_EQ(UIConfig::readBool("PlayBgm", muted), !muted);
  CommonLayout::singleton()->m_pSetup->setVisible(false);

  // The phone binding is the lobby's; its look is the same on any scene.
  platform::Ref<WBindMobile> bind(WBindMobile::create());
  SceneLogin::singleton()->controlLayer()->addControl(bind.get());
  bind->setVisible(true);
  EXPECT_FALSE(bind->bindUrl().empty()) << "the layout names the binding address";
  session->step(100);
  shot("bindmobile");
  bind->setVisible(false);
  SceneLogin::singleton()->controlLayer()->delControl(bind.get());
}

INSTANTIATE_TEST_SUITE_P(Sizes, AccountWindowsJourney,
                         ::testing::Values(std::make_pair(1280, 720), std::make_pair(1280, 800),
                                           std::make_pair(1024, 768)));

}  // namespace

namespace {

class BuildLoginJourney : public ::testing::Test {
 protected:
  void start(const std::string& channel) {
    data = fs::temp_directory_path() / ("journey-build-" + channel + "-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    desktop::Options options;
    options.dataDirectory = data.string();
    options.width = 1280;
    options.height = 720;
    options.channel = channel;
    session = std::make_unique<drive::DriveSession>(options);
    std::string error;
    ASSERT_TRUE(session->start(resourceRoot(), error)) << error;
  }

  void TearDown() override {
    session.reset();
    fs::remove_all(data);
  }

  bool hostWasAsked(const Json::Value& frame, const std::string& method) {
    for (const Json::Value& call : frame["host"]) {
      if (call["method"].asString() == method) {
        return true;
      }
    }
    return false;
  }

  fs::path data;
  std::unique_ptr<drive::DriveSession> session;
};

// A platform build: the start button asks the platform through the host;
// the platform's answer is traded on the web for an account and a token,
// which logs in.
TEST_F(BuildLoginJourney, APlatformBuildLogsInThroughTheHost) {
  start("qifan");
  session->step(3000);
  EXPECT_EQ(session->execute("frame")["scene"].asString(), "login");
  Json::Value frame = session->execute("events");
  EXPECT_TRUE(hostWasAsked(frame, "loginQifan")) << frame["host"].toStyledString();
  EXPECT_TRUE(session->execute("host loginRequestQifan qf-user-42 app-7")["ok"].asBool());
  session->step(200);
  session->step(1000);
  session->step(1000);
  EXPECT_EQ(session->execute("frame")["scene"].asString(), "hall");
  WLogin* login = SceneLogin::singleton()->m_pLogin.get();
  EXPECT_FALSE(login->m_sToken.empty());
  EXPECT_EQ(login->getUserID().rfind("qf_", 0), 0u) << login->getUserID();
  EXPECT_FALSE(fs::exists(data / WLogin::kRecordFile)) << "platform logins keep no account record";
}

// A kit build: the kit answers the start button's login command with an
// account and its credential.
TEST_F(BuildLoginJourney, AKitBuildLogsInThroughTheHost) {
  start("kit");
  practice::Accounts(session->service()->store())
      .create(practice::NewAccount{"kitplayer", practice::md5Hex("kit-secret"), "联运玩家", 0, 0});
  session->step(3000);
  Json::Value frame = session->execute("events");
  EXPECT_TRUE(hostWasAsked(frame, "sendSDKComnd")) << frame["host"].toStyledString();
  std::string answer = R"(host onSDKRequest {"comndType":5,"resultCode":1,"userName":"kitplayer","userPw":")" +
                       practice::md5Hex("kit-secret") + "\"}";
  EXPECT_TRUE(session->execute(answer)["ok"].asBool());
  session->step(200);
  session->step(1000);
  session->step(1000);
  EXPECT_EQ(session->execute("frame")["scene"].asString(), "hall");
}

// A mandatory update that the player refuses ends the program.
TEST_F(BuildLoginJourney, RefusingAMandatoryUpdateEndsTheProgram) {
  start("38zeb");
  session->step(3000);
  platform::HttpResponse version;
  version.status = 200;
  version.tag = "version";
  version.body =
      "<r><version><lowcode>999999</lowcode><curcode>999999</curcode><name>9.0</name>"
      "<url>http://127.0.0.1:1/app.apk</url><msg>新版本</msg></version></r>";
  SceneLogin::singleton()->onHttpRequestCompleted(version);
  EXPECT_TRUE(SceneLogin::singleton()->m_bMustUpdate);
  WMsgBox* box = CommonLayout::singleton()->m_pMsgBox.get();
  ASSERT_TRUE(box->isVisible());
  apptest::answerShownBox(false);
  EXPECT_TRUE(platform::Director::shared().hasEnded());
}

}  // namespace
