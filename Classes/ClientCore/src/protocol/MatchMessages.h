#pragma once

// Match messages: the lobby's match list, sign-up per round, the match room's
// information, ranking and points, prizes, the award certificate and the
// offer to buy a second life.

#include <cstdint>
#include <string>
#include <vector>

#include "ClientCore/protocol/ClientRequest.h"
#include "ClientCore/protocol/MATCHPLAYERORD.h"
#include "ClientCore/protocol/MATCHROOMINFO.h"
#include "ClientCore/protocol/ServerMessage.h"
#include "ClientCore/protocol/TITLEMATCHINFO.h"

namespace Packets {

class SCMatchInfo;
class SCMatchPlayerList;
class SCDiploma;
class SCTitleMatchList;
class SCUpdateMatchInfo;
class SCMatchRuleInfo;
class SCMatchTableInfo;
class SCMatchPoint;
class SCMatchRoomList;
class SCReliveMsg;
class SCRelive;
class SCMatchPrize;

struct SCMatchInfoHandle {
  static int Execute(SCMatchInfo* message, Player* myself);
};
struct SCMatchPlayerListHandle {
  static int Execute(SCMatchPlayerList* message, Player* myself);
};
struct SCDiplomaHandle {
  static int Execute(SCDiploma* message, Player* myself);
};
struct SCTitleMatchListHandle {
  static int Execute(SCTitleMatchList* message, Player* myself);
};
struct SCUpdateMatchInfoHandle {
  static int Execute(SCUpdateMatchInfo* message, Player* myself);
};
struct SCMatchRuleInfoHandle {
  static int Execute(SCMatchRuleInfo* message, Player* myself);
};
struct SCMatchTableInfoHandle {
  static int Execute(SCMatchTableInfo* message, Player* myself);
};
struct SCMatchPointHandle {
  static int Execute(SCMatchPoint* message, Player* myself);
};
struct SCMatchRoomListHandle {
  static int Execute(SCMatchRoomList* message, Player* myself);
};
struct SCReliveMsgHandle {
  static int Execute(SCReliveMsg* message, Player* myself);
};
struct SCReliveHandle {
  static int Execute(SCRelive* message, Player* myself);
};
struct SCMatchPrizeHandle {
  static int Execute(SCMatchPrize* message, Player* myself);
};

// The match of the room I am in.
class SCMatchInfo : public ServerMessage<SCMatchInfo, SCMatchInfoHandle, 190, 50> {
 public:
  static constexpr std::uint16_t kMatchRoomFrom = 100;
  enum : std::uint8_t {
    kFlagShowPoints = 0x04,  // show match points instead of currency 0
    kFlagNotKept = 0x08,     // cleared when the room keeps the flags
  };
  enum : int {
    kStateSignUp = 1,
    kStateRunning = 2,
    kStateEnded = 3,
  };

  bool Read(SocketInputStream& in) override;

  std::uint16_t m_wMatchID = 0;  // 0 no match, 100 and above a match room
  char m_sName[68] = {};
  int m_matchState = 0;
  std::int16_t m_nNeeded = 0;
  std::int16_t m_nValue2 = 0;
  std::uint8_t m_btValue3 = 0;
  std::int32_t m_nTime = 0;  // running: seconds run; sign-up: seconds to the start
  std::int32_t m_nRate = 0;
  std::uint8_t m_btFlags = 0;
};

// The ranking: the whole list, one changed player, or one removal.
class SCMatchPlayerList : public ServerMessage<SCMatchPlayerList, SCMatchPlayerListHandle, 191, 194008> {
 public:
  bool Read(SocketInputStream& in) override;

  std::uint16_t m_wMyRank = 0;
  std::uint16_t m_wEntrants = 0;
  std::uint16_t m_wReserve = 0;
  std::vector<MATCHPLAYERORD> m_Players;
};

// The award certificate at the end of a match.
class SCDiploma : public ServerMessage<SCDiploma, SCDiplomaHandle, 192, 2001> {
 public:
  bool Read(SocketInputStream& in) override;

  int m_nShow = 0;  // 0: no certificate
  std::string m_sText;
};

class SCTitleMatchList : public ServerMessage<SCTitleMatchList, SCTitleMatchListHandle, 194, 64002> {
 public:
  bool Read(SocketInputStream& in) override;

  std::vector<TITLEMATCHINFO> m_Matches;
};

class SCUpdateMatchInfo : public ServerMessage<SCUpdateMatchInfo, SCUpdateMatchInfoHandle, 196, 320> {
 public:
  bool Read(SocketInputStream& in) override;

  TITLEMATCHINFO m_Match = {};
};

class SCMatchRuleInfo : public ServerMessage<SCMatchRuleInfo, SCMatchRuleInfoHandle, 197, 53> {
 public:
  bool Read(SocketInputStream& in) override;

