#pragma once

#include <cstdint>

#include "ClientCore/protocol/ServerMessage.h"
#include "GAME/messages/TableSnapshots.h"
#include "GAME/messages/VaryingPacketFactory.h"

// Snapshots of a running table: for a spectator, and on reconnection.
namespace Packets {

class SCLookonData;
class SCReconnect;

class SCLookonDataHandle {
 public:
  static int Execute(SCLookonData* message, Player* myself);
};
class SCReconnectHandle {
 public:
  static int Execute(SCReconnect* message, Player* myself);
};

// What a spectator sees. The four-seat game sends a head and four variable
// seat records; the two-player game a 20-byte head and one 66-byte record per
// seat. Other game types carry nothing.
// The class's own maximum is the four-seat form's; the factory asks maxSize().
class SCLookonData : public ServerMessage<SCLookonData, SCLookonDataHandle, 34, 256> {
 public:
  static constexpr unsigned kFourSeatMaxSize = kMaxSize;
  static constexpr unsigned kSeats = 4;
  static constexpr unsigned kTwoPlayerSeats = 2;

  static unsigned maxSize();

  std::uint8_t m_btGameType = 0;  // the game type the body was read under

  // Four-seat form.
  std::int32_t m_nCurChrId = 0;
  std::int32_t m_nReserve = 0;
  std::uint8_t m_btTableState = 0;
  std::int32_t m_nBankerChrId = 0;
  std::uint8_t m_btReserve1 = 0;
  std::uint8_t m_btReserve2 = 0;
  std::uint8_t m_btRemainCards = 0;
  LookonSeat m_aSeats[kSeats] = {};

  // Two-player form: the head and the seats actually read.
  TwoPlayerTableHead m_head = {};
  std::uint8_t m_btSeatCount = 0;
  TwoPlayerSeat m_aTwoPlayerSeats[kTwoPlayerSeats] = {};

  bool Read(SocketInputStream& in) override;

 private:
  static unsigned twoPlayerSeatsToRead();
  bool readFourSeat(SocketInputStream& in);
  bool readTwoPlayer(SocketInputStream& in);
};

// The table as it stands when I come back. A four-seat server (game id 4)
// sends a head and four variable seat records; any other server the
// two-player head and two 66-byte seat records.
// The class's own maximum is the four-seat form's; the factory asks maxSize().
class SCReconnect : public ServerMessage<SCReconnect, SCReconnectHandle, 41, 259> {
 public:
  static constexpr unsigned kFourSeatMaxSize = kMaxSize;
  static constexpr unsigned kTwoPlayerMaxSize = 152;
  static constexpr unsigned kSeats = 4;
  static constexpr unsigned kTwoPlayerSeats = 2;

  static unsigned maxSize();

  bool m_bFourSeat = false;  // the form the body was read in

  // Four-seat form. The six values after the current player are read by the
  // seat player's reconnection; their meanings follow the two-player head's
  // order (last discarder, last tile, banker, one unused byte, tiles left).
  std::uint8_t m_btPiaoFlag = 0;  // non-zero: piao stakes are on
  std::uint8_t m_btTableState = 0;
  std::int32_t m_nCurChrId = 0;
  std::int32_t m_nLastOutChrId = 0;
  std::uint8_t m_btLastOutCard = 0;
  std::int32_t m_nBankerChrId = 0;
  std::uint8_t m_btReserve1 = 0;
  std::uint8_t m_btRemainCards = 0;
  std::uint8_t m_btReserve2 = 0;
  std::int32_t m_nPoolAmount = 0;  // bonus pool
  ReconnectSeat m_aSeats[kSeats] = {};

  // Two-player form.
  TwoPlayerTableHead m_head = {};
  TwoPlayerSeat m_aTwoPlayerSeats[kTwoPlayerSeats] = {};

  bool Read(SocketInputStream& in) override;

 private:
  bool readFourSeat(SocketInputStream& in);
  bool readTwoPlayer(SocketInputStream& in);
};

using SCLookonDataFactory = VaryingPacketFactory<SCLookonData>;
using SCReconnectFactory = VaryingPacketFactory<SCReconnect>;

}  // namespace Packets
