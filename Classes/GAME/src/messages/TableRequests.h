#pragma once

#include <cstdint>

#include "ClientCore/protocol/ClientRequest.h"

// The requests of the table in both game types.
namespace Packets {

// The tile I discard.
class CSOutCard : public ClientRequest<19> {
 public:
  static constexpr unsigned kSize = 1;

  unsigned GetPacketSize() const override { return kSize; }

  std::uint8_t m_btCard = 0;

  bool Write(SocketOutputStream& out) const override;
};

// Throw the dice; the body is empty.
class CSCallPoint : public EmptyRequest<150> {};

// The claim I chose: the claim-bar button's tag, 0 to pass.
class CSRetEat : public ClientRequest<155> {
 public:
  static constexpr unsigned kSize = 1;

  unsigned GetPacketSize() const override { return kSize; }

  std::uint8_t m_btTag = 0;

  bool Write(SocketOutputStream& out) const override;
};

// The tile that names the chow I chose.
class CSSelectCard : public ClientRequest<159> {
 public:
  static constexpr unsigned kSize = 1;

  unsigned GetPacketSize() const override { return kSize; }

  std::uint8_t m_btCard = 0;

  bool Write(SocketOutputStream& out) const override;
};

}  // namespace Packets
