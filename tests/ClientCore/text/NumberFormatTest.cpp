/*
 * Checks number and countdown formatting and the tolerant integer parser, mostly with tables of
 * inputs and expected results.
 */
#include "ClientCore/text/NumberFormat.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberFormat, GroupsDigitsByThreeFromTheRight) {
  const std::pair<int, const char*> cases[] = {
      {1234, "1,234"},
      {-123, "-123"},
      {-1234, "-1,234"},
      {123456, "123,456"},
      {999, "999"},
      {-123456, "-123,456"},
      {2147483647, "2,147,483,647"},
  };
  for (auto [value, expected] : cases) {
    EXPECT_EQ(formatNum(value, 3), expected) << value;
  }
  EXPECT_EQ(formatNum("12345", 0), "12345");
}

TEST(NumberFormat, MoneyAndTenThousands) {
  // 亿 stands for 100,000,000; smaller amounts stay grouped digits, and further decimals are cut:
  // 123456789 gives 1.23.
  EXPECT_EQ(formatMoney(100000000, true), "1.00亿");
  EXPECT_EQ(formatMoney(123456789, true), "1.23亿");
  EXPECT_EQ(formatMoney(99999999, true), "99,999,999");
  EXPECT_EQ(formatMoney(123456789, false), "123,456,789");
  // Whole units only: 25000 / 10000 = 2, and the rest is dropped.
  EXPECT_EQ(formatNumW(25000, 10000, false), "2W");
  EXPECT_EQ(formatNumW(12345678, 10000, true), "1,234W");
  EXPECT_EQ(formatNumW(9999, 10000, true), "9,999");
  EXPECT_EQ(formatNumW(9999, 10000, false), "9999");
}

TEST(NumberFormat, TenThousandsOfADigitText) {
  EXPECT_EQ(formatNumW("9999", 0, true), "9999");
  EXPECT_EQ(formatNumW("25000", 10000, false), "2W");
  EXPECT_EQ(formatNumW("12345678", 10000, true), "1,234W");
  // The value decides, not the length: 09999 has five digits but is below 10000, so it keeps its
  // zero and is merely grouped.
  EXPECT_EQ(formatNumW("09999", 10000, true), "09,999");
  EXPECT_EQ(formatNumW("99999", 100000, false), "99999");
}

TEST(NumberFormat, LenientIntegers) {
  // A hex prefix is $, a lower-case 0x or both, so 0X10 stops after its 0. 4294967297 is 2^32 + 1
  // and wraps to 1.
  const std::pair<const char*, int> cases[] = {
      {"-0x1A", -26}, {"$ff", 255}, {"12ab", 12},  {"0X10", 0},       {"+7", 7},
      {"", 0},        {"abc", 0},   {"$0x10", 16}, {"4294967297", 1},
  };
  for (auto [text, expected] : cases) {
    EXPECT_EQ(strToInt(text), expected) << text;
  }
  EXPECT_EQ(strToInt(nullptr), 0);
  EXPECT_EQ(HexChar2Dec('F'), 15);
  EXPECT_EQ(HexChar2Dec('g'), -1);
}

TEST(NumberFormat, Countdowns) {
  const std::pair<int, const char*> cases[] = {
      {3725, "1小时02分05秒"},
      {59, "00分59秒"},
      {-1, "00分00秒"},
      {86400 + 5 * 3600 + 3 * 60 + 7, "1天03分07秒"},
  };
  for (auto [seconds, expected] : cases) {
    // The old text must be replaced, not extended. With a day to show, the hours are left out: 1
    // day 05:03:07 reads 1天03分07秒.
    std::string out = "old";
    longToDateTimeName(seconds, out);
    EXPECT_EQ(out, expected) << seconds;
  }
}

}  // namespace
