#pragma once

#include <cstdint>

#include "ClientCore/net/PacketFactory.h"
#include "ClientCore/protocol/ClientRequest.h"
#include "ClientCore/protocol/ServerMessage.h"

// Messages of the four-seat game only: start hands, birds, the last-tile
// offer, piao stakes, the two-group chow choice and the bonus pool. Ids 164
// and 168 name other messages in the two-player game.
namespace Packets {

class SCStartHu;
class SCBirdCard;
class SCQuestHaidi;
class SCPiao;
class SCCanPiao;
class SCSelectCardNew;
class SCJSWinning;
class SCJCData;

class SCStartHuHandle {
 public:
  static int Execute(SCStartHu* message, Player* myself);
};
class SCBirdCardHandle {
 public:
  static int Execute(SCBirdCard* message, Player* myself);
};
class SCQuestHaidiHandle {
 public:
  static int Execute(SCQuestHaidi* message, Player* myself);
};
class SCPiaoHandle {
 public:
  static int Execute(SCPiao* message, Player* myself);
};
class SCCanPiaoHandle {
 public:
  static int Execute(SCCanPiao* message, Player* myself);
};
class SCSelectCardNewHandle {
 public:
  static int Execute(SCSelectCardNew* message, Player* myself);
};
class SCJSWinningHandle {
 public:
  static int Execute(SCJSWinning* message, Player* myself);
};
class SCJCDataHandle {
 public:
  static int Execute(SCJCData* message, Player* myself);
};

// A player shows a start hand of some kind.
class SCStartHu : public ServerMessage<SCStartHu, SCStartHuHandle, 160, 20> {
 public:
  static constexpr unsigned kCards = 14;

  std::int32_t m_nChrId = 0;
  std::uint8_t m_btKind = 0;
  std::uint8_t m_btCount = 0;
  std::uint8_t m_abtCards[kCards] = {};

  bool Read(SocketInputStream& in) override;
};

// A bird flies to a seat.
class SCBirdCard : public ServerMessage<SCBirdCard, SCBirdCardHandle, 162, 6> {
 public:
  std::uint8_t m_btCard = 0;
  std::int32_t m_nChrId = 0;
  std::uint8_t m_btHit = 0;  // non-zero: the bird hits

  bool Read(SocketInputStream& in) override;
};

// I am offered the last tile of the wall; the body is empty.
class SCQuestHaidi : public ServerMessage<SCQuestHaidi, SCQuestHaidiHandle, 164, 0> {
 public:
  bool Read(SocketInputStream& in) override;
};

// A player's piao stake.
class SCPiao : public ServerMessage<SCPiao, SCPiaoHandle, 167, 5> {
 public:
  std::int32_t m_nChrId = 0;
  std::uint8_t m_btPiao = 0;

  bool Read(SocketInputStream& in) override;
};

// Flag 0: one byte, the table's piao switch; otherwise 16 bytes of piao
// options.
class SCCanPiao : public ServerMessage<SCCanPiao, SCCanPiaoHandle, 168, 18> {
 public:
  static constexpr unsigned kOptions = 16;

  std::uint8_t m_btFlag = 0;
  std::uint8_t m_btPiaoOn = 0;
  std::uint8_t m_abtPiao[kOptions] = {};

  bool Read(SocketInputStream& in) override;
};

// A chow choice over up to two groups. The first flag's low five bits count
// the tiles that follow it and its high three bits are the claim kind; when it
// is below 32 a second flag follows, whose high three bits count its tiles.
class SCSelectCardNew : public ServerMessage<SCSelectCardNew, SCSelectCardNewHandle, 170, 10> {
 public:
  static constexpr unsigned kCards = 4;
  static constexpr std::uint8_t kFirstCountMask = 0x1F;
  static constexpr std::uint8_t kSecondGroupBelow = 32;
  static constexpr unsigned kSecondCountShift = 5;

  std::uint8_t m_btFlag1 = 0;
  std::uint8_t m_btCount1 = 0;
  std::uint8_t m_abtCards1[kCards] = {};
  std::uint8_t m_btFlag2 = 0;
  std::uint8_t m_btCount2 = 0;
  std::uint8_t m_abtCards2[kCards] = {};

  bool Read(SocketInputStream& in) override;
};

// An amount won from the bonus pool (0 or less: nothing happens).
class SCJSWinning : public ServerMessage<SCJSWinning, SCJSWinningHandle, 388, 5> {
 public:
  std::int32_t m_nAmount = 0;
  std::uint8_t m_btKind = 0;

  bool Read(SocketInputStream& in) override;
};

// The bonus pool's amount; never held back by a block.
class SCJCData : public ServerMessage<SCJCData, SCJCDataHandle, 389, 4> {
 public:
  std::int32_t m_nAmount = 0;

  bool Read(SocketInputStream& in) override;
};

// Requests of the four-seat game.

// My answer to the last-tile offer: 1 takes it, 0 refuses.
class CSRetHaidi : public ClientRequest<165> {
 public:
  static constexpr unsigned kSize = 1;

  unsigned GetPacketSize() const override { return kSize; }

  std::uint8_t m_btTake = 0;

  bool Write(SocketOutputStream& out) const override;
};

// My piao stake: the pressed stake button's tag, 0 when the choice timed out.
class CSPiao : public ClientRequest<166> {
 public:
  static constexpr unsigned kSize = 1;

  unsigned GetPacketSize() const override { return kSize; }

  std::uint8_t m_btPiao = 0;

  bool Write(SocketOutputStream& out) const override;
};

using SCStartHuFactory = PacketFactoryOf<SCStartHu>;
using SCBirdCardFactory = PacketFactoryOf<SCBirdCard>;
using SCQuestHaidiFactory = PacketFactoryOf<SCQuestHaidi>;
using SCPiaoFactory = PacketFactoryOf<SCPiao>;
using SCCanPiaoFactory = PacketFactoryOf<SCCanPiao>;
using SCSelectCardNewFactory = PacketFactoryOf<SCSelectCardNew>;
using SCJSWinningFactory = PacketFactoryOf<SCJSWinning>;
using SCJCDataFactory = PacketFactoryOf<SCJCData>;

}  // namespace Packets
