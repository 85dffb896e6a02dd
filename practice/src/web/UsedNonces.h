#pragma once

#include <cstddef>
#include <deque>
#include <set>
#include <string>

namespace practice {

// The nonces signed requests have used, remembered against replays. When
// more than `kept` are held, the oldest are forgotten first.
class UsedNonces {
 public:
  static constexpr std::size_t kKept = 4096;

  // True the first time a nonce is seen; false for a replay.
  bool firstUse(const std::string& nonce);

 private:
  std::set<std::string> used_;
  std::deque<std::string> order_;
};

}  // namespace practice
