/*
 * Serves the time from whichever clock is installed, or from one built-in system clock when none
 * is. Intervals come from steady_clock and dates from system_clock, so setting the time of day
 * does not distort a measured timeout.
 */
#include "Platform/core/Clock.h"

#include <atomic>
#include <chrono>

namespace platform {
namespace {

SystemClock& systemClock() {
  static SystemClock clock;
  return clock;
}

std::atomic<Clock*>& installed() {
  static std::atomic<Clock*> clock{nullptr};
  return clock;
}

}  // namespace

std::tm Clock::localTime() const {
  std::time_t seconds = static_cast<std::time_t>(epochSeconds());
  std::tm calendar{};
  localtime_r(&seconds, &calendar);
  return calendar;
}

// The pointer is atomic, so threads may ask while a clock is being swapped; an installed clock
// must outlive the use of the reference returned here.
Clock& Clock::current() {
  Clock* clock = installed().load();
  return clock != nullptr ? *clock : systemClock();
}

void Clock::install(Clock* clock) { installed().store(clock); }

std::uint64_t SystemClock::monotonicMs() const {
  using namespace std::chrono;
  return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::int64_t SystemClock::epochSeconds() const {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::tm ManualClock::localTime() const {
  std::time_t seconds = static_cast<std::time_t>(epochSeconds());
  std::tm calendar{};
  gmtime_r(&seconds, &calendar);
  return calendar;
}

}  // namespace platform
