#pragma once

#include <cstdint>

#include "ClientCore/net/PacketFactory.h"

// The factory of a message whose largest body depends on the table's game type
// or on the server logged in to: the class gives `static unsigned maxSize()`,
// asked afresh for every frame.
template <class Message>
class VaryingPacketFactory : public PacketFactory {
 public:
  Packet* CreatePacket() override { return new Message(); }
  std::uint16_t GetPacketID() const override { return Message::kId; }
  unsigned GetPacketMaxSize() const override { return Message::maxSize(); }
};
