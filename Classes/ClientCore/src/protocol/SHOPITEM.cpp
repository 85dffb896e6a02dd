/*
 * Fills one shop entry from the stream; the reads must keep wire order.
 */
#include "ClientCore/protocol/SHOPITEM.h"

#include "ClientCore/net/SocketInputStream.h"

void SHOPITEM::Read(SocketInputStream& in) {
  in.ReadWord(m_wId);
  in.ReadStr(m_sName);
  in.ReadWord(m_wIconId);
  in.ReadByte(m_btCurrency);
  in.ReadInt(m_nPrice);
  in.ReadStr(m_sDesc);
}
