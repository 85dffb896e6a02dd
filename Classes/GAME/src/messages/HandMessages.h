#pragma once

#include <cstdint>

#include "ClientCore/net/PacketFactory.h"
#include "ClientCore/protocol/ServerMessage.h"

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
class SCStartGame : public ServerMessage<SCStartGame, SCStartGameHandle, 18, 4> {
 public:
  std::int32_t m_nBankerChrId = 0;

  bool Read(SocketInputStream& in) override;
};

// A player threw the dice.
class SCCallPoint : public ServerMessage<SCCallPoint, SCCallPointHandle, 151, 5> {
 public:
  std::int32_t m_nChrId = 0;
  std::uint8_t m_btDice = 0;  // first die << 4 | second die, as sent

  bool Read(SocketInputStream& in) override;
};

// The table holds later table messages for that many seconds.
class SCWait : public ServerMessage<SCWait, SCWaitHandle, 152, 1> {
 public:
  std::uint8_t m_btSeconds = 0;

  bool Read(SocketInputStream& in) override;
};

// My dealt hand.
class SCDeal : public ServerMessage<SCDeal, SCDealHandle, 153, 15> {
 public:
  static constexpr unsigned kCards = 17;

  std::uint8_t m_btCount = 0;
  std::uint8_t m_abtCards[kCards] = {};

  bool Read(SocketInputStream& in) override;
};

// A player's start hand (the client shows nothing of it).
class SCStartCards : public ServerMessage<SCStartCards, SCStartCardsHandle, 169, 19> {
 public:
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
