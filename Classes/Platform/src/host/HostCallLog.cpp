#include "Platform/host/HostCallLog.h"

namespace platform {

HostCallLog& HostCallLog::shared() {
  static HostCallLog log;
  return log;
}

void HostCallLog::record(std::string method, std::vector<std::string> args) {
  std::lock_guard lock(mutex_);
  calls_.push_back(Call{std::move(method), std::move(args)});
}

std::vector<HostCallLog::Call> HostCallLog::takeAll() {
  std::lock_guard lock(mutex_);
  std::vector<Call> taken;
  taken.swap(calls_);
  return taken;
}

}  // namespace platform
