#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace platform {

// The RFC 1321 digest, fed in parts.
class Md5 {
 public:
  using Digest = std::array<unsigned char, 16>;

  Md5();
  ~Md5();
  Md5(const Md5&) = delete;
  Md5& operator=(const Md5&) = delete;

  void update(const void* data, std::size_t length);
  // Ends the digest; later updates start a new one.
  Digest finish();
  // finish() as 32 lower-case hex digits.
  std::string finishHex();

 private:
  void restart();

  void* context_;  // the library's digest context
};

}  // namespace platform
