#include "ClientCore/text/CharsetConvert.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

const std::string kChineseGbk = "\xD6\xD0\xCE\xC4";  // 中文

TEST(CharsetConvert, BothWaysThroughStrings) {
  EXPECT_EQ(u2g("中文 ok"), kChineseGbk + " ok");
  EXPECT_EQ(g2u(kChineseGbk), "中文");
  EXPECT_EQ(u2g(""), "");
  EXPECT_EQ(g2u("plain"), "plain");
}

TEST(CharsetConvert, IntoBuffersKeepsWhatConvertedBeforeABadByte) {
  char out[32];
  EXPECT_EQ(u2g("中", 3, out, sizeof out), 0);
  EXPECT_STREQ(out, "\xD6\xD0");
  // 😀 has no GBK form.
  EXPECT_EQ(u2g("a😀b", 6, out, sizeof out), -1);
  EXPECT_STREQ(out, "a");
  EXPECT_EQ(g2u("", 0, out, sizeof out), 0);
  EXPECT_STREQ(out, "");
  char small[3];
  EXPECT_EQ(g2u(kChineseGbk.data(), kChineseGbk.size(), small, sizeof small), -1);
  EXPECT_STREQ(small, "");
  EXPECT_EQ(code_convert("NO-SUCH-SET", "UTF-8", "a", 1, out, sizeof out), -1);
  EXPECT_STREQ(out, "");
}

TEST(CharsetConvert, InPlace) {
  char text[16] = "中文";
  EXPECT_EQ(u2g(text, 6), 4u);
  EXPECT_EQ(std::string(text), kChineseGbk);
  EXPECT_EQ(g2u(text, 4, sizeof text), 6u);
  EXPECT_STREQ(text, "中文");
  // A buffer too small for both characters keeps the first whole.
  char tight[6];
  std::memcpy(tight, kChineseGbk.data(), 4);
  EXPECT_EQ(g2u(tight, 4, sizeof tight), 3u);
  EXPECT_STREQ(tight, "中");
  // A text whose GBK form is as long as it stays within its length: nothing
  // is written past it.
  std::vector<char> exact = {'a', static_cast<char>(0xC3), static_cast<char>(0xA9)};
  EXPECT_EQ(u2g(exact.data(), 3), 3u);
  EXPECT_EQ(std::string(exact.data(), 3), u2g(std::string_view("a\xC3\xA9")));
}

TEST(CharsetConvert, FieldsAreCutAtAWholeCharacter) {
  char field[6];
  EXPECT_EQ(g2uField(kChineseGbk.data(), kChineseGbk.size(), field, sizeof field), 3u);
  EXPECT_STREQ(field, "中");
  EXPECT_EQ(g2uField("abcdefgh", 8, field, sizeof field), 5u);
  EXPECT_STREQ(field, "abcde");
}

TEST(CharsetConvert, GbkByteCountOfUtf8Text) {
  EXPECT_EQ(gbkByteCount("ab"), 2u);
  EXPECT_EQ(gbkByteCount("中文a"), 5u);
  EXPECT_EQ(gbkByteCount("😀"), 2u);  // no GBK form: two bytes
  EXPECT_EQ(gbkByteCount("\xE4"), 2u);
}

}  // namespace
