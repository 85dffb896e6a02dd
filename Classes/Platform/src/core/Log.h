#pragma once

#include <functional>
#include <string_view>

namespace platform {

// The client's log: printf-style lines, no levels. Never pass a password,
// token, launch argument or signing input.
class Log {
 public:
  static void write(const char* format, ...) __attribute__((format(printf, 1, 2)));

  // Where lines go; standard error by default. Tests capture them here.
  using Sink = std::function<void(std::string_view line)>;
  static void setSink(Sink sink);
  static void resetSink();
};

}  // namespace platform
