#pragma once

#include <cstdint>
#include <vector>

class Socket;

// The send ring: serialised messages wait here until Flush sends them.
class SocketOutputStream {
 public:
  SocketOutputStream(Socket* socket, unsigned size, unsigned max);
  virtual ~SocketOutputStream();

  unsigned Length() const;
  // Appends n bytes, growing the ring when they do not fit; 0 when n is 0 or
  // the ring cannot grow.
  unsigned Write(const char* src, unsigned n);
  unsigned WriteByte(std::uint8_t value);
  unsigned WriteShort(std::int16_t value);
  unsigned WriteWord(std::uint16_t value);
  unsigned WriteSmallInt(std::int16_t value);
  unsigned WriteInt(std::int32_t value);
  unsigned WriteDWord(std::uint32_t value);
  unsigned WriteInt64(std::int64_t value);
  // A length byte (the text's length modulo 256) and that many bytes; the
  // caller converts the text to GBK first.
  int WriteStr(const char* text);

  // Makes room for n more bytes before a frame is written, so that the
  // whole frame can be written and scrambled in place. Sends nothing.
  bool Reserve(unsigned n);

  // Sends what is buffered. Gives the count sent; 0 when the socket would
  // block (what was sent stays sent) or there is no socket (the buffer is
  // emptied); -2 when the ring has grown past its maximum (the buffer is
  // given up); -3 for a failed send of one stretch, -4 and -5 for the first
  // and second part of a wrapped one.
  int Flush();
  bool Resize(int extra);
  void Initsize();
  void CleanUp();

  std::uint64_t totalSent() const { return total_; }
  char* buffer() { return buffer_.data(); }
  unsigned capacity() const { return static_cast<unsigned>(buffer_.size()); }
  unsigned sendPosition() const { return head_; }
  unsigned writePosition() const { return tail_; }
  void setSocket(Socket* socket) { socket_ = socket; }
  unsigned maxSize() const { return max_; }

 private:
  unsigned freeRoom() const;
  template <class T>
  unsigned writeValue(T value);
  // Sends [send position, end); 1 when all went, else Flush's result.
  int sendSpan(unsigned end, int failedCode, unsigned& sent);

  Socket* socket_;
  std::vector<char> buffer_;
  unsigned max_;
  unsigned head_ = 0;
  unsigned tail_ = 0;
  std::uint64_t total_ = 0;
};
