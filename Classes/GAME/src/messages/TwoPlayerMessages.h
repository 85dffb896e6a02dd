#pragma once

#include <cstdint>

#include "ClientCore/net/PacketFactory.h"
#include "ClientCore/protocol/ClientRequest.h"
#include "ClientCore/protocol/ServerMessage.h"

// A player may win now: what a win and a doubling would be worth. The body
// of the doubling offer, and what the table's doubling hint shows.
struct ERMJNOTICESLT {
  enum CanDouble : std::uint8_t {
    kMayDouble = 1,
    kLimitReached = 2,
    kOpponentCannotWin = 3,
    kWinExceedsGold = 4,
    kOpponentClearedOut = 5,
  };

  std::int32_t m_nTatalTimes = 0;  // total fan
  std::int32_t m_nWinScore = 0;    // what the asked player would win
  std::int32_t m_nLostScore = 0;   // what the other would lose
  std::int32_t m_nWaterScore = 0;  // service share
  std::int32_t m_nSltChrId = 0;    // the player asked
  std::uint8_t m_bCanDouble = 0;

  bool read(SocketInputStream& in);
};

// Messages of the two-player game only: the doubling exchange. Ids 164 and
// 168 name other messages in the four-seat game. The bodies are packed
// little-endian records.
namespace Packets {

class SCTaskDouble;
class SCNoticeSlt;
class SCSltSolve;
class SCQueDouble;

class SCTaskDoubleHandle {
 public:
  static int Execute(SCTaskDouble* message, Player* myself);
};
class SCNoticeSltHandle {
 public:
  static int Execute(SCNoticeSlt* message, Player* myself);
};
class SCSltSolveHandle {
 public:
  static int Execute(SCSltSolve* message, Player* myself);
};
class SCQueDoubleHandle {
 public:
  static int Execute(SCQueDouble* message, Player* myself);
};

// Three bytes the client keeps but does not use.
class SCTaskDouble : public ServerMessage<SCTaskDouble, SCTaskDoubleHandle, 164, 3> {
 public:
  std::uint8_t m_abtData[kMaxSize] = {};

  bool Read(SocketInputStream& in) override;
};

// The doubling offer: its body is the record above.
class SCNoticeSlt : public ServerMessage<SCNoticeSlt, SCNoticeSltHandle, 165, 21> {
 public:
  ERMJNOTICESLT m_notice;

  bool Read(SocketInputStream& in) override;
};

// A player decided: passed on the win (0) or doubled (1).
class SCSltSolve : public ServerMessage<SCSltSolve, SCSltSolveHandle, 166, 7> {
 public:
  std::uint8_t m_btSltTag = 0;
  std::int16_t m_nTotalTimes = 0;  // total fan after the decision
  std::int32_t m_nSltChrId = 0;

  bool Read(SocketInputStream& in) override;
};

// The asked player's action and the responder's.
class SCQueDouble : public ServerMessage<SCQueDouble, SCQueDoubleHandle, 168, 10> {
 public:
  std::int32_t m_nSltChrId = 0;
  std::uint8_t m_btSltActFlag = 0;
  std::int32_t m_nResChrId = 0;
  std::uint8_t m_btResActFlag = 0;

  bool Read(SocketInputStream& in) override;
};

// The doubling request of the two-player game; this client never sends it.
class CSActDouble : public ClientRequest<167> {
 public:
  static constexpr unsigned kSize = 10;

  unsigned GetPacketSize() const override { return kSize; }

  std::uint8_t m_abtData[kSize] = {};

  bool Write(SocketOutputStream& out) const override;
};

using SCTaskDoubleFactory = PacketFactoryOf<SCTaskDouble>;
using SCNoticeSltFactory = PacketFactoryOf<SCNoticeSlt>;
using SCSltSolveFactory = PacketFactoryOf<SCSltSolve>;
using SCQueDoubleFactory = PacketFactoryOf<SCQueDouble>;

}  // namespace Packets
