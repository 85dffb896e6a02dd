#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Md5;
}

// The digest of signed web requests: feed the signing input with update,
// read 32 lower-case hex digits with toString.
class MD5 {
 public:
  MD5();
  explicit MD5(std::string_view text);
  ~MD5();

  void update(const void* data, std::size_t length);
  void update(std::string_view text);
  // The digest of everything fed so far; later calls give the same text.
  std::string toString();

 private:
  std::unique_ptr<platform::Md5> digest_;
  std::string hex_;
};
