/*
 * Checks that a printf-style format produces text only when its conversions agree with the
 * arguments in number and type, and otherwise gives a result that tests false.
 */
#include "ClientCore/text/CheckedFormat.h"

#include <gtest/gtest.h>

namespace {

TEST(CheckedFormat, FormatsMatchingArguments) {
  EXPECT_EQ(checkedFormatOf("%s/%s.dat", "dir", "tag"), "dir/tag.dat");
  EXPECT_EQ(checkedFormatOf("%d|%05d|%x|%ld", 4, 42, 255, 7L), "4|00042|ff|7");
  EXPECT_EQ(checkedFormatOf("%.2f亿 100%%", 1.234), "1.23亿 100%");
  EXPECT_EQ(checkedFormatOf("%-4s|%c", "ab", 'z'), "ab  |z");
  EXPECT_EQ(checkedFormatOf("no conversions"), "no conversions");
  std::string long_text(500, 'x');
  // 500 characters plus the two brackets: long output must arrive uncut.
  EXPECT_EQ(checkedFormatOf("[%s]", long_text)->size(), 502u);
}

TEST(CheckedFormat, MismatchedOrUnsafeFormatsGiveNothing) {
  EXPECT_FALSE(checkedFormatOf("%s", 5));
  EXPECT_FALSE(checkedFormatOf("%d", "text"));
  EXPECT_FALSE(checkedFormatOf("%f", 5));
  EXPECT_FALSE(checkedFormatOf("%d %d", 5));
  EXPECT_FALSE(checkedFormatOf("%d", 5, 6));
  EXPECT_FALSE(checkedFormatOf("%n", 5));
  // Both arguments are ints, as printf would want for a width and a value, yet a width taken from
  // an argument is refused.
  EXPECT_FALSE(checkedFormatOf("%*d", 5, 6));
  EXPECT_FALSE(checkedFormatOf("%p", 5));
  EXPECT_FALSE(checkedFormatOf("trailing %", 5));
}

}  // namespace
