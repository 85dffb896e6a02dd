#include "Platform/storage/FileUtils.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "Platform/support/TempDir.h"

namespace platform {
namespace {

TEST(FileUtilsTest, ARelativeWritableDirectoryIsTakenFromTheCurrentOne) {
  testing::TempDir dir;
  std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  std::filesystem::create_directories("data");
  FileUtils files;
  files.setResourceRoot(dir.path() + "/res");
  files.setWritablePath("./data");
  std::filesystem::current_path(before);

  EXPECT_EQ(files.getWritablePath(), std::filesystem::canonical(dir.path()).string() + "/data/");
  std::string path = files.getWritablePath() + "settings.plist";
  ASSERT_TRUE(FileUtils::writeFileAtomically(path, "kept"));
  // A writable file is read back by its full path, not as a resource name.
  EXPECT_TRUE(files.isFileExist(path));
  EXPECT_EQ(files.readFile(path), "kept");
}

}  // namespace
}  // namespace platform
