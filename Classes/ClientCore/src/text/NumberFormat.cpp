#include "ClientCore/text/NumberFormat.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int kHundredMillion = 100000000;
constexpr int kTenThousand = 10000;
constexpr std::size_t kDroppedDigits = 4;
constexpr int kSecondsPerDay = 86400;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

std::string printInt(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  return text;
}

}  // namespace

std::string formatNum(const char* digits, int group) {
  std::string text = digits != nullptr ? digits : "";
  if (group <= 0 || text.size() <= 3) {
    return text;
  }
  std::string sign;
  if (text[0] == '-') {
    sign = "-";
    text.erase(0, 1);
  }
  std::string grouped;
  std::size_t count = 0;
  for (std::size_t i = text.size(); i > 0; --i) {
    if (count > 0 && count % static_cast<std::size_t>(group) == 0) {
      grouped.insert(grouped.begin(), ',');
    }
    grouped.insert(grouped.begin(), text[i - 1]);
    ++count;
  }
  return sign + grouped;
}

std::string formatNum(int value, int group) { return formatNum(printInt(value).c_str(), group); }

std::string formatMoney(int value, bool bigUnit) {
  if (bigUnit && value > kHundredMillion - 1) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f亿", static_cast<double>(static_cast<float>(value) / kHundredMillion));
    return text;
  }
  return formatNum(value, 3);
}

std::string formatNumW(int value, int threshold, bool commas) {
  if (value >= threshold) {
    int units = static_cast<int>(static_cast<float>(value) / kTenThousand);
    return (commas ? formatNum(units, 3) : printInt(units)) + "W";
  }
  return commas ? formatNum(value, 3) : printInt(value);
}

std::string formatNumW(const char* digits, int threshold, bool commas) {
  std::string text = digits != nullptr ? digits : "";
  if (text.size() <= kDroppedDigits) {
    return text;
  }
  std::string limit = printInt(threshold);
  bool atOrAbove = text.size() > limit.size() || (text.size() == limit.size() && text >= limit);
  if (!atOrAbove) {
    return commas ? formatNum(text.c_str(), 3) : text;
  }
  std::string units = text.substr(0, text.size() - kDroppedDigits);
  return (commas ? formatNum(units.c_str(), 3) : units) + "W";
}

int strToInt(const char* text) {
  if (text == nullptr) {
    return 0;
  }
  bool negative = false;
  if (*text == '+' || *text == '-') {
    negative = *text == '-';
    ++text;
  }
  unsigned base = 10;
  if (*text == '$') {
    base = 16;
    ++text;
  }
  if (text[0] == '0' && text[1] == 'x') {
    base = 16;
    text += 2;
  }
  unsigned value = 0;
  for (; *text != '\0'; ++text) {
    int digit = HexChar2Dec(*text);
    if (digit < 0 || static_cast<unsigned>(digit) >= base) {
      break;
    }
    value = value * base + static_cast<unsigned>(digit);
  }
  return static_cast<int>(negative ? 0u - value : value);
}

int HexChar2Dec(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

void longToDateTimeName(int seconds, std::string& out) {
  if (seconds < 0) {
    out = "00分00秒";
    return;
  }
  char text[64];
  out.clear();
  if (seconds >= kSecondsPerDay) {
    std::snprintf(text, sizeof text, "%d天", seconds / kSecondsPerDay);
    out += text;
  } else if (seconds >= kSecondsPerHour) {
    std::snprintf(text, sizeof text, "%d小时", seconds / kSecondsPerHour);
    out += text;
  }
  std::snprintf(text, sizeof text, "%.2d分%.2d秒", seconds / kSecondsPerMinute % 60, seconds % 60);
  out += text;
}
