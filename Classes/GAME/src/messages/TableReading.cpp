/*
 * Shared readers for counted runs of bytes and melds. readCount takes a count from the stream and
 * passes it to checkCount; this has to succeed before readBytes or readMelds is given the count,
 * since neither knows the size of its array.
 */
#include "GAME/messages/TableReading.h"

#include "ClientCore/net/SocketInputStream.h"
#include "Platform/core/Log.h"

namespace tableread {

bool checkCount(SocketInputStream& in, std::uint8_t& count, unsigned capacity, std::uint16_t messageId,
                const char* what) {
  if (count <= capacity) {
    return true;
  }
  platform::Log::write("table message %u: %s count %u exceeds %u, dropped", static_cast<unsigned>(messageId), what,
                       static_cast<unsigned>(count), capacity);
  count = 0;
  in.fail();
  return false;
}

bool readCount(SocketInputStream& in, std::uint8_t& count, unsigned capacity, std::uint16_t messageId,
               const char* what) {
  in.ReadByte(count);
  // A failed read is handled before the range check, so no log line complains of a count that
  // never arrived.
  if (!in.ok()) {
    count = 0;
    return false;
  }
  return checkCount(in, count, capacity, messageId, what);
}

bool readBytes(SocketInputStream& in, std::uint8_t* bytes, unsigned n) {
  if (n > 0) {
    in.Read(reinterpret_cast<char*>(bytes), n);
  }
  return in.ok();
}

bool readMelds(SocketInputStream& in, EATCARD* melds, unsigned n) {
  for (unsigned k = 0; k < n && in.ok(); ++k) {
    in.ReadByte(melds[k].m_btKind);
    in.ReadByte(melds[k].m_btFirst);
    in.ReadByte(melds[k].m_btSecond);
  }
  return in.ok();
}

}  // namespace tableread
