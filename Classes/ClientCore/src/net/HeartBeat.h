#pragma once

#include "ClientCore/net/Packet.h"
#include "ClientCore/net/PacketFactory.h"

namespace Packets {

// Keeps the connection alive: sent every 30 s with an empty body; the
// server answers with the same id.
class HeartBeat : public Packet {
 public:
  static constexpr std::uint16_t kId = 46;
  static constexpr unsigned kMaxSize = 0;

  bool Read(SocketInputStream&) override { return true; }
  bool Write(SocketOutputStream&) const override { return true; }
  int Execute(Player* myself) override;
  std::uint16_t GetPacketID() const override { return kId; }
  unsigned GetPacketSize() const override { return 0; }
};

using HeartBeatFactory = PacketFactoryOf<HeartBeat>;

// Grades the reply's delay and has the settings count the connection's
// bytes; defined where the settings live.
class HeartBeatHandle {
 public:
  static int Execute(HeartBeat* message, Player* myself);
};

inline int HeartBeat::Execute(Player* myself) { return HeartBeatHandle::Execute(this, myself); }

}  // namespace Packets
