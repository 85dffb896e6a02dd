#pragma once

#include <cstdint>

#include "ClientCore/net/Packet.h"

namespace Packets {

// Base of every client request. A request is built on the sender's stack,
// filled and sent at once; the derived class gives its fields, Write and
// GetPacketSize, which always agree on the body length.
//
// A request is never received unless its id is registered (a few are, and
// override Read); otherwise Read refuses, and Execute does nothing.
template <std::uint16_t Id>
class ClientRequest : public Packet {
 public:
  static constexpr std::uint16_t kId = Id;

  bool Read(SocketInputStream&) override { return false; }
  int Execute(Player*) override { return EXECUTE_DONE; }
  std::uint16_t GetPacketID() const override { return kId; }
};

// A request whose body is empty.
template <std::uint16_t Id>
class EmptyRequest : public ClientRequest<Id> {
 public:
  bool Read(SocketInputStream&) override { return true; }
  bool Write(SocketOutputStream&) const override { return true; }
  unsigned GetPacketSize() const override { return 0; }
};

}  // namespace Packets
