#pragma once

#include <cstdint>

#include "ClientCore/net/Packet.h"
#include "ClientCore/net/PacketFactory.h"

namespace Packets {

// Base of every message the server sends. The derived class gives its fields
// and its Read; Execute hands the message to the handler class that the
// subsystem acting on it defines:
//
//   class SCQueueLen;
//   struct SCQueueLenHandle { static int Execute(SCQueueLen* message, Player* myself); };
//   class SCQueueLen : public ServerMessage<SCQueueLen, SCQueueLenHandle, 25, 4> { ... };
//
// Only the receiving half is part of the client: Write sends nothing and the
// size is 0, so that a server message handed to the sender by mistake still
// frames consistently.
template <class Message, class Handler, std::uint16_t Id, unsigned MaxSize>
class ServerMessage : public Packet {
 public:
  static constexpr std::uint16_t kId = Id;
  static constexpr unsigned kMaxSize = MaxSize;

  bool Write(SocketOutputStream&) const override { return true; }
  int Execute(Player* myself) override { return Handler::Execute(static_cast<Message*>(this), myself); }
  std::uint16_t GetPacketID() const override { return kId; }
  unsigned GetPacketSize() const override { return 0; }
};

}  // namespace Packets
