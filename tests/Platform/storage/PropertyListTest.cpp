/*
 * Checks that property lists survive writing and reading, that XML and binary input both parse,
 * and that unusable input gives an empty result instead of a failure. Values are built with
 * Dictionary and ValueArray, turned into a file or XML text, and read back through PropertyList.
 * The log sink, the resource root and the list of missing resources are shared by the whole
 * process, so a test that replaces the sink or the root puts it back at its end.
 */
#include "Platform/storage/PropertyList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Platform/core/Log.h"
#include "Platform/core/MissingResources.h"
#include "Platform/storage/FileUtils.h"
#include "Platform/support/TempDir.h"

namespace platform {
namespace {

TEST(PropertyListTest, RoundTripKeepsEveryKindOfValue) {
  testing::TempDir dir;
  Ref<Dictionary> root = Dictionary::make();
  // Holds characters outside ASCII as well as an ampersand and angle brackets, which have to be
  // escaped in XML to come back unchanged.
  root->set("text", Value("墨竹湾 & <tags>"));
  root->set("count", Value(42));
  root->set("below", Value(-5));
  root->set("rate", Value(0.75));
  root->set("flag", Value(true));
  Ref<Dictionary> section = Dictionary::make();
  // Points, rectangles and colours are stored as plain strings in braces; the typed getters used
  // after reading turn them back into numbers.
  section->set("pos", Value("{120, 40}"));
  section->set("rect", Value("{{1,2},{30,40}}"));
  section->set("colour", Value("{255,0,10}"));
  root->set("section", Value(section.get()));
  Ref<ValueArray> list = ValueArray::make();
  list->add(Value("a"));
  list->add(Value(2));
  root->set("list", Value(list.get()));

  ASSERT_TRUE(PropertyList::writeDictionary(dir.file("out.plist"), *root));
  Ref<Dictionary> read = PropertyList::readDictionary(dir.file("out.plist"));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->string("text"), "墨竹湾 & <tags>");
  EXPECT_EQ(read->integer("count"), 42);
  EXPECT_EQ(read->integer("below"), -5);
  EXPECT_DOUBLE_EQ(read->real("rate"), 0.75);
  EXPECT_TRUE(read->boolean("flag"));
  Dictionary* readSection = read->dictionary("section");
  ASSERT_NE(readSection, nullptr);
  // The extra parentheses keep the macro from taking the commas inside the braces as separators
  // between its own arguments.
  EXPECT_EQ(readSection->point("pos"), (Point{120, 40}));
  EXPECT_EQ(readSection->rect("rect"), (Rect{{1, 2}, {30, 40}}));
  EXPECT_EQ(readSection->color("colour"), (Color3B{255, 0, 10}));
  // A missing point is told apart from a point at the origin: the result is empty, not {0, 0}.
  EXPECT_FALSE(readSection->point("missing").has_value());
  ASSERT_NE(read->array("list"), nullptr);
  EXPECT_EQ(read->array("list")->at(1).asInteger(), 2);
}

TEST(PropertyListTest, ReadsBinaryLists) {
  // A binary list of {"a": 1}, as a device tool writes it.
  const unsigned char binary[] = {'b',  'p',  'l',  'i',  's',  't',  '0',  '0',  0xD1, 0x01, 0x02, 0x51, 'a',
                                  0x10, 0x01, 0x08, 0x0B, 0x0D, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01,
                                  0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00,
                                  0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0F};
  // The size is passed along because the data contains zero bytes, and a string made from the
  // pointer alone would end at the first of them.
  std::optional<Value> root = PropertyList::parse(std::string(reinterpret_cast<const char*>(binary), sizeof binary));
  ASSERT_TRUE(root.has_value());
  ASSERT_NE(root->asDictionary(), nullptr);
  EXPECT_EQ(root->asDictionary()->integer("a"), 1);
}

// A damaged settings file can hold a text with a NUL inside; reading it
// must not stop the program.
TEST(PropertyListTest, ATextWithANulInsideIsRead) {
  // A binary list of {"name": "x\0y"}.
  const unsigned char binary[] = {'b',  'p',  'l',  'i',  's',  't',  '0',  '0',  0xD1, 0x01, 0x02, 0x54, 'n',  'a',
                                  'm',  'e',  0x53, 'x',  0x00, 'y',  0x08, 0x0B, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00,
                                  0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00,
                                  0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x14};
  std::optional<Value> root = PropertyList::parse(std::string(reinterpret_cast<const char*>(binary), sizeof binary));
  ASSERT_TRUE(root.has_value());
  ASSERT_NE(root->asDictionary(), nullptr);
  // Compares just the first character, so the test does not settle whether the text is kept beyond
  // the NUL or cut there.
  EXPECT_EQ(root->asDictionary()->string("name").substr(0, 1), "x");
}

TEST(PropertyListTest, DamagedOrMissingFilesReadAsAbsentWithALogLine) {
  testing::TempDir dir;
  std::vector<std::string> lines;
  // The sink holds a reference to the local vector, so it must be reset before this test returns,
  // or a later log line would write to a dead object.
  Log::setSink([&lines](std::string_view line) { lines.emplace_back(line); });
  const std::vector<std::string> damaged = {
      "<?xml version=\"1.0\"?><plist><dict><key>a</key><string>unterminated",
      "bplist00\x01\x02garbage",
      "not a list at all",
  };
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    std::string name = "bad" + std::to_string(i) + ".plist";
    dir.write(name, damaged[i]);
    EXPECT_FALSE(PropertyList::readDictionary(dir.file(name))) << damaged[i];
  }
  // One line per damaged file. The count is taken before the absent file is read, so it says
  // nothing about whether absence is logged.
  EXPECT_EQ(lines.size(), damaged.size());
  EXPECT_FALSE(PropertyList::readDictionary(dir.file("absent.plist")));
  Log::resetSink();
}

