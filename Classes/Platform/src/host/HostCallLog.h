#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Platform/core/RecentRecords.h"

namespace platform {

// The calls the client made of its host lately (the latest kKeptCalls), in
// order, for the driver's "events". Arguments are recorded only where they
// carry no secret: passwords, tokens, launch arguments and kit commands are
// never kept, and addresses are kept as host and path.
class HostCallLog {
 public:
  struct Call {
    std::string method;
    std::vector<std::string> args;
  };
  // The calls recorded between two takes; older ones are dropped.
  static constexpr std::size_t kKeptCalls = 1024;

  static HostCallLog& shared();

  void record(std::string method, std::vector<std::string> args = {});
  // The calls since the last take (at most the latest kKeptCalls).
  std::vector<Call> takeAll();

 private:
  RecentRecords<Call> calls_{kKeptCalls};
};

}  // namespace platform
