#pragma once

#include <cstdint>

#include "ClientCore/net/PacketFactory.h"
#include "ClientCore/protocol/ServerMessage.h"
#include "GAME/messages/ErmjGameResult.h"
#include "GAME/messages/GameResult.h"
#include "GAME/messages/VaryingPacketFactory.h"
#include "GAME/rules/EatCard.h"

// The end of a hand: the win, the hands shown and the result.
namespace Packets {

class SCCallHu;
class SCShowCards;
class SCGameOver;

class SCCallHuHandle {
 public:
  static int Execute(SCCallHu* message, Player* myself);
};
class SCShowCardsHandle {
 public:
  static int Execute(SCShowCards* message, Player* myself);
};
class SCGameOverHandle {
 public:
  static int Execute(SCGameOver* message, Player* myself);
};

// A player wins: its melds and its hand split into groups, the winning group
// last. The four-seat game sends only the counted melds and groups; the
// two-player game always sends room for 4 melds and 14 groups.
class SCCallHu : public ServerMessage<SCCallHu, SCCallHuHandle, 163, 65> {
 public:
  static constexpr unsigned kMelds = 4;
  static constexpr unsigned kGroups = 15;
  static constexpr unsigned kTwoPlayerGroups = 14;

  std::int32_t m_nChrId = 0;     // the winner
  std::int32_t m_nOutChrId = 0;  // who discarded the winning tile; 0 or a stranger: self-drawn
  std::uint8_t m_btHuFlag = 0;
  std::uint8_t m_btEatCount = 0;
  EATCARD m_aEatCards[kMelds] = {};
  std::uint8_t m_btGroupCount = 0;
  EATCARD m_aGroups[kGroups] = {};

  bool Read(SocketInputStream& in) override;

 private:
  bool readFourSeat(SocketInputStream& in);
  bool readTwoPlayer(SocketInputStream& in);
};

// A player's hand becomes known at the end of a hand.
class SCShowCards : public ServerMessage<SCShowCards, SCShowCardsHandle, 28, 33> {
 public:
  static constexpr unsigned kCards = 14;
  static constexpr unsigned kMelds = 5;

  std::int32_t m_nChrId = 0;
  std::uint8_t m_btFlag = 0;  // 0: this player won
  std::uint8_t m_btCardCount = 0;
  std::uint8_t m_abtCards[kCards] = {};
  std::uint8_t m_btEatCount = 0;
  EATCARD m_aEatCards[kMelds] = {};

  bool Read(SocketInputStream& in) override;
};

// The result of a hand, in the form of the game type it was read under.
// The class's own maximum is the four-seat form's; the factory asks maxSize().
class SCGameOver : public ServerMessage<SCGameOver, SCGameOverHandle, 29, GAMERESULT::kMaxBytes> {
 public:
  // GAMERESULT's 348 bytes, ERMJGAMERESULT's 77, or nothing for other types.
  static unsigned maxSize();

  std::uint8_t m_btGameType = 0;  // the game type the body was read under
  GAMERESULT m_result = {};
  ERMJGAMERESULT m_ermjResult = {};

  bool Read(SocketInputStream& in) override;
};

using SCCallHuFactory = PacketFactoryOf<SCCallHu>;
using SCShowCardsFactory = PacketFactoryOf<SCShowCards>;
using SCGameOverFactory = VaryingPacketFactory<SCGameOver>;

}  // namespace Packets