  std::uint8_t m_btRule = 0;
  char m_sRuleName[33] = {};
  char m_sRuleText[66] = {};
  std::int16_t m_nRuleFlags = 0;
};

class SCMatchTableInfo : public ServerMessage<SCMatchTableInfo, SCMatchTableInfoHandle, 198, 46> {
 public:
  bool Read(SocketInputStream& in) override;

  std::int32_t m_nRate = 0;
  std::uint8_t m_btTable = 0;
  char m_sText[83] = {};
};

class SCMatchPoint : public ServerMessage<SCMatchPoint, SCMatchPointHandle, 199, 25> {
 public:
  bool Read(SocketInputStream& in) override;

  char m_sNickName[42] = {};
  std::int32_t m_nPoints = 0;
};

// The rounds of a match.
class SCMatchRoomList : public ServerMessage<SCMatchRoomList, SCMatchRoomListHandle, 201, 1804> {
 public:
  bool Read(SocketInputStream& in) override;

  std::uint16_t m_wMatchID = 0;
  std::vector<MATCHROOMINFO> m_Rounds;
};

// The offer to buy a second life.
class SCReliveMsg : public ServerMessage<SCReliveMsg, SCReliveMsgHandle, 268, 107> {
 public:
  static constexpr int kFeeOptions = 5;

  bool Read(SocketInputStream& in) override;

  std::uint8_t m_btCount = 0;     // shown in the offer
  std::uint8_t m_btFeeCount = 0;  // options kept, at most kFeeOptions
  std::int32_t m_anFee[kFeeOptions] = {};
  char m_asFeeName[kFeeOptions][40] = {};
  std::uint8_t m_btSeconds = 0;  // how long the offer stays open
};

class SCRelive : public ServerMessage<SCRelive, SCReliveHandle, 270, 1> {
 public:
  enum : std::uint8_t {
    kResultOk = 0,
    kResultFeeTooLow = 1,
    kResultTimeOver = 2,
    kResultNoneLeft = 3,
    kResultNotAllowed = 4,
    kResultWrongFee = 5,  // other values: eliminated
  };

  bool Read(SocketInputStream& in) override;

  std::uint8_t m_btResult = 0;
};

// The prize lines of a match, one tier a line.
class SCMatchPrize : public ServerMessage<SCMatchPrize, SCMatchPrizeHandle, 311, 4003> {
 public:
  bool Read(SocketInputStream& in) override;

  std::uint16_t m_wMatchID = 0;
  std::vector<std::string> m_Lines;  // empty lines are not kept
};

// Signs up for a match: for the round given (kind 2), or paying with fee
// option j (kind j * 4).
class CSEnterforMatch : public ClientRequest<195> {
 public:
  static constexpr std::uint8_t kKindRound = 2;
  static constexpr std::uint8_t kKindMask = 3;

  static std::uint8_t feeOptionKind(int option) { return static_cast<std::uint8_t>(option * 4); }

  bool Write(SocketOutputStream& out) const override;
  unsigned GetPacketSize() const override;

  std::uint8_t m_btKind = 0;
  std::uint16_t m_wMatchID = 0;
  std::uint16_t m_wRoundID = 0;  // sent only for the round kind

 private:
  bool hasRound() const { return (m_btKind & kKindMask) == kKindRound; }
};

class CSMatchRoomList : public ClientRequest<200> {
 public:
  bool Write(SocketOutputStream& out) const override;
  unsigned GetPacketSize() const override { return 2; }

  std::uint16_t m_wMatchID = 0;
};

class CSRelive : public ClientRequest<269> {
 public:
  static constexpr std::uint8_t kRefuse = 0;

  bool Write(SocketOutputStream& out) const override;
  unsigned GetPacketSize() const override { return 1; }

  std::uint8_t m_btChoice = kRefuse;  // otherwise the fee option chosen, from 1
};

class CSMatchPrize : public ClientRequest<310> {
 public:
  bool Write(SocketOutputStream& out) const override;
  unsigned GetPacketSize() const override { return 2; }

  std::uint16_t m_wMatchID = 0;
};

using SCMatchInfoFactory = PacketFactoryOf<SCMatchInfo>;
using SCMatchPlayerListFactory = PacketFactoryOf<SCMatchPlayerList>;
using SCDiplomaFactory = PacketFactoryOf<SCDiploma>;
using SCTitleMatchListFactory = PacketFactoryOf<SCTitleMatchList>;
using SCUpdateMatchInfoFactory = PacketFactoryOf<SCUpdateMatchInfo>;
using SCMatchRuleInfoFactory = PacketFactoryOf<SCMatchRuleInfo>;
using SCMatchTableInfoFactory = PacketFactoryOf<SCMatchTableInfo>;
using SCMatchPointFactory = PacketFactoryOf<SCMatchPoint>;
using SCMatchRoomListFactory = PacketFactoryOf<SCMatchRoomList>;
using SCReliveMsgFactory = PacketFactoryOf<SCReliveMsg>;
using SCReliveFactory = PacketFactoryOf<SCRelive>;
using SCMatchPrizeFactory = PacketFactoryOf<SCMatchPrize>;

}  // namespace Packets
