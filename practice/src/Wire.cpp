/*
 * Encodes integers and texts into little-endian GBK message bodies, decodes them again, and wraps
 * bodies in XOR-keyed frames. Writer calls append to one vector and can be chained. Reader calls
 * move one position forward and share one failure flag, so a caller can read all its fields and
 * check ok() once at the end. On the receiving side, append() collects stream bytes and next() is
 * called repeatedly until it returns false.
 */
#include "Wire.h"

#include <algorithm>
#include <cstring>

#include "Gbk.h"

namespace practice {
namespace {

template <class T>
void appendLittleEndian(std::vector<std::uint8_t>& data, T value) {
  using Unsigned = std::make_unsigned_t<T>;
  // Shifting the unsigned form keeps sign bits out of the arithmetic: an int16 of -2 becomes
  // 0xFFFE and goes out as FE FF.
  Unsigned bits = static_cast<Unsigned>(value);
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    data.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
  }
}

template <class T>
T fromLittleEndian(const std::uint8_t* bytes) {
  using Unsigned = std::make_unsigned_t<T>;
  Unsigned bits = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    // Small types are promoted to int by the shift, so the result is narrowed back to the target
    // width. Bytes 34 12 give 0x1234 on any host.
    bits |= static_cast<Unsigned>(static_cast<Unsigned>(bytes[i]) << (8 * i));
  }
  return static_cast<T>(bits);
}

// Cuts GBK text to a byte limit without splitting a two-byte character.
std::string cutGbk(std::string gbk, std::size_t limit) {
  if (gbk.size() <= limit) {
    return gbk;
  }
  std::size_t end = 0;
  while (end < limit) {
    std::size_t width = static_cast<unsigned char>(gbk[end]) >= 0x81 ? 2 : 1;
    // With two two-byte characters and a limit of 3, end stops at 2, because the second character
    // would reach 4.
    if (end + width > limit) {
      break;
    }
    end += width;
  }
  gbk.resize(end);
  return gbk;
}

}  // namespace

WireWriter& WireWriter::u8(std::uint8_t value) {
  data_.push_back(value);
  return *this;
}

WireWriter& WireWriter::u16(std::uint16_t value) {
  appendLittleEndian(data_, value);
  return *this;
}

WireWriter& WireWriter::i16(std::int16_t value) {
  appendLittleEndian(data_, value);
  return *this;
}

WireWriter& WireWriter::i32(std::int32_t value) {
  appendLittleEndian(data_, value);
  return *this;
}

WireWriter& WireWriter::u32(std::uint32_t value) {
  appendLittleEndian(data_, value);
  return *this;
}

WireWriter& WireWriter::i64(std::int64_t value) {
  appendLittleEndian(data_, value);
  return *this;
}

WireWriter& WireWriter::str(std::string_view utf8, std::size_t fieldSize) {
  // The length byte caps the text at 255, and a field size of 0 must not wrap around when 1 is
  // subtracted. A field of 42 leaves 41 bytes.
  std::size_t limit = std::min<std::size_t>(fieldSize > 0 ? fieldSize - 1 : 0, 255);
  std::string gbk = cutGbk(toGbk(utf8), limit);
  data_.push_back(static_cast<std::uint8_t>(gbk.size()));
  data_.insert(data_.end(), gbk.begin(), gbk.end());
  return *this;
}

WireWriter& WireWriter::pasStr(std::string_view utf8, std::size_t width) {
  std::string gbk = cutGbk(toGbk(utf8), std::min<std::size_t>(width, 255));
  data_.push_back(static_cast<std::uint8_t>(gbk.size()));
  data_.insert(data_.end(), gbk.begin(), gbk.end());
  // The cut above keeps the text within width, so this count cannot go negative. A 6-byte text in
  // a width of 16 gets ten zeros, 17 bytes in all with the length.
  data_.insert(data_.end(), width - gbk.size(), 0);
  return *this;
}

WireWriter& WireWriter::longStr(std::string_view utf8) {
  std::string gbk = cutGbk(toGbk(utf8), 65535);
  appendLittleEndian(data_, static_cast<std::uint16_t>(gbk.size()));
  data_.insert(data_.end(), gbk.begin(), gbk.end());
  return *this;
}

WireWriter& WireWriter::bytes(const void* data, std::size_t size) {
  const auto* begin = static_cast<const std::uint8_t*>(data);
  data_.insert(data_.end(), begin, begin + size);
  return *this;
}

