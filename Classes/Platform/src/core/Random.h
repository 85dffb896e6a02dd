#pragma once

#include <cstdint>

namespace platform {

// The 48-bit linear congruential generator of the C library's rand48 family,
// kept in one replaceable state so that a test can seed it.
class Random {
 public:
  static void seed(std::int64_t seed);
  // A non-negative 31-bit value, as lrand48.
  static std::int32_t next();
  // A value in [0, bound); 0 when bound is not positive.
  static std::int32_t below(std::int32_t bound);
  // A value in [0, 1), as drand48.
  static double real();
};

}  // namespace platform
