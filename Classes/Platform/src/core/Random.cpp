/*
 * Advances one shared 48-bit state under a mutex and derives integers and fractions from it. Each
 * draw takes one step, except that below() takes none for a bound that is not positive.
 */
#include "Platform/core/Random.h"

#include <mutex>

namespace platform {
namespace {

constexpr std::uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr std::uint64_t kIncrement = 0xB;
constexpr std::uint64_t kMask = (1ULL << 48) - 1;

std::mutex& stateMutex() {
  static std::mutex mutex;
  return mutex;
}

std::uint64_t& state() {
  static std::uint64_t value = 0x1234ABCD330EULL;
  return value;
}

std::uint64_t step() {
  std::lock_guard lock(stateMutex());
  state() = (kMultiplier * state() + kIncrement) & kMask;
  return state();
}

}  // namespace

void Random::seed(std::int64_t seed) {
  std::lock_guard lock(stateMutex());
  // Only the low 32 bits of the seed survive the shift and mask, so 1 and 2^32 + 1 start the same
  // sequence.
  state() = ((static_cast<std::uint64_t>(seed) << 16) | 0x330E) & kMask;
}

// Dropping the low 17 of 48 bits leaves 31, so the result fits without a sign.
std::int32_t Random::next() { return static_cast<std::int32_t>(step() >> 17); }

std::int32_t Random::below(std::int32_t bound) {
  if (bound <= 0) {
    return 0;
  }
  return static_cast<std::int32_t>(real() * bound);
}

double Random::real() { return static_cast<double>(step()) / static_cast<double>(1ULL << 48); }

}  // namespace platform
