#pragma once

#include <cstdint>

#include "ClientCore/net/Packet.h"

// Makes empty messages of one receivable id.
class PacketFactory {
 public:
  virtual ~PacketFactory() = default;
  virtual Packet* CreatePacket() = 0;
  virtual std::uint16_t GetPacketID() const = 0;
  virtual unsigned GetPacketMaxSize() const = 0;
};

// Every factory comes from this template; the message class names its own id
// and maximum:  namespace Packets { using SCLoginFactory = PacketFactoryOf<SCLogin>; }
template <class Message>
class PacketFactoryOf : public PacketFactory {
 public:
  // A new message with every field zero or empty, holding one reference that
  // passes to the caller.
  Packet* CreatePacket() override { return new Message(); }
  std::uint16_t GetPacketID() const override { return Message::kId; }
  unsigned GetPacketMaxSize() const override { return Message::kMaxSize; }
};
