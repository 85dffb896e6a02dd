#pragma once

#include <cstdint>

#include "ClientCore/net/PacketFactory.h"
#include "GAME/messages/TableMessage.h"

// The start of a hand: its banker, the dice, the deal and a pause.
namespace Packets {

class SCStartGame;
class SCCallPoint;
class SCWait;
class SCDeal;
class SCStartCards;

class SCStartGameHandle {
 public:
  static int Execute(SCStartGame* message, Player* myself);
};
class SCCallPointHandle {
 public:
  static int Execute(SCCallPoint* message, Player* myself);
};
class SCWaitHandle {
 public:
  static int Execute(SCWait* message, Player* myself);
};
class SCDealHandle {
 public:
  static int Execute(SCDeal* message, Player* myself);
};
class SCStartCardsHandle {
 public:
  static int Execute(SCStartCards* message, Player* myself);
};

// A hand starts; the banker is named.
class SCStartGame : public TableMessage<SCStartGame, SCStartGameHandle> {
 public:
  static constexpr std::uint16_t kId = 18;
  static constexpr unsigned kMaxSize = 4;

  std::int32_t m_nBankerChrId = 0;

  bool Read(SocketInputStream& in) override;
};

// A player threw the dice.
class SCCallPoint : public TableMessage<SCCallPoint, SCCallPointHandle> {
 public:
  static constexpr std::uint16_t kId = 151;
  static constexpr unsigned kMaxSize = 5;

  std::int32_t m_nChrId = 0;
  std::uint8_t m_btDice = 0;  // first die << 4 | second die, as sent

  bool Read(SocketInputStream& in) override;
};

// The table holds later table messages for that many seconds.
class SCWait : public TableMessage<SCWait, SCWaitHandle> {
 public:
  static constexpr std::uint16_t kId = 152;
  static constexpr unsigned kMaxSize = 1;

  std::uint8_t m_btSeconds = 0;

  bool Read(SocketInputStream& in) override;
};

// My dealt hand.
class SCDeal : public TableMessage<SCDeal, SCDealHandle> {
 public:
  static constexpr std::uint16_t kId = 153;
  static constexpr unsigned kMaxSize = 15;
  static constexpr unsigned kCards = 17;

  std::uint8_t m_btCount = 0;
  std::uint8_t m_abtCards[kCards] = {};

  bool Read(SocketInputStream& in) override;
};

// A player's start hand (the client shows nothing of it).
class SCStartCards : public TableMessage<SCStartCards, SCStartCardsHandle> {
 public:
  static constexpr std::uint16_t kId = 169;
  static constexpr unsigned kMaxSize = 19;
  static constexpr unsigned kCards = 15;

  std::int32_t m_nChrId = 0;
  std::uint8_t m_btCount = 0;
  std::uint8_t m_abtCards[kCards] = {};

  bool Read(SocketInputStream& in) override;
};

using SCStartGameFactory = PacketFactoryOf<SCStartGame>;
using SCCallPointFactory = PacketFactoryOf<SCCallPoint>;
using SCWaitFactory = PacketFactoryOf<SCWait>;
using SCDealFactory = PacketFactoryOf<SCDeal>;
using SCStartCardsFactory = PacketFactoryOf<SCStartCards>;

}  // namespace Packets
