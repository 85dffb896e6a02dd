/*
 * Collects serialised values in a ring and sends them when Flush is called. Write appends at tail_
 * and grows the ring when needed; sendSpan sends from head_ and moves it on, so a Flush that would
 * block is resumed by the next one. Equal positions mean empty, which is why one slot is kept
 * free. Reserve, the writes, and then Flush is the order for a frame that is to be changed in
 * place.
 */
#include "ClientCore/net/SocketOutputStream.h"

#include <algorithm>
#include <cstring>

#include "ClientCore/net/Socket.h"
#include "ClientCore/net/SocketAPI.h"

namespace {

constexpr unsigned kInitialSize = 8192;

// Flush's failure codes.
enum FlushCode : int {
  kFlushOverMaximum = -2,
  kFlushFailed = -3,
  kFlushFailedToEnd = -4,
  kFlushFailedFromStart = -5,
};

}  // namespace

SocketOutputStream::SocketOutputStream(Socket* socket, unsigned size, unsigned max)
    : socket_(socket), buffer_(std::max(size, 2u), '\0'), max_(max) {}

SocketOutputStream::~SocketOutputStream() = default;

unsigned SocketOutputStream::Length() const {
  if (head_ < tail_) {
    return tail_ - head_;
  }
  if (tail_ < head_) {
    return tail_ + capacity() - head_;
  }
  return 0;
}

// Minus 1 for the slot that keeps a full ring apart from an empty one.
unsigned SocketOutputStream::freeRoom() const { return capacity() - 1 - Length(); }

unsigned SocketOutputStream::Write(const char* src, unsigned n) {
  if (n == 0) {
    return 0;
  }
  // Never flushes: a message being written must not go out half-made.
  if (n >= freeRoom() && !Resize(static_cast<int>(n + 1 - freeRoom()))) {
    return 0;
  }
  unsigned first = std::min(n, capacity() - tail_);
  std::memcpy(buffer_.data() + tail_, src, first);
  std::memcpy(buffer_.data(), src + first, n - first);
  tail_ = (tail_ + n) % capacity();
  return n;
}

template <class T>
unsigned SocketOutputStream::writeValue(T value) {
  char bytes[sizeof(T)];
  // The cast extends the sign and the loop keeps the low bytes, so -2 as 16 bits goes out as FE
  // FF.
  auto raw = static_cast<std::uint64_t>(value);
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    bytes[i] = static_cast<char>((raw >> (8 * i)) & 0xFF);
  }
  return Write(bytes, sizeof(T));
}

unsigned SocketOutputStream::WriteByte(std::uint8_t value) { return writeValue(value); }
// Two bytes, while ReadShort of SocketInputStream takes one.
unsigned SocketOutputStream::WriteShort(std::int16_t value) { return writeValue(value); }
unsigned SocketOutputStream::WriteWord(std::uint16_t value) { return writeValue(value); }
unsigned SocketOutputStream::WriteSmallInt(std::int16_t value) { return writeValue(value); }
unsigned SocketOutputStream::WriteInt(std::int32_t value) { return writeValue(value); }
unsigned SocketOutputStream::WriteDWord(std::uint32_t value) { return writeValue(value); }
unsigned SocketOutputStream::WriteInt64(std::int64_t value) { return writeValue(value); }

int SocketOutputStream::WriteStr(const char* text) {
  std::size_t full = text != nullptr ? std::strlen(text) : 0;
  // A text of 300 bytes gives 300 % 256 = 44, and its first 44 bytes are written; null gives a
  // single zero byte.
  auto length = static_cast<std::uint8_t>(full % 256);
  WriteByte(length);
  if (length > 0) {
    Write(text, length);
  }
  return length + 1;
}

// Makes the same comparison as Write, so n bytes written afterwards, in one piece or several,
// cause no further Resize and buffer() pointers stay valid meanwhile.
bool SocketOutputStream::Reserve(unsigned n) {
  if (n < freeRoom()) {
    return true;
  }
  return Resize(static_cast<int>(n + 1 - freeRoom()));
}

// head_ moves after each partial send, so bytes already sent are not sent again when a later call
// resumes.
int SocketOutputStream::sendSpan(unsigned end, int failedCode, unsigned& sent) {
  while (head_ < end) {
    int got = socket_->send(buffer_.data() + head_, end - head_);
    if (got == SocketAPI::kWouldBlock || got == 0) {
      return 0;
    }
    if (got < 0) {
      return failedCode;
    }
    head_ += static_cast<unsigned>(got);
    total_ += static_cast<unsigned>(got);
    sent += static_cast<unsigned>(got);
  }
  return 1;
}

int SocketOutputStream::Flush() {
  if (socket_ == nullptr || !socket_->isValid()) {
    CleanUp();
    return 0;
  }
  // Initsize also brings the capacity down; CleanUp alone would leave it above max_ and the next
  // Flush would end here again.
  if (capacity() > max_) {
    // The peer has stopped reading; what waits is given up.
    Initsize();
    return kFlushOverMaximum;
  }
  unsigned sent = 0;
  if (head_ < tail_) {
    int result = sendSpan(tail_, kFlushFailed, sent);
    if (result <= 0) {
      return result;
    }
  } else if (head_ > tail_) {
    // Wrapped: first from head_ to the end of the ring, then from the start to tail_. If the first
    // part blocks, head_ is still inside the ring and the next Flush comes back here.
    int result = sendSpan(capacity(), kFlushFailedToEnd, sent);
    if (result <= 0) {
      return result;
    }
    // head_ equals the capacity now and has to wrap before the second part; with tail_ at 0 that
    // part is empty and succeeds at once.
    head_ = 0;
    result = sendSpan(tail_, kFlushFailedFromStart, sent);
    if (result <= 0) {
      return result;
    }
  }
  // Back to position 0, so that the next messages lie in one stretch for as long as possible.
  CleanUp();
  return static_cast<int>(sent);
}

bool SocketOutputStream::Resize(int extra) {
  unsigned cap = capacity();
  unsigned length = Length();
  long long grown = static_cast<long long>(cap) + std::max<long long>(extra, cap / 2);
  if (grown < 0 || grown <= length || grown > 0xFFFFFFFFll) {
    return false;
  }
  std::vector<char> bigger(static_cast<std::size_t>(grown), '\0');
  // Straightens a wrapped ring while copying, so saved positions and buffer() pointers do not
  // survive a Resize.
  unsigned first = std::min(length, cap - head_);
  std::memcpy(bigger.data(), buffer_.data() + head_, first);
  std::memcpy(bigger.data() + first, buffer_.data(), length - first);
  buffer_.swap(bigger);
  head_ = 0;
  tail_ = length;
  return true;
}

void SocketOutputStream::Initsize() {
  buffer_.assign(kInitialSize, '\0');
  head_ = 0;
  tail_ = 0;
}

void SocketOutputStream::CleanUp() {
  head_ = 0;
  tail_ = 0;
}
