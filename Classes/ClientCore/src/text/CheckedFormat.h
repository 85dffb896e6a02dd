#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// One typed argument of a checked format.
class FormatArg {
 public:
  enum class Kind { kInteger, kReal, kText };

  FormatArg(int value) : kind_(Kind::kInteger), integer_(value) {}
  FormatArg(long value) : kind_(Kind::kInteger), integer_(value) {}
  FormatArg(long long value) : kind_(Kind::kInteger), integer_(value) {}
  FormatArg(unsigned value) : kind_(Kind::kInteger), integer_(value) {}
  FormatArg(unsigned long value) : kind_(Kind::kInteger), integer_(static_cast<long long>(value)) {}
  FormatArg(double value) : kind_(Kind::kReal), real_(value) {}
  FormatArg(const char* value) : kind_(Kind::kText), text_(value != nullptr ? value : "") {}
  FormatArg(std::string_view value) : kind_(Kind::kText), text_(value) {}
  FormatArg(const std::string& value) : kind_(Kind::kText), text_(value) {}

  Kind kind() const { return kind_; }
  long long integer() const { return integer_; }
  double real() const { return real_; }
  std::string_view text() const { return text_; }

 private:
  Kind kind_;
  long long integer_ = 0;
  double real_ = 0;
  std::string_view text_;
};

// Formats a printf-style format that comes from configuration, with typed
// arguments. Integer conversions (d i u x X o c) take integers, real ones
// (f F e E g G) reals, "%s" texts; flags, width and precision are allowed,
// "*" and "%n" are not. A format whose conversions do not match its
// arguments, in kind or in number, gives nothing and a log line naming the
// format's place of failure (never the arguments).
std::optional<std::string> checkedFormat(std::string_view format, std::span<const FormatArg> args);
std::optional<std::string> checkedFormat(std::string_view format, std::initializer_list<FormatArg> args);

template <class... Args>
std::optional<std::string> checkedFormatOf(std::string_view format, const Args&... args) {
  return checkedFormat(format, {FormatArg(args)...});
}
