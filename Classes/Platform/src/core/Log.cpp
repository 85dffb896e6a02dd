/*
 * Formats a line and hands it to the installed sink, or to standard error when there is none. The
 * mutex is held while the sink runs and is not recursive, so a sink must not log or replace
 * itself.
 */
#include "Platform/core/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

namespace platform {
namespace {

std::mutex& sinkMutex() {
  static std::mutex mutex;
  return mutex;
}

Log::Sink& sink() {
  static Log::Sink current;
  return current;
}

}  // namespace

void Log::write(const char* format, ...) {
  char buffer[2048];
  va_list args;
  va_start(args, format);
  int length = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (length < 0) {
    return;
  }
  // vsnprintf returns the untruncated length: a 3000-character line is cut to the 2047 that fit.
  std::string_view line(buffer, std::min<std::size_t>(static_cast<std::size_t>(length), sizeof buffer - 1));
  std::lock_guard lock(sinkMutex());
  if (sink()) {
    sink()(line);
    return;
  }
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void Log::setSink(Sink newSink) {
  std::lock_guard lock(sinkMutex());
  sink() = std::move(newSink);
}

void Log::resetSink() { setSink(nullptr); }

}  // namespace platform