WireWriter& WireWriter::zeros(std::size_t count) {
  data_.insert(data_.end(), count, 0);
  return *this;
}

bool WireReader::take(void* out, std::size_t count) {
  // After one failure even a read that would fit is refused. The output stays untouched, which is
  // why callers preset it to zero.
  if (!ok_ || count > remaining()) {
    ok_ = false;
    return false;
  }
  // memcpy must not get a null pointer even for zero bytes, and an empty body may have one.
  if (count > 0) {
    std::memcpy(out, data_ + position_, count);
  }
  position_ += count;
  return true;
}

std::uint8_t WireReader::u8() {
  std::uint8_t value = 0;
  take(&value, 1);
  return value;
}

std::uint16_t WireReader::u16() {
  std::uint8_t bytes[2] = {};
  return take(bytes, 2) ? fromLittleEndian<std::uint16_t>(bytes) : 0;
}

std::int16_t WireReader::i16() { return static_cast<std::int16_t>(u16()); }

std::int32_t WireReader::i32() {
  std::uint8_t bytes[4] = {};
  return take(bytes, 4) ? fromLittleEndian<std::int32_t>(bytes) : 0;
}

std::uint32_t WireReader::u32() { return static_cast<std::uint32_t>(i32()); }

std::int64_t WireReader::i64() {
  std::uint8_t bytes[8] = {};
  return take(bytes, 8) ? fromLittleEndian<std::int64_t>(bytes) : 0;
}

std::string WireReader::str() {
  std::size_t length = u8();
  std::string gbk(length, '\0');
  if (!take(gbk.data(), length)) {
    return {};
  }
  return fromGbk(gbk);
}

std::string WireReader::longStr() {
  std::size_t length = u16();
  std::string gbk(length, '\0');
  if (!take(gbk.data(), length)) {
    return {};
  }
  return fromGbk(gbk);
}

void WireReader::skip(std::size_t count) {
  if (!ok_ || count > remaining()) {
    ok_ = false;
    return;
  }
  position_ += count;
}

std::vector<std::uint8_t> frame(std::uint16_t id, const std::vector<std::uint8_t>& body, std::uint8_t key) {
  std::vector<std::uint8_t> out;
  out.reserve(body.size() + 6);
  appendLittleEndian(out, id);
  // A 5-byte body with key 0x2A gives 0x2A000005, sent as 05 00 00 2A. Key 0 leaves the body as it
  // is.
  std::uint32_t word = static_cast<std::uint32_t>(body.size() & 0xFFFFFF) | (static_cast<std::uint32_t>(key) << 24);
  appendLittleEndian(out, word);
  for (std::uint8_t byte : body) {
    out.push_back(byte ^ key);
  }
  return out;
}

void FrameCutter::append(const std::uint8_t* data, std::size_t size) {
  if (start_ > 0 && start_ == buffer_.size()) {
    buffer_.clear();
    start_ = 0;
  }
  buffer_.insert(buffer_.end(), data, data + size);
}

bool FrameCutter::next(ReceivedFrame& out) {
  // Six bytes are the head: two of id and four of length and key.
  if (broken_ || buffer_.size() - start_ < 6) {
    return false;
  }
  const std::uint8_t* head = buffer_.data() + start_;
  std::uint16_t id = fromLittleEndian<std::uint16_t>(head);
  std::uint32_t word = fromLittleEndian<std::uint32_t>(head + 2);
  std::size_t length = word & 0xFFFFFF;
  // Checked before waiting for the body, so an oversized length cannot make the buffer grow. The
  // state is final, since no later frame boundary can be found.
  if (length > kMaxBody) {
    broken_ = true;
    return false;
  }
  if (buffer_.size() - start_ < length + 6) {
    return false;
  }
  out.id = id;
  out.key = static_cast<std::uint8_t>(word >> 24);
  out.body.assign(head + 6, head + 6 + length);
  for (std::uint8_t& byte : out.body) {
    byte ^= out.key;
  }
  start_ += length + 6;
  // Compacts only when the used part is the larger one, so fewer bytes move than are dropped:
  // 70000 used of 100000 moves 30000. head points into the buffer and is dead after this.
  if (start_ > 65536 && start_ * 2 > buffer_.size()) {
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(start_));
    start_ = 0;
  }
  return true;
}

}  // namespace practice
