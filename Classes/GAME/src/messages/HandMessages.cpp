/*
 * Decodes the messages that open a hand, field by field in the order the bytes arrive. Fixed
 * bodies are read straight through and the stream is asked once at the end; tile lists check their
 * count before copying into the member array.
 */
#include "GAME/messages/HandMessages.h"

#include "ClientCore/net/SocketInputStream.h"
#include "GAME/messages/TableReading.h"

namespace Packets {

bool SCStartGame::Read(SocketInputStream& in) {
  in.ReadInt(m_nBankerChrId);
  return in.ok();
}

bool SCCallPoint::Read(SocketInputStream& in) {
  in.ReadInt(m_nChrId);
  in.ReadByte(m_btDice);
  return in.ok();
}

bool SCWait::Read(SocketInputStream& in) {
  in.ReadByte(m_btSeconds);
  return in.ok();
}

bool SCDeal::Read(SocketInputStream& in) {
  return tableread::readCount(in, m_btCount, kCards, kId, "dealt tile") &&
         tableread::readBytes(in, m_abtCards, m_btCount);
}

bool SCStartCards::Read(SocketInputStream& in) {
  in.ReadInt(m_nChrId);
  return tableread::readCount(in, m_btCount, kCards, kId, "start tile") &&
         tableread::readBytes(in, m_abtCards, m_btCount);
}

}  // namespace Packets
