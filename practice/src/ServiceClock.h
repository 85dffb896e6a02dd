#pragma once

#include <cstdint>

namespace practice {

// The service's notion of time. The standalone service uses the system's;
// the driver and the tests hand in a clock that moves only when they say.
class ServiceClock {
 public:
  virtual ~ServiceClock() = default;
  virtual std::uint64_t nowMs() const = 0;  // monotonic
  virtual std::int64_t epochSeconds() const = 0;
};

class SystemServiceClock : public ServiceClock {
 public:
  std::uint64_t nowMs() const override;
  std::int64_t epochSeconds() const override;
};

}  // namespace practice
