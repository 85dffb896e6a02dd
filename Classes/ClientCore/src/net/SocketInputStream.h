#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class Socket;
class Packet;

// The receive ring: filled from the socket, read as little-endian fields and
// length-prefixed GBK texts (converted to UTF-8 on the way out).
//
// While a message is read the stream is confined to that message's frame:
// BeginFrame(n) opens a gate of n bytes, every read takes from it, and a read
// that would pass it reads nothing and sets the sticky error flag. A reader
// therefore never checks a length; the parser checks ok() and that the whole
// frame was consumed. Outside a frame the gate is the buffered length.
class SocketInputStream {
 public:
  SocketInputStream(Socket* socket, unsigned size, unsigned max);
  virtual ~SocketInputStream();

  unsigned Length() const;

  // All or nothing: 0 (nothing consumed) when fewer than n bytes are left.
  unsigned Read(char* dst, unsigned n);
  bool Peek(char* dst, unsigned n) const;
  bool Skip(unsigned n);

  unsigned ReadByte(std::uint8_t& value);
  unsigned ReadShort(char& value);  // one byte on the wire
  unsigned ReadWord(std::uint16_t& value);
  unsigned ReadSmallInt(std::int16_t& value);
  unsigned ReadInt(std::int32_t& value);
  unsigned ReadDWord(std::uint32_t& value);
  unsigned ReadInt64(std::int64_t& value);

  // Str[N]: a length byte and that many GBK bytes, stored as UTF-8 into a
  // field of fieldSize bytes (terminator included), cut at the last whole
  // character that fits. Gives the bytes the wire form occupies.
  unsigned ReadStr(char* dst, std::size_t fieldSize);
  // PasStr(w)[N]: a length byte, then exactly w bytes.
  unsigned ReadPasStr(char* dst, std::size_t fieldSize, unsigned width);
  // LongStr[N]: a 16-bit length and that many GBK bytes.
  unsigned ReadLongStr(char* dst, std::size_t fieldSize);
  // The allocated form: the text is made for the message, sized by the
  // bytes the frame really holds.
  unsigned ReadLongStr(std::string& dst);

  template <std::size_t N>
  unsigned ReadStr(char (&field)[N]) {
    return ReadStr(field, N);
  }
  template <std::size_t N>
  unsigned ReadPasStr(char (&field)[N], unsigned width) {
    return ReadPasStr(field, N, width);
  }
  template <std::size_t N>
  unsigned ReadLongStr(char (&field)[N]) {
    return ReadLongStr(field, N);
  }

  // The frame gate.
  void BeginFrame(unsigned bodyLength);
  // Ends the frame: skips what the reader left, clears the gate and the
  // error flag. Gives whether the reader consumed exactly the frame without
  // error.
  bool EndFrame();
  // The bytes left in the frame. A reader that sizes storage by a count it
  // received (a Text32 length, an allocated record count) bounds the count by
  // this first.
  unsigned FrameRemaining() const;
  bool ok() const { return !failed_; }
  void fail() { failed_ = true; }

  // Skips the 6-byte header of the whole frame at the read position, opens
  // the gate on its body and runs the message's Read. Gives whether Read
  // succeeded without passing the frame. The gate stays open: the caller
  // reads FrameRemaining() and closes it with EndFrame().
  bool ReadPacket(Packet* message);

  // Receives what the socket has, growing the ring when it is full. Gives
  // the count received (0 when the socket would block) or a negative code
  // naming the part of the ring being filled: -14/-15 between the write and
  // read positions, -2/-3 to the end with the read position at 0, -7/-8 to
  // the end, -9/-10 from the start; the first of each pair for a failed
  // receive, the second for a peer that closed.
  int Fill();
  bool Resize(int extra);
  void CleanUp();

  std::uint64_t totalReceived() const { return total_; }
  // Direct access for in-place descrambling of a frame.
  char* buffer() { return buffer_.data(); }
  unsigned capacity() const { return static_cast<unsigned>(buffer_.size()); }
  unsigned readPosition() const { return head_; }
  unsigned writePosition() const { return tail_; }
  void setSocket(Socket* socket) { socket_ = socket; }
  unsigned maxSize() const { return max_; }

 private:
  struct FreeSpan {
    unsigned start;
    unsigned length;
    int failedCode;
    int closedCode;
  };

  unsigned readable() const;
  // Whether n bytes may be taken; a refused take inside a frame fails it.
  bool take(unsigned n);
  void copyOut(char* dst, unsigned n) const;
  void advance(unsigned n);
  template <class T>
  unsigned readValue(T& value);
  // Consumes length bytes and stores the first textLength of them as text.
  bool readText(unsigned length, unsigned textLength, char* dst, std::size_t fieldSize);
  FreeSpan freeSpan(bool wrapped) const;

  std::uint64_t total_ = 0;
  Socket* socket_;
  std::vector<char> buffer_;
  unsigned max_;
  unsigned head_ = 0;
  unsigned tail_ = 0;
  bool framed_ = false;
  unsigned frameLeft_ = 0;
  bool failed_ = false;
};
