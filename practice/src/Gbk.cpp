/*
 * Converts text between UTF-8 and GBK through iconv. Each direction has one converter, opened on
 * first use and shared by later calls.
 */
#include "Gbk.h"

#include <iconv.h>

#include <cerrno>
#include <mutex>

namespace practice {
namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
  ~Converter() {
    if (handle_ != reinterpret_cast<iconv_t>(-1)) {
      iconv_close(handle_);
    }
  }

  std::string convert(std::string_view text) {
    // An iconv handle carries state between calls, so only one thread may use it at a time.
    std::lock_guard lock(mutex_);
    std::string out;
    if (handle_ == reinterpret_cast<iconv_t>(-1)) {
      // Without a converter for the pair, the text comes back unchanged.
      return std::string(text);
    }
    // Returns the handle to its initial state, so nothing from the previous text affects this one.
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char buffer[256];
    while (inLeft > 0) {
      char* outPointer = buffer;
      std::size_t outLeft = sizeof buffer;
      std::size_t result = iconv(handle_, &in, &inLeft, &outPointer, &outLeft);
      out.append(buffer, sizeof buffer - outLeft);
      // E2BIG only means the buffer is full: 300 ASCII letters take two passes, 256 bytes and then
      // 44.
      if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
        // An unconvertible or damaged character: write '?' and skip a byte.
        out.push_back('?');
        ++in;
        --inLeft;
      }
    }
    return out;
  }

 private:
  iconv_t handle_;
  std::mutex mutex_;
};

}  // namespace

std::string toGbk(std::string_view utf8) {
  static Converter converter("GBK", "UTF-8");
  return converter.convert(utf8);
}

std::string fromGbk(std::string_view gbk) {
  static Converter converter("UTF-8", "GBK");
  return converter.convert(gbk);
}

}  // namespace practice
