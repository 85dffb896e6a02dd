/*
 * Decodes one room of the lobby's list in wire order. The reserve fields are read as well, since
 * the fields after them would otherwise be taken from the wrong bytes. With both texts empty the
 * record is 30 bytes, the figure in kMinWireSize, which must follow a change here.
 */
#include "ClientCore/protocol/ROOMINFO.h"

#include "ClientCore/net/SocketInputStream.h"

void ROOMINFO::Read(SocketInputStream& in) {
  in.ReadSmallInt(m_nRoomId);
  in.ReadByte(m_btReserve);
  in.ReadByte(m_btFlagPicture);
  in.ReadStr(m_sName);
  in.ReadInt(m_nRate);
  in.ReadInt(m_nReserve1);
  in.ReadInt(m_nReserve2);
  in.ReadByte(m_btHot);
  in.ReadByte(m_btReserve2);
  in.ReadInt(m_nMinGold);
  in.ReadInt(m_nMaxGold);
  in.ReadSmallInt(m_nReserve3);
  in.ReadStr(m_sReserve);
}
