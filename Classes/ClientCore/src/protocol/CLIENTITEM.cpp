/*
 * Decodes one bag item in fixed wire order: 33 bytes up to the count mode, then eight 32-bit
 * values.
 */
#include "ClientCore/protocol/CLIENTITEM.h"

#include "ClientCore/net/SocketInputStream.h"

void CLIENTITEM::Read(SocketInputStream& in) {
  in.ReadByte(m_btPlace);
  in.ReadInt64(m_nItemId);
  in.ReadPasStr(m_sName, kNameWidth);
  in.ReadByte(m_btKind);
  in.ReadByte(m_btAttr1);
  in.ReadByte(m_btAttr2);
  in.ReadWord(m_wIconId);
  in.ReadWord(m_wCountMode);
  for (std::int32_t& value : m_anValue) {
    in.ReadInt(value);
  }
}
