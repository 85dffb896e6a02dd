#include "ClientCore/text/CheckedFormat.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "Platform/core/Log.h"

namespace {

constexpr std::string_view kFlags = "-+ #0";
constexpr std::string_view kLengthModifiers = "hlLqjzt";
constexpr std::size_t kMaxDirective = 32;

// One conversion: the directive as written without its length modifier, and its
// conversion letter.
struct Conversion {
  std::string directive;
  char letter = 0;
};

FormatArg::Kind kindOf(char letter) {
  switch (letter) {
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
      return FormatArg::Kind::kReal;
    case 's':
      return FormatArg::Kind::kText;
    default:
      return FormatArg::Kind::kInteger;
  }
}

bool isConversion(char letter) { return std::strchr("diuxXocfFeEgGs", letter) != nullptr; }

// Reads the conversion at format[at] (just after "%"); false when it is not
// one this formatter allows.
bool parseConversion(std::string_view format, std::size_t& at, Conversion& conversion) {
  std::size_t start = at;
  while (at < format.size() && kFlags.find(format[at]) != std::string_view::npos) {
    ++at;
  }
  while (at < format.size() && format[at] >= '0' && format[at] <= '9') {
    ++at;
  }
  if (at < format.size() && format[at] == '.') {
    ++at;
    while (at < format.size() && format[at] >= '0' && format[at] <= '9') {
      ++at;
    }
  }
  std::string directive(1, '%');
  directive.append(format.substr(start, at - start));
  while (at < format.size() && kLengthModifiers.find(format[at]) != std::string_view::npos) {
    ++at;  // the argument's own type decides the length
  }
  if (at >= format.size() || !isConversion(format[at]) || directive.size() > kMaxDirective) {
    return false;
  }
  conversion.letter = format[at];
  conversion.directive = directive;
  ++at;
  return true;
}

std::string render(const Conversion& conversion, const FormatArg& arg) {
  std::vector<char> out(64);
  std::string directive = conversion.directive;
  for (int round = 0; round < 2; ++round) {
    int length = 0;
    switch (arg.kind()) {
      case FormatArg::Kind::kInteger:
        if (conversion.letter == 'c') {
          length = std::snprintf(out.data(), out.size(), (directive + "c").c_str(), static_cast<int>(arg.integer()));
        } else {
          length = std::snprintf(out.data(), out.size(), (directive + "ll" + conversion.letter).c_str(), arg.integer());
        }
        break;
      case FormatArg::Kind::kReal:
        length = std::snprintf(out.data(), out.size(), (directive + conversion.letter).c_str(), arg.real());
        break;
      case FormatArg::Kind::kText: {
        std::string text(arg.text());
        length = std::snprintf(out.data(), out.size(), (directive + "s").c_str(), text.c_str());
        break;
      }
    }
    if (length < 0) {
      return {};
    }
    if (static_cast<std::size_t>(length) < out.size()) {
      return std::string(out.data(), static_cast<std::size_t>(length));
    }
    out.resize(static_cast<std::size_t>(length) + 1);
  }
  return {};
}

}  // namespace

std::optional<std::string> checkedFormat(std::string_view format, std::initializer_list<FormatArg> args) {
  return checkedFormat(format, std::span<const FormatArg>(args.begin(), args.size()));
}

std::optional<std::string> checkedFormat(std::string_view format, std::span<const FormatArg> args) {
  std::string result;
  const FormatArg* next = args.data();
  std::size_t at = 0;
  while (at < format.size()) {
    char c = format[at++];
    if (c != '%') {
      result += c;
      continue;
    }
    if (at < format.size() && format[at] == '%') {
      result += '%';
      ++at;
      continue;
    }
    std::size_t place = at - 1;
    Conversion conversion;
    if (!parseConversion(format, at, conversion)) {
      platform::Log::write("配置格式错误: 第 %zu 字节的转换不被接受", place);
      return std::nullopt;
    }
    if (next == args.data() + args.size() || next->kind() != kindOf(conversion.letter)) {
      platform::Log::write("配置格式错误: 第 %zu 字节的转换与参数不符", place);
      return std::nullopt;
    }
    result += render(conversion, *next);
    ++next;
  }
  if (next != args.data() + args.size()) {
    platform::Log::write("配置格式错误: 参数多于转换 (%zu > %zu)", args.size(),
                         static_cast<std::size_t>(next - args.data()));
    return std::nullopt;
  }
  return result;
}
