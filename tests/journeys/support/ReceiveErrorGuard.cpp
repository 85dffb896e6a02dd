// Every journey also checks that the client understood everything the
// practice service sent it. A body that does not read as its layout is
// dropped with a log line and nothing else, so a journey that never looks at
// that message's effect would pass without this guard.
#include <gtest/gtest.h>

#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/core/Log.h"

namespace {

// The beginnings of the lines the receive path and the dispatcher write
// when they pass over a frame or a handler fails.
constexpr std::string_view kReceiveErrors[] = {
    "Invalid Packet",
    "Packet size error",
    "Create Packet error",
    "Read Packet error",
    "读消息包错误",
    "NetManager::ProcessInputStream except",
    "NetManager::ProcessCommands packet execute except",
};

bool isReceiveError(std::string_view line) {
  for (std::string_view error : kReceiveErrors) {
    if (line.find(error) != std::string_view::npos) {
      return true;
    }
  }
  return false;
}

class ReceiveErrorGuard : public ::testing::Environment {
 public:
  void SetUp() override {
    platform::Log::setSink([this](std::string_view line) { note(line); });
  }

  void TearDown() override {
    platform::Log::resetSink();
    std::lock_guard lock(mutex_);
    for (const std::string& line : errors_) {
      ADD_FAILURE() << "the client passed over a message: " << line;
    }
  }

 private:
  void note(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    if (isReceiveError(line)) {
      std::lock_guard lock(mutex_);
      errors_.emplace_back(line);
    }
  }

  std::mutex mutex_;
  std::vector<std::string> errors_;
};

// Registered before main runs the tests; the framework owns it.
[[maybe_unused]] ::testing::Environment* const kGuard = ::testing::AddGlobalTestEnvironment(new ReceiveErrorGuard);

}  // namespace
