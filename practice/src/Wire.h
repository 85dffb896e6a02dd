#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace practice {

// The service's own encoder of message bodies: little-endian integers and
// length-prefixed GBK texts. Texts are given in UTF-8.
class WireWriter {
 public:
  WireWriter& u8(std::uint8_t value);
  WireWriter& u16(std::uint16_t value);
  WireWriter& i16(std::int16_t value);
  WireWriter& i32(std::int32_t value);
  WireWriter& u32(std::uint32_t value);
  WireWriter& i64(std::int64_t value);
  // A length byte and the GBK bytes, cut to fieldSize - 1 bytes.
  WireWriter& str(std::string_view utf8, std::size_t fieldSize = 256);
  // A length byte, then exactly width bytes (the text, then zeros).
  WireWriter& pasStr(std::string_view utf8, std::size_t width);
  // A 16-bit length and the GBK bytes.
  WireWriter& longStr(std::string_view utf8);
  WireWriter& bytes(const void* data, std::size_t size);
  WireWriter& zeros(std::size_t count);

  const std::vector<std::uint8_t>& data() const { return data_; }
  std::size_t size() const { return data_.size(); }

 private:
  std::vector<std::uint8_t> data_;
};

// The service's own reader of request bodies. A read past the end reads
// nothing and fails the whole body (ok() turns false and stays false).
class WireReader {
 public:
  WireReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t u8();
  std::uint16_t u16();
  std::int16_t i16();
  std::int32_t i32();
  std::uint32_t u32();
  std::int64_t i64();
  // Returns UTF-8.
  std::string str();
  std::string longStr();
  void skip(std::size_t count);

  bool ok() const { return ok_; }
  std::size_t remaining() const { return size_ - position_; }
  bool atEnd() const { return position_ == size_; }

 private:
  bool take(void* out, std::size_t count);

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
  bool ok_ = true;
};

// Frames: a 16-bit id, a 32-bit word holding the body length (bits 0-23) and
// the key (bits 24-31), then the body XORed with the key.
std::vector<std::uint8_t> frame(std::uint16_t id, const std::vector<std::uint8_t>& body, std::uint8_t key);

struct ReceivedFrame {
  std::uint16_t id = 0;
  std::uint8_t key = 0;
  std::vector<std::uint8_t> body;  // unscrambled
};

// Cuts whole frames off the front of a byte stream; leaves a partial one.
class FrameCutter {
 public:
  static constexpr std::size_t kMaxBody = 1 << 20;

  void append(const std::uint8_t* data, std::size_t size);
  // False when no whole frame is buffered yet, or the stream is broken (a
  // body longer than kMaxBody): then broken() is true.
  bool next(ReceivedFrame& out);
  bool broken() const { return broken_; }

 private:
  std::vector<std::uint8_t> buffer_;
  std::size_t start_ = 0;
  bool broken_ = false;
};

}  // namespace practice
