/*
 * Moves text between the program's UTF-8 strings and the GBK bytes on the wire. Outgoing text is
 * converted and cut to its field at a character boundary; incoming text is read by its length
 * prefix and converted, and the result is empty when the read fails.
 */
#include "ClientCore/protocol/WireText.h"

#include <string_view>

#include "ClientCore/text/CharsetConvert.h"
#include "Platform/core/Log.h"

namespace Packets {
namespace {

constexpr unsigned char kGbkLeadFrom = 0x81;

// The longest prefix of GBK text, at most limit bytes, that ends on a whole
// character: a lead byte from 0x81 takes its trail byte with it.
std::size_t gbkPrefixLength(const char* gbk, std::size_t length, std::size_t limit) {
  std::size_t end = 0;
  while (end < length) {
    std::size_t step = static_cast<unsigned char>(gbk[end]) >= kGbkLeadFrom ? 2 : 1;
    // With limit 5, three double-byte characters stop at 4, as 4 + 2 is past 5. A lead byte that
    // ends the text without its trail byte is dropped too.
    if (end + step > limit || end + step > length) {
      break;
    }
    end += step;
  }
  return end;
}

std::string readRawText(SocketInputStream& in, unsigned length) {
  std::string gbk(length, '\0');
  in.Read(gbk.data(), length);
  if (!in.ok()) {
    return std::string();
  }
  return g2u(gbk);
}

}  // namespace

void copyGbk(char* field, std::size_t size, const char* gbk, std::size_t length) {
  if (size == 0) {
    return;
  }
  std::size_t kept = gbkPrefixLength(gbk, length, size - 1);
  std::memcpy(field, gbk, kept);
  // At least one byte is left here, since kept is at most size - 1, so the field ends in a
  // terminator.
  std::memset(field + kept, 0, size - kept);
}

void setGbk(char* field, std::size_t size, const char* utf8) {
  std::string gbk = u2g(std::string_view(utf8 == nullptr ? "" : utf8));
  copyGbk(field, size, gbk.data(), gbk.size());
}

void readText32(SocketInputStream& in, std::string& text) {
  text.clear();
  std::int32_t length = 0;
  in.ReadInt(length);
  if (!in.ok() || length <= 0) {
    return;
  }
  if (static_cast<unsigned>(length) > in.FrameRemaining()) {
    platform::Log::write("text length %d is longer than the %u bytes left in the message", length, in.FrameRemaining());
    // A zero or negative length is just an empty text; this one marks the stream failed for the
    // caller.
    in.fail();
    return;
  }
  text = readRawText(in, static_cast<unsigned>(length));
}

void readStrText(SocketInputStream& in, std::string& text) {
  text.clear();
  std::uint8_t length = 0;
  in.ReadByte(length);
  if (in.ok() && length > 0) {
    text = readRawText(in, length);
  }
}

}  // namespace Packets
