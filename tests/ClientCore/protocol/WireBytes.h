#pragma once

// Builds message bodies field by field, the way the wire layouts describe
// them, so that test bodies are written by hand rather than by the writers
// under test.

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace wire {

using Bytes = std::vector<unsigned char>;

inline Bytes u8(unsigned value) { return {static_cast<unsigned char>(value)}; }
inline Bytes le16(unsigned value) {
  return {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8)};
}
inline Bytes le32(std::int64_t value) {
  auto v = static_cast<std::uint32_t>(value);
  return {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v >> 16),
          static_cast<unsigned char>(v >> 24)};
}
inline Bytes le64(std::int64_t value) {
  Bytes out;
  auto v = static_cast<std::uint64_t>(value);
  for (int i = 0; i < 8; ++i) {
    out.push_back(static_cast<unsigned char>(v >> (8 * i)));
  }
  return out;
}
// Raw bytes of a text (ASCII, or GBK given as escapes).
inline Bytes raw(const std::string& text) { return Bytes(text.begin(), text.end()); }
// Str: a length byte and the bytes.
inline Bytes str(const std::string& text) {
  Bytes out = u8(static_cast<unsigned>(text.size()));
  out.insert(out.end(), text.begin(), text.end());
  return out;
}
// LongStr: a 16-bit length and the bytes.
inline Bytes longStr(const std::string& text) {
  Bytes out = le16(static_cast<unsigned>(text.size()));
  out.insert(out.end(), text.begin(), text.end());
  return out;
}
// PasStr(width): a length byte, then exactly width bytes.
inline Bytes pasStr(const std::string& text, unsigned width) {
  Bytes out = u8(static_cast<unsigned>(text.size()));
  Bytes padded(width, 0);
  std::memcpy(padded.data(), text.data(), text.size() < width ? text.size() : width);
  out.insert(out.end(), padded.begin(), padded.end());
  return out;
}
inline Bytes repeat(const Bytes& part, int times) {
  Bytes out;
  for (int i = 0; i < times; ++i) {
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}
inline Bytes cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) {
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

// 中 and 文 in GBK; 中文 in UTF-8.
inline const std::string kGbkZhong = "\xD6\xD0";
inline const std::string kGbkWen = "\xCE\xC4";
inline const std::string kUtf8ZhongWen = "中文";

}  // namespace wire
