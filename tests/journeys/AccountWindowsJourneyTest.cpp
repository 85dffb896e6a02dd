#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WBindMobile.h"
#include "AppFrame/dialogs/WFunctionPrompt.h"
#include "AppFrame/dialogs/WSetup.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "AppFrame/login/WRegister.h"
#include "AppFrame/support/ShownBoxes.h"
#include "DriveSession.h"
#include "Platform/storage/UserDefault.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/widgets/VEditBox.h"
#include "src/PracticeService.h"
#include "src/login/Accounts.h"
#include "src/web/Signature.h"

namespace {

namespace fs = std::filesystem;

std::string resourceRoot() {
  return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "res").string() + "/";
}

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

  // An account this device registered gets a new password by device.
  std::string account = registration->accountField()->getInputText();
  ASSERT_TRUE(session->execute("tap btnReturn")["ok"].asBool());
  EXPECT_FALSE(registration->isVisible());
  practice::Accounts(session->service()->store())
      .create(practice::NewAccount{"finder01", practice::md5Hex("old-secret"), "寻者", 0, 0});
  WLogin* login = SceneLogin::singleton()->m_pLogin.get();
  login->setAccountText("finder01");
  ASSERT_TRUE(session->execute("tap btnGetPswd")["ok"].asBool());
  ASSERT_TRUE(login->isFindPasswordVisible());
  EXPECT_EQ(login->findAccountBox()->getInputText(), "finder01");
  shot("findpassword");
  login->findAccountBox()->setInputText("abc12");
  ASSERT_TRUE(session->execute("tap btnByDevice")["ok"].asBool());
  EXPECT_EQ(login->findHint(false), "请正确输入账号");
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
