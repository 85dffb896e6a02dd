#pragma once

#include <cstdint>

#include "ClientCore/net/Packet.h"

namespace Packets {

// Base of a server message of the table: its id comes from the class, and its
// Execute hands the message to the handler declared beside it. The table never
// sends these, so there is no writing side.
template <class Self, class Handle>
class TableMessage : public Packet {
 public:
  std::uint16_t GetPacketID() const override { return Self::kId; }
  int Execute(Player* myself) override { return Handle::Execute(static_cast<Self*>(this), myself); }
  bool Write(SocketOutputStream&) const override { return false; }
  unsigned GetPacketSize() const override { return 0; }
};

// Base of a request of the table: built on the sender's stack and written at
// once. Requests have no factory, so they are never read or run.
template <class Self>
class TableRequest : public Packet {
 public:
  std::uint16_t GetPacketID() const override { return Self::kId; }
  unsigned GetPacketSize() const override { return Self::kSize; }
  bool Read(SocketInputStream&) override { return false; }
  int Execute(Player*) override { return EXECUTE_DONE; }
};

}  // namespace Packets