TEST(PropertyListTest, ARootOfTheWrongKindIsNotADictionary) {
  testing::TempDir dir;
  Ref<ValueArray> list = ValueArray::make();
  list->add(Value("x"));
  // Writes a valid list whose root is an array, so the refusal by readDictionary is due to the
  // kind of the root and not to the syntax. The same file then reads well through readArray.
  dir.write("array.plist", PropertyList::toXml(Value(list.get())));
  EXPECT_FALSE(PropertyList::readDictionary(dir.file("array.plist")));
  ASSERT_TRUE(PropertyList::readArray(dir.file("array.plist")));
  EXPECT_EQ(PropertyList::readArray(dir.file("array.plist"))->at(0).asString(), "x");
}

// Layouts and configuration are resources: one that is missing, damaged or
// of the wrong kind is reported (once) with the pictures, fonts and sounds.
// An absent file of the writable directory is not missing, only not yet made.
TEST(PropertyListTest, UnreadableResourceListsAreReportedOnce) {
  testing::TempDir dir;
  FileUtils& files = FileUtils::shared();
  // Remembered because the shared instance keeps its root after this test; the last line of the
  // test restores it.
  std::string oldRoot = files.resourceRoot();
  files.setResourceRoot(dir.path());
  dir.write("damaged.plist", "<?xml version=\"1.0\"?><plist><dict><key>a</key>");
  Ref<ValueArray> list = ValueArray::make();
  list->add(Value("x"));
  dir.write("array.plist", PropertyList::toXml(Value(list.get())));
  // Empties what earlier tests may have reported, so that the comparison below sees the reports of
  // this test alone.
  MissingResources::takeAll();

  EXPECT_FALSE(PropertyList::readDictionary("pic/absent.plist"));
  EXPECT_FALSE(PropertyList::readDictionary("damaged.plist"));
  // The repeat is deliberate: a second report of the same name would make the list below one entry
  // longer.
  EXPECT_FALSE(PropertyList::readDictionary("damaged.plist"));
  EXPECT_FALSE(PropertyList::readArray("pic/absent-list.plist"));
  EXPECT_FALSE(PropertyList::readDictionary("array.plist"));
  EXPECT_FALSE(PropertyList::readDictionary(dir.file("not-written-yet.plist")));
  // Unlike the file read just before, this one exists in the directory but cannot be parsed, so it
  // does count as unreadable and is reported under its full path.
  dir.write("settings.plist", "garbage");
  EXPECT_FALSE(PropertyList::readDictionary(dir.file("settings.plist")));

  // Seven reads give five reports: the second read of damaged.plist and the file not yet written
  // add none. The comparison also fixes the order, which is that of the first failures.
  EXPECT_EQ(MissingResources::takeAll(),
            (std::vector<std::string>{"pic/absent.plist", "damaged.plist", "pic/absent-list.plist", "array.plist",
                                      dir.file("settings.plist")}));
  files.setResourceRoot(oldRoot);
}

// Layout numbers are read as integers whatever their kind; a real beyond the
// integers' range, or not a number, still gives an integer.
TEST(PropertyListTest, RealsOutsideTheIntegersReadAsTheNearestEnd) {
  std::optional<Value> root = PropertyList::parse(R"(<?xml version="1.0"?><plist><dict>
    <key>huge</key><real>1e300</real><key>tiny</key><real>-1e300</real><key>plain</key><real>-7.9</real>
    </dict></plist>)");
  // The left operand guards the right one, since an empty optional must not be dereferenced.
  ASSERT_TRUE(root && root->asDictionary());
  Dictionary* values = root->asDictionary();
  // 1e300 lies far above the largest 64-bit integer, and converting it with a plain cast would be
  // undefined behaviour in C++; the nearest end of the range is expected instead.
  EXPECT_EQ(values->integer("huge"), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(values->integer("tiny"), std::numeric_limits<std::int64_t>::min());
  // The fraction is dropped towards zero: -7.9 gives -7, where rounding down would give -8.
  EXPECT_EQ(values->integer("plain"), -7);
  // A NaN compares false with both ends of the range, so it needs an answer of its own, which is
  // 0.
  EXPECT_EQ(Value(std::nan("")).asInteger(), 0);
}

}  // namespace
}  // namespace platform
