/*
 * Checks file writing and lookup against real folders, then the reading of item text from a parsed
 * XML document. Each file test works in a TempDir of its own that is deleted with it, and reads
 * written text back through the standard library rather than the code under test. The XML test
 * uses one small document to tell a missing element from one without text.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ClientCore/text/FileAPI.h"
#include "ClientCore/text/XmlText.h"
#include "Platform/storage/FileUtils.h"

namespace {

class TempDir {
 public:
  TempDir() {
    // mkdtemp fills in the XXXXXX in place, so the pattern has to be a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "mj_file_test_XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  std::string file(const char* name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  // An empty file inserts nothing and sets the fail bit, but str() still returns the empty text.
  all << in.rdbuf();
  return all.str();
}

TEST(FileAPI, WritesReplaceTheWholeFileForTheOwnerOnly) {
  TempDir dir;
  std::string path = dir.file("cache.dat");
  EXPECT_FALSE(FileAPI::fileExists(path.c_str()));
  EXPECT_EQ(FileAPI::writeStrToFile(path.c_str(), "a longer first text", 19), 19);
  // A shorter text over a longer one shows that no tail of the first 19 bytes survives.
  EXPECT_EQ(FileAPI::writeStrToFile(path.c_str(), "short", 5), 5);
  EXPECT_EQ(contents(path), "short");
  EXPECT_TRUE(FileAPI::fileExists(path.c_str()));
  struct stat status {};
  ::stat(path.c_str(), &status);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  EXPECT_EQ(FileAPI::writeStrToFile(path.c_str(), "", 0), 0);
  EXPECT_EQ(contents(path), "");
  // One entry means that no helper file is left beside the target.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.substr(0, path.rfind('/'))), {}), 1);
}

TEST(FileAPI, AFileExistsByItsFullPathOrAsAResourceName) {
  TempDir resources;
  ASSERT_EQ(FileAPI::writeStrToFile(resources.file("itemdesc.plist").c_str(), "x", 1), 1);
  std::filesystem::create_directory(resources.file("pic"));
  platform::FileUtils& files = platform::FileUtils::shared();
  // The resource root is shared by the whole process, so it is put back for later tests.
  std::string previousRoot = files.resourceRoot();
  files.setResourceRoot(resources.file(""));
  EXPECT_TRUE(FileAPI::fileExists("itemdesc.plist"));
  EXPECT_TRUE(FileAPI::fileExists(resources.file("itemdesc.plist").c_str()));
  EXPECT_FALSE(FileAPI::fileExists("other.plist"));
  EXPECT_FALSE(FileAPI::fileExists("pic"));  // a folder is not a file
  EXPECT_FALSE(FileAPI::fileExists(""));
  files.setResourceRoot(previousRoot);
}

TEST(FileAPI, AFailedWriteLeavesTheOldFileAndNoCutOne) {
  TempDir dir;
  std::string path = dir.file("missing/cache.dat");
  EXPECT_LT(FileAPI::writeStrToFile(path.c_str(), "data", 4), 0);
  EXPECT_FALSE(FileAPI::fileExists(path.c_str()));
  // A directory in the file's place cannot be replaced; it stays.
  std::string taken = dir.file("taken");
  std::filesystem::create_directory(taken);
  EXPECT_LT(FileAPI::writeStrToFile(taken.c_str(), "data", 4), 0);
  EXPECT_TRUE(std::filesystem::is_directory(taken));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.file("")), {}), 1);
}

TEST(XmlText, TextOfTheFirstChildElementByName) {
  TiXmlDocument document;
  document.Parse("<r><a>one</a><a>two</a><empty/><b><c>in</c></b><n>-7</n></r>");
  TiXmlElement* root = document.RootElement();
  ASSERT_NE(root, nullptr);
  EXPECT_STREQ(getXmlItemText(root, "a"), "one");
  EXPECT_STREQ(getXmlItemText(root, "missing"), "");
  // An element that is there but has no text of its own reads as null, unlike a missing one; b
  // counts too, since its first child is an element. xmlItemString turns that null into an empty
  // string.
  EXPECT_EQ(getXmlItemText(root, "empty"), nullptr);
  EXPECT_EQ(getXmlItemText(root, "b"), nullptr);
  EXPECT_STREQ(getXmlItemText(nullptr, "a"), "");
  EXPECT_EQ(xmlItemString(root, "a"), "one");
  EXPECT_EQ(xmlItemString(root, "empty"), "");
  EXPECT_EQ(xmlItemString(root, "missing"), "");
  EXPECT_EQ(xmlItemInt(root, "n"), -7);
  EXPECT_EQ(xmlItemInt(root, "empty"), 0);
  EXPECT_EQ(xmlItemInt(nullptr, "n"), 0);
}

}  // namespace
