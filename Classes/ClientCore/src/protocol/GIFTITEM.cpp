/*
 * Decodes one gift: two texts, a flag byte, then price and charm.
 */
#include "ClientCore/protocol/GIFTITEM.h"

#include "ClientCore/net/SocketInputStream.h"

void GIFTITEM::Read(SocketInputStream& in) {
  in.ReadStr(m_sIcon);
  in.ReadStr(m_sName);
  in.ReadByte(m_btHidden);
  in.ReadInt(m_nPrice);
  in.ReadInt(m_nCharm);
}
