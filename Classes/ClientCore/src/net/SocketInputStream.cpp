/*
 * Buffers what Fill receives in a ring and hands it out as fields, texts and whole messages. head_
 * is the read position and tail_ the write position; one slot stays free, so equal positions mean
 * an empty ring. Consuming calls go through take, which checks the count, then copyOut and
 * advance. ReadPacket waits for a whole frame, opens the gate and lets the message read; once the
 * gate is open, EndFrame must come before the next ReadPacket. No lock is taken, so threads must
 * not use one stream at the same time.
 */
#include "ClientCore/net/SocketInputStream.h"

#include <algorithm>
#include <cstring>

#include "ClientCore/net/Packet.h"
#include "ClientCore/net/Socket.h"
#include "ClientCore/net/SocketAPI.h"
#include "ClientCore/text/CharsetConvert.h"
#include "Platform/core/Log.h"

namespace {

constexpr unsigned kHeaderLength = 6;
constexpr unsigned kLengthMask = 0x00FFFFFF;
// What one Fill takes at most, so that a flooding peer cannot hold the frame.
constexpr unsigned kFillBudget = 1u << 20;

// Fill's failure codes, by the part of the ring being filled.
struct FillCodes {
  int failed;
  int closed;
};
constexpr FillCodes kBetweenCodes{-14, -15};
constexpr FillCodes kToEndFromStartCodes{-2, -3};
constexpr FillCodes kToEndCodes{-7, -8};
constexpr FillCodes kFromStartCodes{-9, -10};

// Shifting each byte into place makes the result independent of the host's byte order: 34 12 gives
// 0x1234.
template <class T>
T littleEndian(const unsigned char* bytes) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    value |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
  }
  return static_cast<T>(value);
}

}  // namespace

// At least 2 slots: with one kept free, a ring of 1 could hold nothing, and a ring of 0 would make
// advance divide by zero.
SocketInputStream::SocketInputStream(Socket* socket, unsigned size, unsigned max)
    : socket_(socket), buffer_(std::max(size, 2u), '\0'), max_(max) {}

SocketInputStream::~SocketInputStream() = default;

unsigned SocketInputStream::Length() const {
  if (head_ < tail_) {
    return tail_ - head_;
  }
  // Wrapped: with capacity 8, head_ 6 and tail_ 2, the bytes lie at 6, 7, 0 and 1, and 2 + 8 - 6
  // gives 4.
  if (tail_ < head_) {
    return tail_ + capacity() - head_;
  }
  return 0;
}

// After a failure the gate counts as empty, so even a smaller read that would still fit is
// refused.
unsigned SocketInputStream::readable() const { return framed_ ? (failed_ ? 0 : frameLeft_) : Length(); }

bool SocketInputStream::take(unsigned n) {
  if (n == 0) {
    return false;
  }
  if (n > readable()) {
    // Only a framed stream remembers the refusal; outside a frame, too few bytes may just mean
    // that more are still to come.
    if (framed_) {
      failed_ = true;
    }
    return false;
  }
  return true;
}

// n must not exceed Length(). The second memcpy takes the part that wrapped to the start and
// copies nothing when the stretch ends before the end of the ring.
void SocketInputStream::copyOut(char* dst, unsigned n) const {
  unsigned first = std::min(n, capacity() - head_);
  std::memcpy(dst, buffer_.data() + head_, first);
  std::memcpy(dst + first, buffer_.data(), n - first);
}

void SocketInputStream::advance(unsigned n) {
  head_ = (head_ + n) % capacity();
  if (framed_) {
    // Unsigned, so an n above frameLeft_ would wrap to a huge gate; take must have accepted n
    // first.
    frameLeft_ -= n;
  }
}

unsigned SocketInputStream::Read(char* dst, unsigned n) {
  if (!take(n)) {
    return 0;
  }
  copyOut(dst, n);
  advance(n);
  return n;
}

bool SocketInputStream::Peek(char* dst, unsigned n) const {
  // Unlike take, a refused Peek leaves failed_ alone, so looking ahead does not spoil the frame.
  if (n == 0 || n > readable()) {
    return false;
  }
  copyOut(dst, n);
  return true;
}

bool SocketInputStream::Skip(unsigned n) {
  if (!take(n)) {
    return false;
  }
  advance(n);
  return true;
}

