#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace platform {

// Every call the client made of its host, in order, for the driver's
// "events". Arguments are recorded only where they carry no secret:
// passwords, tokens, launch arguments and kit commands are never kept, and
// addresses are kept as host and path.
class HostCallLog {
 public:
  struct Call {
    std::string method;
    std::vector<std::string> args;
  };

  static HostCallLog& shared();

  void record(std::string method, std::vector<std::string> args = {});
  // The calls since the last take.
  std::vector<Call> takeAll();

 private:
  std::mutex mutex_;
  std::vector<Call> calls_;
};

}  // namespace platform
