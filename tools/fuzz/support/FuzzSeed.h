#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzzing {

// Writes an input that a FuzzedDataProvider reads back as the values given,
// in the order given: numbers and choices come off the input's end, texts
// off its front. A target's seed recorder uses it to write real values in
// the target's own input form.
class SeedWriter {
 public:
  // Read back by ConsumeBool.
  void boolean(bool value);
  // Read back by ConsumeIntegralInRange(lowest, highest) (and PickValueInArray
  // of an array of highest + 1 values); value is within the range.
  void number(std::uint64_t lowest, std::uint64_t highest, std::uint64_t value);
  // Read back by ConsumeRandomLengthString(mostLength): whole when shorter,
  // else its first mostLength bytes.
  void text(const std::string& value, std::size_t mostLength);
  std::string bytes() const;

 private:
  std::string front_;
  std::vector<std::uint8_t> back_;  // in the order they are read
};

}  // namespace fuzzing
