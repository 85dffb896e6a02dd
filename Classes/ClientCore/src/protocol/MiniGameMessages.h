#pragma once

// Slot game and blackjack messages: set-up, bets, draws and results of the
// two casino games the server runs.

#include <cstdint>

#include "ClientCore/protocol/ClientRequest.h"
#include "ClientCore/protocol/ServerMessage.h"

namespace Packets {

class SCTigerCall;
class SCTigerInitCall;
class SCBlackJackFirstCard;
class SCBlackJackNaPai;
class SCBlackJackJQNaPai;
class SCBlackJackGameOver;

struct SCTigerCallHandle {
  static int Execute(SCTigerCall* message, Player* myself);
};
struct SCTigerInitCallHandle {
  static int Execute(SCTigerInitCall* message, Player* myself);
};
struct SCBlackJackFirstCardHandle {
  static int Execute(SCBlackJackFirstCard* message, Player* myself);
};
struct SCBlackJackNaPaiHandle {
  static int Execute(SCBlackJackNaPai* message, Player* myself);
};
struct SCBlackJackJQNaPaiHandle {
  static int Execute(SCBlackJackJQNaPai* message, Player* myself);
};
struct SCBlackJackGameOverHandle {
  static int Execute(SCBlackJackGameOver* message, Player* myself);
};

// A spin's result, or the jackpot alone for a query.
class SCTigerCall : public ServerMessage<SCTigerCall, SCTigerCallHandle, 318, 20> {
 public:
  enum : std::int32_t {
    kResultSpin = 0,
    kResultClosed = -3,  // other negative values refuse the spin
  };

  bool Read(SocketInputStream& in) override;

  std::int32_t m_nResult = 0;
  std::int32_t m_nHandType = 0;  // 0 to 9
  std::int32_t m_nPrize1 = 0;
  std::int32_t m_nPrize2 = 0;
  std::int32_t m_nJackPot = 0;
};

// The slot game's set-up.
class SCTigerInitCall : public ServerMessage<SCTigerInitCall, SCTigerInitCallHandle, 320, 952> {
 public:
  static constexpr int kHandTypes = 10;

  bool Read(SocketInputStream& in) override;

  std::int32_t m_nMaxBet = 0;
  std::int32_t m_nMinBet = 0;
  std::int32_t m_nJackPotLevel = 0;
  double m_adFactor[kHandTypes] = {};     // prize factor per hand type
  double m_adThreshold[kHandTypes] = {};  // bet thresholds, in units of 10000
  double m_adShare[kHandTypes] = {};      // jackpot shares
  char m_asPrizeLine[kHandTypes][70] = {};
};

// Starts a hand with a bet. Registered as receivable: such a body is read
// and nothing is done with it.
class CSBlackJackFirstCard : public ClientRequest<323> {
 public:
  static constexpr unsigned kMaxSize = 4;

  bool Read(SocketInputStream& in) override;
  bool Write(SocketOutputStream& out) const override;
  unsigned GetPacketSize() const override { return 4; }

  std::int32_t m_nBet = 0;
};

// The first four cards.
class SCBlackJackFirstCard : public ServerMessage<SCBlackJackFirstCard, SCBlackJackFirstCardHandle, 324, 11> {
 public:
  enum : std::uint8_t {
    kResultDealt = 0,
    kResultClosedNow = 1,
    kResultBetTooHigh = 2,
    kResultTooLittleLeft = 3,
    kResultBelowAmount = 4,  // the currency left would be below m_nAmount
  };
  enum : int {
    kDealerFirst = 0,
    kDealerSecond = 1,
    kMyFirst = 2,
    kMySecond = 3,
  };

  bool Read(SocketInputStream& in) override;

  std::uint8_t m_abCards[4] = {};   // playing-card bytes
  std::uint8_t m_abValues[2] = {};  // hand values: the dealer's, then mine
  std::uint8_t m_btResult = 0;
  std::int32_t m_nAmount = 0;
};

// Draws a card. Registered as receivable, read as empty.
class CSBlackJackNaPai : public EmptyRequest<325> {
 public:
  static constexpr unsigned kMaxSize = 0;
};

class SCBlackJackNaPai : public ServerMessage<SCBlackJackNaPai, SCBlackJackNaPaiHandle, 326, 3> {
 public:
  bool Read(SocketInputStream& in) override;

  std::uint8_t m_btCard = 0;   // drawn for me
  std::uint8_t m_btValue = 0;  // my hand value
  std::uint8_t m_btReserve = 0;
};

// Stands; the dealer draws. Registered as receivable, read as empty.
class CSBlackJackJQNaPai : public EmptyRequest<327> {
 public:
  static constexpr unsigned kMaxSize = 0;
};

class SCBlackJackJQNaPai : public ServerMessage<SCBlackJackJQNaPai, SCBlackJackJQNaPaiHandle, 328, 3> {
 public:
  static constexpr std::uint8_t kHiddenCardTurned = 255;

  bool Read(SocketInputStream& in) override;

  std::uint8_t m_btCard = 0;   // drawn by the dealer
  std::uint8_t m_btValue = 0;  // the dealer's hand value
  std::uint8_t m_btReveal = 0;
};

class SCBlackJackGameOver : public ServerMessage<SCBlackJackGameOver, SCBlackJackGameOverHandle, 329, 7> {
 public:
  static constexpr std::uint8_t kResultWin = 1;

  bool Read(SocketInputStream& in) override;

  std::int32_t m_nWin = 0;  // gold won
  std::uint8_t m_btResult = 0;
  std::uint8_t m_btReserve = 0;
  std::uint8_t m_btMarker = 0;  // 0 none; 1 to 3 choose which markers blink
};

class CSTigerCall : public ClientRequest<319> {
 public:
  enum : std::int32_t {
    kModeSpin = 0,
    kModeQuery = 1,
  };
  enum : std::int32_t {
    kPlaceLobby = 0,
    kPlaceTable = 1,
  };

  bool Write(SocketOutputStream& out) const override;
  unsigned GetPacketSize() const override { return 12; }

  std::int32_t m_nMode = kModeSpin;
  std::int32_t m_nPlace = kPlaceLobby;
  std::int32_t m_nBet = 0;  // 0 in a query
};

// Asks for the slot game's set-up.
class CSTigerInitCall : public ClientRequest<321> {
 public:
  bool Write(SocketOutputStream& out) const override;
  unsigned GetPacketSize() const override { return 4; }
};

using SCTigerCallFactory = PacketFactoryOf<SCTigerCall>;
using SCTigerInitCallFactory = PacketFactoryOf<SCTigerInitCall>;
using CSBlackJackFirstCardFactory = PacketFactoryOf<CSBlackJackFirstCard>;
using SCBlackJackFirstCardFactory = PacketFactoryOf<SCBlackJackFirstCard>;
using CSBlackJackNaPaiFactory = PacketFactoryOf<CSBlackJackNaPai>;
using SCBlackJackNaPaiFactory = PacketFactoryOf<SCBlackJackNaPai>;
using CSBlackJackJQNaPaiFactory = PacketFactoryOf<CSBlackJackJQNaPai>;
using SCBlackJackJQNaPaiFactory = PacketFactoryOf<SCBlackJackJQNaPai>;
using SCBlackJackGameOverFactory = PacketFactoryOf<SCBlackJackGameOver>;

}  // namespace Packets
