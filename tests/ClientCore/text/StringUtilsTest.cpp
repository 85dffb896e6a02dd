/*
 * Checks the byte-level string helpers: URL coding, splitting, comparison, replacement and cutting
 * UTF-8 text into characters. Edge cases fix what callers get for empty, cut or malformed input.
 * The last test swaps the log sink to see what is written about a bad byte.
 */
#include "ClientCore/text/StringUtils.h"

#include <gtest/gtest.h>

#include <mutex>

#include "Platform/core/Log.h"

namespace {

using Parts = std::vector<std::string>;

TEST(StringUtils, UrlEncodingAppendsAndKeepsOnlyTheSafeBytes) {
  std::string out = "q=";
  URLEncode("a b/é-_.~", out);
  EXPECT_EQ(out, "q=a%20b/%C3%A9-_.%7E");
  EXPECT_EQ(URLDecode("%41%4a+"), "AJ+");
  // A missing hex digit counts as -1: 4 * 16 - 1 = 63, and for a bare percent sign -16 - 1 = -17,
  // which is 239 as a byte.
  EXPECT_EQ(URLDecode("%4"), std::string(1, static_cast<char>(63)));
  EXPECT_EQ(URLDecode("100%"), "100" + std::string(1, static_cast<char>(239)));
}

TEST(StringUtils, SplitKeepsEmptyParts) {
  Parts out;
  split("a,,b", ",", out);
  EXPECT_EQ(out, (Parts{"a", "", "b"}));
  out.clear();
  split("", "|", out);
  EXPECT_EQ(out, (Parts{""}));
  // split appends, so what the caller left in the list stays in front.
  out = {"kept"};
  split("x||y", "||", out);
  EXPECT_EQ(out, (Parts{"kept", "x", "y"}));
}

TEST(StringUtils, SplitWithForm) {
  Parts out;
  EXPECT_TRUE(splitWithForm("{1,2,3}", out));
  EXPECT_EQ(out, (Parts{"1", "2", "3"}));
  for (const char* bad : {"{}", "{{1}}", "}1{", "1,2", ""}) {
    Parts none;
    EXPECT_FALSE(splitWithForm(bad, none)) << bad;
    EXPECT_TRUE(none.empty());
  }
  EXPECT_FALSE(splitWithForm(nullptr, out));
}

TEST(StringUtils, CompareIgnoringCase) {
  EXPECT_TRUE(compareLStr("HTTP://x", "http://y", 7));
  EXPECT_FALSE(compareLStr("abc", "abd", 3));
  // Running out of text before the count is a mismatch, and a count of 0 does not match even equal
  // texts.
  EXPECT_FALSE(compareLStr("ab", "abc", 3));
  EXPECT_FALSE(compareLStr("abc", "abc", 0));
}

TEST(StringUtils, ReplaceDoesNotRescanItsReplacements) {
  std::string text = "aXbXc";
  // A count of -1 means no limit; the search goes on behind the inserted XX, or it would find its
  // own output.
  CSReplace(text, "X", "XX", -1);
  EXPECT_EQ(text, "aXXbXXc");
  text = "1-2-3-4";
  CSReplace(text, "-", "+", 2);
  EXPECT_EQ(text, "1+2+3-4");
  text = "abc";
  CSReplace(text, "", "z", -1);
  EXPECT_EQ(text, "abc");
}

TEST(StringUtils, CharactersOfAUtf8Text) {
  EXPECT_EQ(parseUTF8("a中"), (Parts{"a", "中"}));
  EXPECT_EQ(parseUTF8("x\x7Fy"), (Parts{"x", " ", "y"}));
  // A character cut by the end of the text ends with it.
  EXPECT_EQ(parseUTF8("a\xE4\xB8"), (Parts{"a", "\xE4\xB8"}));
}

TEST(StringUtils, AStrayByteIsLoggedByItsPlaceNotItsText) {
  std::mutex mutex;
  std::vector<std::string> lines;
  platform::Log::setSink([&](std::string_view line) {
    std::lock_guard lock(mutex);
    lines.emplace_back(line);
  });
  Parts parts = parseUTF8("\x80secret");
  // The sink refers to locals, so it is taken off before an ASSERT can leave the test.
  platform::Log::resetSink();
  ASSERT_EQ(parts.size(), 7u);
  EXPECT_EQ(parts[0], "\x80");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("0"), std::string::npos);
  EXPECT_EQ(lines[0].find("secret"), std::string::npos);
}

}  // namespace
