/*
 * Decodes the doubling exchange of the two-player game and writes its one request. Structured
 * bodies are read field by field, so member layout and padding in memory do not matter; the others
 * are copied as raw bytes.
 */
#include "GAME/messages/TwoPlayerMessages.h"

#include "ClientCore/net/SocketInputStream.h"
#include "ClientCore/net/SocketOutputStream.h"
#include "GAME/messages/TableReading.h"

bool ERMJNOTICESLT::read(SocketInputStream& in) {
  in.ReadInt(m_nTatalTimes);
  in.ReadInt(m_nWinScore);
  in.ReadInt(m_nLostScore);
  in.ReadInt(m_nWaterScore);
  in.ReadInt(m_nSltChrId);
  in.ReadByte(m_bCanDouble);
  return in.ok();
}

namespace Packets {

bool SCTaskDouble::Read(SocketInputStream& in) { return tableread::readBytes(in, m_abtData, kMaxSize); }

bool SCNoticeSlt::Read(SocketInputStream& in) { return m_notice.read(in); }

bool SCSltSolve::Read(SocketInputStream& in) {
  in.ReadByte(m_btSltTag);
  // Two bytes here, while the offer sends its total in four; the body is 1 + 2 + 4 = 7 bytes.
  in.ReadSmallInt(m_nTotalTimes);
  in.ReadInt(m_nSltChrId);
  return in.ok();
}

bool SCQueDouble::Read(SocketInputStream& in) {
  in.ReadInt(m_nSltChrId);
  in.ReadByte(m_btSltActFlag);
  in.ReadInt(m_nResChrId);
  in.ReadByte(m_btResActFlag);
  return in.ok();
}

bool CSActDouble::Write(SocketOutputStream& out) const {
  return out.Write(reinterpret_cast<const char*>(m_abtData), kSize) == kSize;
}

}  // namespace Packets
