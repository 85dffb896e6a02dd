#pragma once

#include <cstdint>

#include "GAME/messages/TableMessage.h"

// The requests of the table in both game types.
namespace Packets {

// The tile I discard.
class CSOutCard : public TableRequest<CSOutCard> {
 public:
  static constexpr std::uint16_t kId = 19;
  static constexpr unsigned kSize = 1;

  std::uint8_t m_btCard = 0;

  bool Write(SocketOutputStream& out) const override;
};

// Throw the dice; the body is empty.
class CSCallPoint : public TableRequest<CSCallPoint> {
 public:
  static constexpr std::uint16_t kId = 150;
  static constexpr unsigned kSize = 0;

  bool Write(SocketOutputStream& out) const override;
};

// The claim I chose: the claim-bar button's tag, 0 to pass.
class CSRetEat : public TableRequest<CSRetEat> {
 public:
  static constexpr std::uint16_t kId = 155;
  static constexpr unsigned kSize = 1;

  std::uint8_t m_btTag = 0;

  bool Write(SocketOutputStream& out) const override;
};

// The tile that names the chow I chose.
class CSSelectCard : public TableRequest<CSSelectCard> {
 public:
  static constexpr std::uint16_t kId = 159;
  static constexpr unsigned kSize = 1;

  std::uint8_t m_btCard = 0;

  bool Write(SocketOutputStream& out) const override;
};

}  // namespace Packets
