/*
 * Decodes a room's opening and closing time, two 4-byte integers with the opening first.
 */
#include "ClientCore/protocol/ROOMTIME.h"

#include "ClientCore/net/SocketInputStream.h"

void ROOMTIME::Read(SocketInputStream& in) {
  in.ReadInt(m_nOpen);
  in.ReadInt(m_nClose);
}