template <class T>
unsigned SocketInputStream::readValue(T& value) {
  unsigned char bytes[sizeof(T)];
  if (Read(reinterpret_cast<char*>(bytes), sizeof(T)) == 0) {
    return 0;
  }
  value = littleEndian<T>(bytes);
  return sizeof(T);
}

unsigned SocketInputStream::ReadByte(std::uint8_t& value) { return readValue(value); }
unsigned SocketInputStream::ReadShort(char& value) { return Read(&value, 1); }
unsigned SocketInputStream::ReadWord(std::uint16_t& value) { return readValue(value); }
unsigned SocketInputStream::ReadSmallInt(std::int16_t& value) { return readValue(value); }
unsigned SocketInputStream::ReadInt(std::int32_t& value) { return readValue(value); }
unsigned SocketInputStream::ReadDWord(std::uint32_t& value) { return readValue(value); }
unsigned SocketInputStream::ReadInt64(std::int64_t& value) { return readValue(value); }

// Takes two lengths because a PasStr occupies its full width whatever its length byte says; the
// other forms pass the same number twice.
bool SocketInputStream::readText(unsigned length, unsigned textLength, char* dst, std::size_t fieldSize) {
  if (length == 0) {
    if (dst != nullptr && fieldSize > 0) {
      dst[0] = '\0';
    }
    return true;
  }
  if (!take(length)) {
    return false;
  }
  // Without a destination the bytes are still consumed, so that the next field starts at the right
  // place.
  if (dst == nullptr || fieldSize == 0) {
    platform::Log::write("--------------------error:ReadStr buf==NULL");
    advance(length);
    return true;
  }
  // Texts of the frame's fields are at most 65535 bytes.
  thread_local std::string scratch;
  scratch.resize(length);
  copyOut(scratch.data(), length);
  advance(length);
  // The min covers a length byte larger than the width: width 10 with length 14 converts 10 bytes.
  g2uField(scratch.data(), std::min(textLength, length), dst, fieldSize);
  return true;
}

unsigned SocketInputStream::ReadStr(char* dst, std::size_t fieldSize) {
  std::uint8_t length = 0;
  if (ReadByte(length) == 0) {
    return 0;
  }
  if (!readText(length, length, dst, fieldSize)) {
    return 0;
  }
  return length + 1u;
}

unsigned SocketInputStream::ReadPasStr(char* dst, std::size_t fieldSize, unsigned width) {
  std::uint8_t length = 0;
  if (ReadByte(length) == 0) {
    return 0;
  }
  if (!readText(width, length, dst, fieldSize)) {
    return 0;
  }
  return width + 1;
}

unsigned SocketInputStream::ReadLongStr(char* dst, std::size_t fieldSize) {
  std::uint16_t length = 0;
  if (ReadWord(length) == 0) {
    return 0;
  }
  if (!readText(length, length, dst, fieldSize)) {
    return 0;
  }
  return length + 2u;
}

unsigned SocketInputStream::ReadLongStr(std::string& dst) {
  std::uint16_t length = 0;
  if (ReadWord(length) == 0) {
    return 0;
  }
  if (length == 0) {
    dst.clear();
    return 2;
  }
  // The storage is sized by the bytes the frame really holds, never by the
  // length word alone.
  if (!take(length)) {
    return 0;
  }
  std::string gbk(length, '\0');
  copyOut(gbk.data(), length);
  advance(length);
  dst = g2u(gbk);
  return length + 2u;
}

void SocketInputStream::BeginFrame(unsigned bodyLength) {
  framed_ = true;
  failed_ = false;
  // Capped at what is buffered, so no read inside the gate can run past tail_.
  frameLeft_ = std::min(bodyLength, Length());
}

bool SocketInputStream::EndFrame() {
  bool exact = !failed_ && frameLeft_ == 0;
  // The rest is saved and the gate cleared before Skip, because inside a failed frame readable()
  // is 0 and Skip would be refused. The read position then stands at the end of the frame,
  // whatever the reader did.
  unsigned rest = frameLeft_;
  framed_ = false;
  failed_ = false;
  frameLeft_ = 0;
  if (rest > 0) {
    Skip(rest);
  }
  return exact;
}

unsigned SocketInputStream::FrameRemaining() const { return framed_ ? frameLeft_ : Length(); }

