#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "ServiceClock.h"

namespace practice {

// One-shot timers on the service clock, fired by poll() in due order.
class Timers {
 public:
  using Id = std::uint64_t;

  explicit Timers(const ServiceClock& clock) : clock_(clock) {}

  Id after(std::uint64_t delayMs, std::function<void()> work);
  void cancel(Id id);
  // Runs every timer that is due; timers added while running wait for the
  // next poll unless already due. Returns how many ran.
  int poll();
  bool empty() const { return pending_.empty(); }

 private:
  struct Key {
    std::uint64_t due;
    Id id;
    bool operator<(const Key& other) const { return due != other.due ? due < other.due : id < other.id; }
  };
  const ServiceClock& clock_;
  std::map<Key, std::function<void()>> pending_;
  std::map<Id, std::uint64_t> dueOf_;
  Id next_ = 1;
};

}  // namespace practice
