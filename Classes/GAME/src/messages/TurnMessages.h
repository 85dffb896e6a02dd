#pragma once

#include <cstdint>

#include "ClientCore/net/PacketFactory.h"
#include "ClientCore/protocol/ServerMessage.h"

// Turns of a hand: draws, discards, claim offers, claim announcements and melds.
namespace Packets {

class SCOutCard;
class SCGetCard;
class SCQuestEat;
class SCSelectCard;
class SCCallEat;
class SCEat;

class SCOutCardHandle {
 public:
  static int Execute(SCOutCard* message, Player* myself);
};
class SCGetCardHandle {
 public:
  static int Execute(SCGetCard* message, Player* myself);
};
class SCQuestEatHandle {
 public:
  static int Execute(SCQuestEat* message, Player* myself);
};
class SCSelectCardHandle {
 public:
  static int Execute(SCSelectCard* message, Player* myself);
};
class SCCallEatHandle {
 public:
  static int Execute(SCCallEat* message, Player* myself);
};
class SCEatHandle {
 public:
  static int Execute(SCEat* message, Player* myself);
};

// A player discarded a tile.
class SCOutCard : public ServerMessage<SCOutCard, SCOutCardHandle, 20, 5> {
 public:
  std::int32_t m_nChrId = 0;
  std::uint8_t m_btCard = 0;

  bool Read(SocketInputStream& in) override;
};

// A player drew a tile (the face-down value when it is not mine).
class SCGetCard : public ServerMessage<SCGetCard, SCGetCardHandle, 156, 6> {
 public:
  std::int32_t m_nChrId = 0;
  std::uint8_t m_btCard = 0;
  std::uint8_t m_btReplace = 0;  // non-zero: the draw replaces a kong

  bool Read(SocketInputStream& in) override;
};

// The claims offered to me, as claim-bar bits.
class SCQuestEat : public ServerMessage<SCQuestEat, SCQuestEatHandle, 154, 1> {
 public:
  std::uint8_t m_btFlag = 0;

  bool Read(SocketInputStream& in) override;
};

// The tiles I may name a chow by. How many follow the flag depends on the game
// type: its low six bits in the four-seat game, its low four in the two-player
// game; other types carry no candidates.
class SCSelectCard : public ServerMessage<SCSelectCard, SCSelectCardHandle, 158, 15> {
 public:
  static constexpr unsigned kCards = 17;
  static constexpr std::uint8_t kFourSeatCountMask = 63;
  static constexpr std::uint8_t kTwoPlayerCountMask = 15;

  std::uint8_t m_btFlag = 0;
  std::uint8_t m_btCount = 0;  // candidates read after the flag
  std::uint8_t m_abtCards[kCards] = {};

  bool Read(SocketInputStream& in) override;
};

// A player announces a claim: chow, pung, kong, replacement, ready or win.
class SCCallEat : public ServerMessage<SCCallEat, SCCallEatHandle, 161, 5> {
 public:
  std::int32_t m_nChrId = 0;
  std::uint8_t m_btAction = 0;

  bool Read(SocketInputStream& in) override;
};

// A player's meld: three tiles for a chow or pung, four for kinds 2 to 4,
// none for other kinds.
class SCEat : public ServerMessage<SCEat, SCEatHandle, 157, 9> {
 public:
  static constexpr unsigned kCards = 4;

  std::int32_t m_nChrId = 0;
  std::uint8_t m_btKind = 0;
  std::uint8_t m_btCount = 0;  // tiles read for the kind
  std::uint8_t m_abtCards[kCards] = {};

  bool Read(SocketInputStream& in) override;
};

using SCOutCardFactory = PacketFactoryOf<SCOutCard>;
using SCGetCardFactory = PacketFactoryOf<SCGetCard>;
using SCQuestEatFactory = PacketFactoryOf<SCQuestEat>;
using SCSelectCardFactory = PacketFactoryOf<SCSelectCard>;
using SCCallEatFactory = PacketFactoryOf<SCCallEat>;
using SCEatFactory = PacketFactoryOf<SCEat>;

}  // namespace Packets