bool SocketInputStream::ReadPacket(Packet* message) {
  unsigned char header[kHeaderLength];
  // Peek leaves the header in place, so a frame that is still arriving can be tried again from its
  // start after another Fill.
  if (message == nullptr || framed_ || !Peek(reinterpret_cast<char*>(header), kHeaderLength)) {
    return false;
  }
  // The low 24 bits of the four bytes at offset 2: 10 00 00 80 gives 0x80000010, masked to 16, so
  // 22 bytes must be buffered.
  unsigned bodyLength = littleEndian<std::uint32_t>(header + 2) & kLengthMask;
  if (Length() < bodyLength + kHeaderLength) {
    return false;
  }
  // The header goes before the gate opens, or its 6 bytes would be charged to the body.
  Skip(kHeaderLength);
  BeginFrame(bodyLength);
  bool read = message->Read(*this);
  return read && ok();
}

// Gives one contiguous stretch. With capacity 8, head_ 3 and tail_ 6 it is 2 bytes long; tail_
// then wraps to 0 and the next stretch is 3 - 1 - 0 = 2, which leaves slot 2 free.
SocketInputStream::FreeSpan SocketInputStream::freeSpan(bool wrapped) const {
  unsigned cap = capacity();
  if (head_ > tail_) {
    // The room from the start counts as the second part of a wrapping fill
    // only when this fill itself wrapped to get there.
    FillCodes codes = wrapped ? kFromStartCodes : kBetweenCodes;
    return {tail_, head_ - 1 - tail_, codes.failed, codes.closed};
  }
  // With head_ at 0 the last slot stays free: filling it would wrap tail_ onto head_ and a full
  // ring would read as empty.
  if (head_ == 0) {
    return {tail_, cap - 1 - tail_, kToEndFromStartCodes.failed, kToEndFromStartCodes.closed};
  }
  return {tail_, cap - tail_, kToEndCodes.failed, kToEndCodes.closed};
}

// Loops because the free room may lie in two stretches or have to grow. A failure or close code
// replaces the count, but bytes received earlier in the same call stay buffered. The budget is
// tested between receives, so the last one may pass it.
int SocketInputStream::Fill() {
  if (socket_ == nullptr || !socket_->isValid()) {
    return 0;
  }
  unsigned received = 0;
  bool wrapped = false;
  while (received < kFillBudget) {
    FreeSpan span = freeSpan(wrapped);
    if (span.length == 0) {
      // A full ring grows; receiving into no room would read as "closed".
      if (!Resize(0)) {
        return static_cast<int>(received);
      }
      continue;
    }
    int got = socket_->receive(buffer_.data() + span.start, span.length);
    if (got == SocketAPI::kWouldBlock) {
      return static_cast<int>(received);
    }
    if (got == 0) {
      return span.closedCode;
    }
    if (got < 0) {
      return span.failedCode;
    }
    unsigned count = static_cast<unsigned>(got);
    wrapped = wrapped || tail_ + count == capacity();
    tail_ = (tail_ + count) % capacity();
    total_ += count;
    received += count;
    // A receive that leaves room in its stretch is taken to have drained the socket; one that
    // fills it may have left more.
    if (count < span.length) {
      return static_cast<int>(received);
    }
  }
  return static_cast<int>(received);
}

// Grows by the larger of extra and half the capacity: 8192 becomes 12288 for extra 100 and 13192
// for extra 5000. The bytes move to the start, so pointers from buffer() and saved positions no
// longer hold.
bool SocketInputStream::Resize(int extra) {
  unsigned cap = capacity();
  unsigned length = Length();
  long long grown = static_cast<long long>(cap) + std::max<long long>(extra, cap / 2);
  if (grown < 0 || grown <= length || grown > 0xFFFFFFFFll) {
    return false;
  }
  std::vector<char> bigger(static_cast<std::size_t>(grown), '\0');
  // Has to precede the swap, as copyOut reads buffer_ by the old head_ and capacity.
  copyOut(bigger.data(), length);
  buffer_.swap(bigger);
  head_ = 0;
  tail_ = length;
  return true;
}

// Drops the buffered bytes and any open frame, but keeps the grown capacity and the running
// total_.
void SocketInputStream::CleanUp() {
  head_ = 0;
  tail_ = 0;
  framed_ = false;
  failed_ = false;
  frameLeft_ = 0;
}
