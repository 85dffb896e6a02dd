#pragma once

#include <cstdint>
#include <ctime>

namespace platform {

// Where the client reads the time. The system clock is the default; tests and
// the driver install a ManualClock so that a 60-second timeout passes in a
// line of code.
class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds on a monotonic clock; unaffected by changes of the time of day.
  virtual std::uint64_t monotonicMs() const = 0;
  // Seconds since 1970-01-01 UTC.
  virtual std::int64_t epochSeconds() const = 0;
  // The local calendar at epochSeconds().
  virtual std::tm localTime() const;

  static Clock& current();
  // Installs a clock (not owned); null restores the system clock.
  static void install(Clock* clock);
};

class SystemClock : public Clock {
 public:
  std::uint64_t monotonicMs() const override;
  std::int64_t epochSeconds() const override;
};

// A clock that moves only when told to. Its calendar is UTC, so that tests
// do not depend on the machine's zone.
class ManualClock : public Clock {
 public:
  explicit ManualClock(std::int64_t epochSeconds = 1767225600, std::uint64_t monotonicMs = 0)
      : monotonicMs_(monotonicMs), epochMs_(epochSeconds * 1000) {}

  std::uint64_t monotonicMs() const override { return monotonicMs_; }
  std::int64_t epochSeconds() const override { return epochMs_ / 1000; }
  std::tm localTime() const override;

  void advance(std::uint64_t ms) {
    monotonicMs_ += ms;
    epochMs_ += static_cast<std::int64_t>(ms);
  }
  // Moves the calendar alone, as a user changing the time of day would.
  void setEpochSeconds(std::int64_t seconds) { epochMs_ = seconds * 1000; }

 private:
  std::uint64_t monotonicMs_;
  std::int64_t epochMs_;
};

// Installs a clock for the life of a scope.
class ScopedClock {
 public:
  explicit ScopedClock(Clock& clock) { Clock::install(&clock); }
  ~ScopedClock() { Clock::install(nullptr); }
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;
};

}  // namespace platform
