#pragma once

#include <cstdint>

#include "ClientCore/net/PacketFactory.h"
#include "GAME/messages/TableMessage.h"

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
class SCOutCard : public TableMessage<SCOutCard, SCOutCardHandle> {
 public:
  static constexpr std::uint16_t kId = 20;
  static constexpr unsigned kMaxSize = 5;

  std::int32_t m_nChrId = 0;
  std::uint8_t m_btCard = 0;

  bool Read(SocketInputStream& in) override;
};

// A player drew a tile (the face-down value when it is not mine).
class SCGetCard : public TableMessage<SCGetCard, SCGetCardHandle> {
 public:
  static constexpr std::uint16_t kId = 156;
  static constexpr unsigned kMaxSize = 6;

  std::int32_t m_nChrId = 0;
  std::uint8_t m_btCard = 0;
  std::uint8_t m_btReplace = 0;  // non-zero: the draw replaces a kong

  bool Read(SocketInputStream& in) override;
};

// The claims offered to me, as claim-bar bits.
class SCQuestEat : public TableMessage<SCQuestEat, SCQuestEatHandle> {
 public:
  static constexpr std::uint16_t kId = 154;
  static constexpr unsigned kMaxSize = 1;

  std::uint8_t m_btFlag = 0;

  bool Read(SocketInputStream& in) override;
};

// The tiles I may name a chow by. How many follow the flag depends on the game
// type: its low six bits in the four-seat game, its low four in the two-player
// game; other types carry no candidates.
class SCSelectCard : public TableMessage<SCSelectCard, SCSelectCardHandle> {
 public:
  static constexpr std::uint16_t kId = 158;
  static constexpr unsigned kMaxSize = 15;
  static constexpr unsigned kCards = 17;
  static constexpr std::uint8_t kFourSeatCountMask = 63;
  static constexpr std::uint8_t kTwoPlayerCountMask = 15;

  std::uint8_t m_btFlag = 0;
  std::uint8_t m_btCount = 0;  // candidates read after the flag
  std::uint8_t m_abtCards[kCards] = {};

  bool Read(SocketInputStream& in) override;
};

// A player announces a claim: chow, pung, kong, replacement, ready or win.
class SCCallEat : public TableMessage<SCCallEat, SCCallEatHandle> {
 public:
  static constexpr std::uint16_t kId = 161;
  static constexpr unsigned kMaxSize = 5;

  std::int32_t m_nChrId = 0;
  std::uint8_t m_btAction = 0;

  bool Read(SocketInputStream& in) override;
};

// A player's meld: three tiles for a chow or pung, four for kinds 2 to 4,
// none for other kinds.
class SCEat : public TableMessage<SCEat, SCEatHandle> {
 public:
  static constexpr std::uint16_t kId = 157;
  static constexpr unsigned kMaxSize = 9;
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
