/*
 * Reads the steady clock for intervals, which changing the system time does not disturb, and the
 * system clock for calendar time.
 */
#include "ServiceClock.h"

#include <chrono>

namespace practice {

std::uint64_t SystemServiceClock::nowMs() const {
  using namespace std::chrono;
  return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::int64_t SystemServiceClock::epochSeconds() const {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace practice
