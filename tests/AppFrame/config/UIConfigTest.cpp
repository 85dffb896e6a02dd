/*
 * Checks how the static settings are filled for a channel, from the choice of layout file through
 * the channel's section to the values stored on the device. Tests usually go through load, which
 * starts the environment and then runs loadSetupParams; a test that needs stored values calls
 * start itself, writes them, and loads afterwards. The settings are static members, so a later
 * load has to overwrite what an earlier one left.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <limits>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/support/AppTestEnvironment.h"
#include "Platform/storage/Deployment.h"
#include "VKControls/base/VControl.h"

namespace {

using apptest::AppTestEnvironment;

class UIConfigTest : public AppTestEnvironment {
 protected:
  // The environment must be started first, so that loadSetupParams finds the given channel and
  // frame size.
  void load(const std::string& channel, platform::Size frame = {1280, 720}) {
    start(channel, frame);
    UIConfig::loadSetupParams(UIConfig::singeton());
  }
};

TEST_F(UIConfigTest, LayoutFileFollowsTheScreenShape) {
  struct Case {
    double width, height;
    const char* file;
  };
  // The ratio of width to height decides. 1024x768 is 1.33 and takes the ipad file, 1400x1000 is
  // 1.4 and 1280x800 is 1.6, both iphone4, while 1310x800 is about 1.64 and already iphone. A
  // width of zero also ends at the iphone file.
  const Case cases[] = {
      {1024, 768, "ipad.plist"},   {960, 640, "iphone4.plist"},   {1280, 800, "iphone4.plist"},
      {1280, 720, "iphone.plist"}, {1400, 1000, "iphone4.plist"}, {1310, 800, "iphone.plist"},
      {0, 720, "iphone.plist"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UIConfig::layoutFileFor(c.width, c.height, false), c.file) << c.width << "x" << c.height;
  }
  EXPECT_EQ(UIConfig::layoutFileFor(1920, 1080, true), "pic2/iphone.plist");
}

TEST_F(UIConfigTest, OwnChannelReadsItsSectionWithPlaceholdersFilled) {
  platform::Deployment::shared().set("webBase", "http://127.0.0.1:1/");
  load("38zeb");
  EXPECT_EQ(UIConfig::channelCode, "38zeb");
  EXPECT_EQ(UIConfig::versionUrl, "http://127.0.0.1:1/version");
  EXPECT_EQ(UIConfig::verType, 0);
  EXPECT_TRUE(UIConfig::useQuickPay);
  EXPECT_FALSE(UIConfig::keyboard);
  EXPECT_FALSE(UIConfig::newSdk);
  EXPECT_EQ(UIConfig::company, "墨竹湾网络");
  ASSERT_NE(UIConfig::sharedDict(), nullptr);
  EXPECT_EQ(host->shortcuts, 1);
  EXPECT_TRUE(UIConfig::readBool("Shortcut4", false));
}

TEST_F(UIConfigTest, UnknownChannelFallsBackToTheDefaultSection) {
  load("nosuchchannel");
  EXPECT_EQ(UIConfig::channelCode, "38zeb");
  EXPECT_FALSE(UIConfig::versionUrl.empty());
}

// The second load must turn closeTheCasino from false to true in the same static member, so the
// order of the two channels matters.
TEST_F(UIConfigTest, BuildVariantsDecideShortcutAndCasino) {
  load("noshortcut");
  EXPECT_EQ(UIConfig::verType, 1);
  EXPECT_EQ(host->shortcuts, 0);
  EXPECT_FALSE(UIConfig::closeTheCasino);
  load("nocasino");
  EXPECT_EQ(UIConfig::verType, 3);
  EXPECT_TRUE(UIConfig::closeTheCasino);
}

TEST_F(UIConfigTest, DpadChannelLoadsTheLayoutFromItsFolder) {
  load("tv");
  EXPECT_TRUE(UIConfig::keyboard);
  EXPECT_TRUE(VControl::AllowNavigate);
  EXPECT_NE(UIConfig::sharedDict(), nullptr);
}

// The values are written between start and loadSetupParams, since the load is what copies them
// into the static members. The stored -5 becomes 0 while 70 passes unchanged, and nLastGameType,
// which is not written here, comes out as -1.
TEST_F(UIConfigTest, StoredValuesAreReadAndNegativeTrafficIsZero) {
  start("38zeb", {1280, 720});
  UIConfig::writeInt("SendBytes", -5);
  UIConfig::writeInt("RecvBytes", 70);
  UIConfig::writeBool("PlayEffect", false);
  UIConfig::writeFloat("BgmVolumn", 0.25f);
  UIConfig::writeInt("lastNoticeId_4", 9);
  UIConfig::loadSetupParams(UIConfig::singeton());
  EXPECT_EQ(UIConfig::sendBytes, 0);
  EXPECT_EQ(UIConfig::recvBytes, 70);
  EXPECT_FALSE(UIConfig::playEffect);
  EXPECT_FALSE(VControl::isEnableClickSound());
  EXPECT_FLOAT_EQ(UIConfig::bgmVolumn, 0.25f);
  EXPECT_EQ(UIConfig::lastNoticeId, 9);
  EXPECT_EQ(UIConfig::nLastGameType, -1);
}

TEST_F(UIConfigTest, TrafficTotalsStopAtTheLargestInt) {
  constexpr int kMost = std::numeric_limits<int>::max();
  struct Case {
    int total;
    unsigned grown;
    int result;
  };
  // The second case would pass the int range by nine, and 4000000000 does not fit an int even
  // before it is added. Both must stop at the largest int and not wrap round to a negative total.
  const Case cases[] = {
      {5, 7, 12},
      {kMost - 1, 10, kMost},
      {kMost, 1, kMost},
      {0, 4000000000u, kMost},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UIConfig::addBytes(c.total, c.grown), c.result) << c.total << " + " << c.grown;
  }
}

TEST_F(UIConfigTest, FlushedSettingsSurviveAKill) {
  std::string path = dir.file("settings.plist");
  // The child ends by SIGKILL, which runs no exit handlers or destructors, so only flush can have
  // brought its values to disk. Its writes happen in a copy of the memory and cannot reach the
  // parent except through the file.
  pid_t child = ::fork();
  if (child == 0) {
    UIConfig::writeBool("PlayBgm", false);
    UIConfig::writeStr("nikename", "玩家");
    UIConfig::flush();
    UIConfig::writeBool("Vibrat", false);  // written, never flushed
    ::raise(SIGKILL);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Makes sure the child died from the signal and did not get as far as _exit, which would also
  // mean a normal ending.
  ASSERT_TRUE(WIFSIGNALED(status));
  platform::UserDefault::shared().setFilePath(path);
  EXPECT_FALSE(UIConfig::readBool("PlayBgm", true));
  EXPECT_EQ(UIConfig::readStr("nikename", ""), "玩家");
  // The unflushed false is lost, so the default passed here is what comes back.
  EXPECT_TRUE(UIConfig::readBool("Vibrat", true));
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    EXPECT_EQ(entry.path().filename(), "settings.plist") << "a temporary file was left behind";
  }
}

TEST_F(UIConfigTest, MatchAndHallTopFollowTheOtherSection) {
  EXPECT_TRUE(UIConfig::isHaveMatch());
  EXPECT_FALSE(UIConfig::isHallTop());
}

}  // namespace
