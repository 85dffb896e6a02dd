#include "FuzzSeed.h"

#include <algorithm>

namespace fuzzing {

namespace {

constexpr int kBitsPerByte = 8;

}  // namespace

void SeedWriter::boolean(bool value) { back_.push_back(value ? 1 : 0); }

void SeedWriter::number(std::uint64_t lowest, std::uint64_t highest, std::uint64_t value) {
  std::uint64_t range = highest - lowest;
  std::uint64_t offset = value - lowest;
  int bytes = 0;
  while (bytes * kBitsPerByte < 64 && (range >> (bytes * kBitsPerByte)) > 0) {
    ++bytes;
  }
  // The first byte read is the number's highest.
  for (int index = bytes - 1; index >= 0; --index) {
    back_.push_back(static_cast<std::uint8_t>(offset >> (index * kBitsPerByte)));
  }
}

void SeedWriter::text(const std::string& value, std::size_t mostLength) {
  std::size_t length = std::min(value.size(), mostLength);
  for (std::size_t index = 0; index < length; ++index) {
    front_ += value[index];
    if (value[index] == '\\') {
      front_ += '\\';
    }
  }
  // A backslash before anything but a backslash ends a shorter text; one
  // of the longest length ends there by itself.
  if (length < mostLength) {
    front_ += "\\.";
  }
}

std::string SeedWriter::bytes() const {
  std::string out = front_;
  for (auto each = back_.rbegin(); each != back_.rend(); ++each) {
    out += static_cast<char>(*each);
  }
  return out;
}

}  // namespace fuzzing
