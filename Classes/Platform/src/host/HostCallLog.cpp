/*
 * Gathers host calls in one process-wide record that drops its oldest entries when full and is
 * read through takeAll().
 */
#include "Platform/host/HostCallLog.h"

namespace platform {

HostCallLog& HostCallLog::shared() {
  static HostCallLog log;
  return log;
}

void HostCallLog::record(std::string method, std::vector<std::string> args) {
  calls_.add(Call{std::move(method), std::move(args)});
}

std::vector<HostCallLog::Call> HostCallLog::takeAll() { return calls_.takeAll(); }

}  // namespace platform
