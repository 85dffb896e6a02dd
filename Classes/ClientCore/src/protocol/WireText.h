#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "ClientCore/net/SocketInputStream.h"
#include "ClientCore/net/SocketOutputStream.h"

// Small helpers shared by the message classes: the GBK text fields of
// requests and the raw byte fields of server messages.
namespace Packets {

// Converts UTF-8 text into a request's GBK field of `size` bytes (terminator
// included). A text that does not fit is cut at the last whole GBK character,
// so the field never holds more than size - 1 bytes.
void setGbk(char* field, std::size_t size, const char* utf8);

template <std::size_t N>
void setGbk(char (&field)[N], const char* utf8) {
  setGbk(field, N, utf8);
}

// Copies GBK text that is already converted, cut the same way.
void copyGbk(char* field, std::size_t size, const char* gbk, std::size_t length);

// The length a text field puts on the wire: never past its capacity, so a
// field a sender filled without a terminator still writes what it sizes.
template <std::size_t N>
unsigned textLength(const char (&field)[N]) {
  return static_cast<unsigned>(strnlen(field, N - 1));
}

// Str on the wire: a length byte and the text bytes.
template <std::size_t N>
unsigned strSize(const char (&field)[N]) {
  static_assert(N <= 256, "a length byte cannot size a longer text");
  return 1 + textLength(field);
}

template <std::size_t N>
void writeStr(SocketOutputStream& out, const char (&field)[N]) {
  unsigned length = textLength(field);
  out.WriteByte(static_cast<std::uint8_t>(length));
  if (length > 0) {
    out.Write(field, length);
  }
}

// Text32: a 32-bit length and, when it is positive, that many GBK bytes,
// converted into text made for the message. A length larger than the rest of
// the frame fails the stream instead of sizing anything.
void readText32(SocketInputStream& in, std::string& text);

// Str read into text made for the message (for lines of any length up to 255
// GBK bytes).
void readStrText(SocketInputStream& in, std::string& text);

// bytes(n): raw bytes copied unchanged into the array.
template <std::size_t N>
void readBytes(SocketInputStream& in, std::uint8_t (&bytes)[N]) {
  in.Read(reinterpret_cast<char*>(bytes), N);
}

// One byte read through the character reader, as a few counts are.
inline std::uint8_t readShortByte(SocketInputStream& in) {
  char value = 0;
  in.ReadShort(value);
  return static_cast<std::uint8_t>(value);
}

// How many records of at least `minWireSize` bytes the rest of the frame can
// still hold: a count from the wire never reserves more than that.
inline std::size_t recordsThatFit(const SocketInputStream& in, int count, unsigned minWireSize) {
  if (count <= 0) {
    return 0;
  }
  std::size_t fit = in.FrameRemaining() / minWireSize;
  return static_cast<std::size_t>(count) < fit ? static_cast<std::size_t>(count) : fit;
}

}  // namespace Packets
