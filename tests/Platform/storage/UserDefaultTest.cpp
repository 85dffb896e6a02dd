/*
 * Checks that settings reach their file through flush and that the file stays readable when a
 * write is cut short. Values are set on one UserDefault, and a second one on the same path reads
 * them, so its answers come from the file and not from the first object's memory. Interruption is
 * staged twice, once with a leftover temporary file and once with a child process that the kernel
 * kills during its flush.
 */
#include "Platform/storage/UserDefault.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Platform/core/Log.h"
#include "Platform/support/TempDir.h"

namespace platform {
namespace {

TEST(UserDefaultTest, TypedValuesSurviveAFlushAndAFreshRead) {
  testing::TempDir dir;
  UserDefault defaults;
  defaults.setFilePath(dir.file("settings.plist"));
  // No file exists yet, so the fallback given by the caller comes back.
  EXPECT_TRUE(defaults.getBoolForKey("PlayBgm", true));
  EXPECT_EQ(defaults.getIntegerForKey("nLastGameType", -1), -1);
  defaults.setBoolForKey("PlayBgm", false);
  defaults.setIntegerForKey("nLastGameType", 2);
  defaults.setIntegerForKey("SendBytes", -5);
  defaults.setFloatForKey("BgmVolumn", 0.25f);
  defaults.setDoubleForKey("ratio", 1.6375);
  defaults.setStringForKey("nikename", "小明");
  ASSERT_TRUE(defaults.flush());

  UserDefault again;
  again.setFilePath(dir.file("settings.plist"));
  // The fallbacks here differ from the stored values, true against false and 0.5 against 0.25
  // below, so a value lost on the way would show.
  EXPECT_FALSE(again.getBoolForKey("PlayBgm", true));
  EXPECT_EQ(again.getIntegerForKey("nLastGameType", -1), 2);
  EXPECT_EQ(again.getIntegerForKey("SendBytes"), -5);
  EXPECT_FLOAT_EQ(again.getFloatForKey("BgmVolumn", 0.5f), 0.25f);
  EXPECT_DOUBLE_EQ(again.getDoubleForKey("ratio"), 1.6375);
  EXPECT_EQ(again.getStringForKey("nikename"), "小明");
  EXPECT_EQ(again.getStringForKey("absent", "dflt"), "dflt");
}

TEST(UserDefaultTest, UnflushedChangesDoNotReachTheFile) {
  testing::TempDir dir;
  UserDefault defaults;
  defaults.setFilePath(dir.file("settings.plist"));
  defaults.setIntegerForKey("gold", 7);
  UserDefault other;
  other.setFilePath(dir.file("settings.plist"));
  // The 7 exists just in the first object's memory, so the second one answers with its fallback of
  // 0.
  EXPECT_EQ(other.getIntegerForKey("gold", 0), 0);
}

TEST(UserDefaultTest, AKillDuringAFlushLeavesTheOldSettingsReadable) {
  testing::TempDir dir;
  UserDefault defaults;
  defaults.setFilePath(dir.file("settings.plist"));
  defaults.setIntegerForKey("gold", 100);
  ASSERT_TRUE(defaults.flush());
  // What a flush cut short leaves behind: a half-written temporary file next
  // to the intact old one.
  dir.write("settings.plist.tmp-Ab12Cd", "<?xml version=\"1.0\"?><plist><dict><key>gold</key><integer>9");

  UserDefault afterRestart;
  afterRestart.setFilePath(dir.file("settings.plist"));
  // The leftover file carries a 9 for this key, so reading 100 shows that the intact file was
  // used.
  EXPECT_EQ(afterRestart.getIntegerForKey("gold"), 100);
  // A leftover temporary file must not stand in the way of the next flush either.
  afterRestart.setIntegerForKey("gold", 200);
  ASSERT_TRUE(afterRestart.flush());
  UserDefault later;
  later.setFilePath(dir.file("settings.plist"));
  EXPECT_EQ(later.getIntegerForKey("gold"), 200);
}

TEST(UserDefaultTest, ADamagedFileIsLoggedAndReadAsEmpty) {
  testing::TempDir dir;
  dir.write("settings.plist", "<plist><dict><key>gold</key>");
  int lines = 0;
  // Refers to the local counter, so the sink has to be reset before the test returns.
  Log::setSink([&lines](std::string_view) { ++lines; });
  UserDefault defaults;
  defaults.setFilePath(dir.file("settings.plist"));
  EXPECT_EQ(defaults.getIntegerForKey("gold", 3), 3);
  EXPECT_GE(lines, 1);
  Log::resetSink();
  // After the failed read the object is still usable, and its flush puts a readable file in place
  // of the damaged one.
  defaults.setIntegerForKey("gold", 4);
  EXPECT_TRUE(defaults.flush());
  UserDefault repaired;
  repaired.setFilePath(dir.file("settings.plist"));
  EXPECT_EQ(repaired.getIntegerForKey("gold"), 4);
}

// A real process killed in the middle of writing its settings: a limit on
// the size of the files it may write stops it halfway through the flush
// (the kernel kills it at that write). The settings read afterwards are the
// old ones, whole.
TEST(UserDefaultTest, AProcessKilledHalfwayThroughAFlushLeavesTheOldSettingsWhole) {
  constexpr int kKeys = 500;
  testing::TempDir dir;
  std::string path = dir.file("settings.plist");
  {
    UserDefault first;
    first.setFilePath(path);
    for (int key = 0; key < kKeys; ++key) {
      first.setStringForKey("key" + std::to_string(key), "old");
    }
    ASSERT_TRUE(first.flush());
  }
  // Taken before the fork, while the file holds the old values; the child derives its write limit
  // from it.
  std::uintmax_t oldSize = std::filesystem::file_size(path);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child must not leave this block by returning: it has its own copy of dir, whose destructor
  // would remove the directory the parent still has to read. Ending with _exit skips destructors
  // and exit handlers.
  if (child == 0) {
    UserDefault writer;
    writer.setFilePath(path);
    for (int key = 0; key < kKeys; ++key) {
      // Longer values make the new file larger than the old one, so a limit of half the old size
      // is certain to be crossed.
      writer.setStringForKey("key" + std::to_string(key), "new value, longer than the old");
    }
    // Sets the soft and the hard limit alike. If the old file had 20000 bytes, a write past byte
    // 10000 would raise SIGXFSZ, whose default action ends the process.
    rlimit half{static_cast<rlim_t>(oldSize / 2), static_cast<rlim_t>(oldSize / 2)};
    ::setrlimit(RLIMIT_FSIZE, &half);
    writer.flush();
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // A normal exit would mean the flush finished within the limit, and the check of the old values
  // below would prove nothing.
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGXFSZ);

  UserDefault reader;
  reader.setFilePath(path);
  for (int key = 0; key < kKeys; ++key) {
    // Stops at the first wrong key, since one new or missing value already shows that the old file
    // was not kept whole.
    ASSERT_EQ(reader.getStringForKey("key" + std::to_string(key)), "old") << key;
  }
}

}  // namespace
}  // namespace platform
