/*
 * Writes the one-byte bodies of the table's requests; each succeeds only when the stream reports
 * exactly one byte written.
 */
#include "GAME/messages/TableRequests.h"

#include "ClientCore/net/SocketOutputStream.h"

namespace Packets {

bool CSOutCard::Write(SocketOutputStream& out) const { return out.WriteByte(m_btCard) == 1; }

bool CSRetEat::Write(SocketOutputStream& out) const { return out.WriteByte(m_btTag) == 1; }

bool CSSelectCard::Write(SocketOutputStream& out) const { return out.WriteByte(m_btCard) == 1; }

}  // namespace Packets
