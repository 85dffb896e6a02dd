/*
 * Decodes one round of a match from nine fixed bytes: 2 for the id, 1 for the state, 4 for the
 * start time and 2 kept unread by meaning but needed to reach the next record.
 */
#include "ClientCore/protocol/MATCHROOMINFO.h"

#include "ClientCore/net/SocketInputStream.h"
#include "ClientCore/protocol/WireText.h"

void MATCHROOMINFO::Read(SocketInputStream& in) {
  in.ReadWord(m_wRoundID);
  in.ReadByte(m_btState);
  in.ReadDWord(m_dwStartTime);
  Packets::readBytes(in, m_abReserve);
}
