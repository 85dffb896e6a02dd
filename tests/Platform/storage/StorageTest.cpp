/*
 * Checks placeholder expansion in deployment texts, the test for resource names that stay below
 * the root, and file writes that happen whole or not at all.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "Platform/storage/Deployment.h"
#include "Platform/storage/FileUtils.h"

namespace platform {
namespace {

TEST(DeploymentTest, ExpandsKnownPlaceholdersAndKeepsUnknownOnes) {
  Deployment::shared().set("webBase", "http://127.0.0.1:17400/");
  EXPECT_EQ(Deployment::shared().expand("${webBase}version.xml?c=${nope}&x"),
            "http://127.0.0.1:17400/version.xml?c=${nope}&x");
  // The last two characters open a placeholder that is not closed, so they are kept as ordinary
  // text.
  EXPECT_EQ(Deployment::shared().expand("no placeholders ${"), "no placeholders ${");
}

TEST(FileUtilsTest, ResourceNamesStayInsideTheRoot) {
  // The last name, "a/..", is refused although it would end at the root itself: a ".." component
  // is enough.
  for (const char* bad : {"../etc/passwd", "/etc/passwd", "pic/../../x", "", "a/.."}) {
    EXPECT_FALSE(FileUtils::isSafeRelativePath(bad)) << bad;
  }
  // In "a..b/c" the two dots are part of a longer component, so a plain search for ".." would
  // refuse it wrongly.
  for (const char* good : {"pic/splash.jpg", "a..b/c", "sound/x.ogg"}) {
    EXPECT_TRUE(FileUtils::isSafeRelativePath(good)) << good;
  }
}

TEST(FileUtilsTest, AtomicWriteReplacesWholeFilesOnly) {
  // The process id keeps test processes that run at the same time out of each other's directory.
  auto directory = std::filesystem::temp_directory_path() / ("files-" + std::to_string(::getpid()));
  std::filesystem::create_directories(directory);
  std::string path = (directory / "settings.plist").string();
  ASSERT_TRUE(FileUtils::writeFileAtomically(path, "old"));
  ASSERT_TRUE(FileUtils::writeFileAtomically(path, "new contents"));
  EXPECT_EQ(FileUtils::shared().readFile(path), "new contents");
  // The parent directory does not exist; the write reports failure and does not create it.
  EXPECT_FALSE(FileUtils::writeFileAtomically((directory / "missing" / "x").string(), "y"));
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory)) {
    ++entries;
  }
  EXPECT_EQ(entries, 1);  // no temporary file left behind
  std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace platform
