/*
 * Reads the two table snapshots, each of which has two body layouts. The spectator form is chosen
 * by the table's game type, the reconnection form by the game id of the server logged in to. For
 * each message, maxSize and Read consult the same source, so the size limit fits the layout as
 * long as that value does not change in between. Seat records are read in turn, and the first
 * failure ends the read.
 */
#include "GAME/messages/SnapshotMessages.h"

#include <algorithm>

#include "ClientCore/net/SocketInputStream.h"
#include "GAME/messages/TableContext.h"

namespace Packets {

// The clamp keeps the seat index inside m_aTwoPlayerSeats: a table reporting 4 seats gives 2, a
// negative count gives 0.
unsigned SCLookonData::twoPlayerSeatsToRead() {
  const int seats = std::clamp(table::seatCount(), 0, static_cast<int>(kTwoPlayerSeats));
  return static_cast<unsigned>(seats);
}

unsigned SCLookonData::maxSize() {
  switch (table::gameType()) {
    case table::kGameFourSeat:
      return kFourSeatMaxSize;
    case table::kGameTwoPlayer:
      // With two seats this is 20 + 66 * 2 = 152 bytes, the same as SCReconnect's fixed two-player
      // limit.
      return TwoPlayerTableHead::kBytes + TwoPlayerSeat::kBytes * twoPlayerSeatsToRead();
    default:
      return 0;
  }
}

bool SCLookonData::Read(SocketInputStream& in) {
  m_btGameType = table::gameType();
  if (m_btGameType == table::kGameFourSeat) {
    return readFourSeat(in);
  }
  if (m_btGameType == table::kGameTwoPlayer) {
    return readTwoPlayer(in);
  }
  return in.ok();
}

bool SCLookonData::readFourSeat(SocketInputStream& in) {
  in.ReadInt(m_nCurChrId);
  in.ReadInt(m_nReserve);
  in.ReadByte(m_btTableState);
  in.ReadInt(m_nBankerChrId);
  in.ReadByte(m_btReserve1);
  in.ReadByte(m_btReserve2);
  in.ReadByte(m_btRemainCards);
  for (LookonSeat& seat : m_aSeats) {
    if (!seat.read(in)) {
      return false;
    }
  }
  return in.ok();
}

bool SCLookonData::readTwoPlayer(SocketInputStream& in) {
  if (!m_head.read(in)) {
    return false;
  }
  // Stored only after the head has been read, so a failed head leaves the seat count as it was.
  m_btSeatCount = static_cast<std::uint8_t>(twoPlayerSeatsToRead());
  for (unsigned s = 0; s < m_btSeatCount; ++s) {
    if (!m_aTwoPlayerSeats[s].read(in, kId)) {
      return false;
    }
  }
  return in.ok();
}

unsigned SCReconnect::maxSize() {
  if (table::loginGameId() == table::kFourSeatServerGameId) {
    return kFourSeatMaxSize;
  }
  return kTwoPlayerMaxSize;
}

bool SCReconnect::Read(SocketInputStream& in) {
  m_bFourSeat = table::loginGameId() == table::kFourSeatServerGameId;
  if (m_bFourSeat) {
    return readFourSeat(in);
  }
  return readTwoPlayer(in);
}

bool SCReconnect::readFourSeat(SocketInputStream& in) {
  in.ReadByte(m_btPiaoFlag);
  in.ReadByte(m_btTableState);
  in.ReadInt(m_nCurChrId);
  in.ReadInt(m_nLastOutChrId);
  in.ReadByte(m_btLastOutCard);
  in.ReadInt(m_nBankerChrId);
  in.ReadByte(m_btReserve1);
  in.ReadByte(m_btRemainCards);
  in.ReadByte(m_btReserve2);
  in.ReadInt(m_nPoolAmount);
  for (ReconnectSeat& seat : m_aSeats) {
    if (!seat.read(in)) {
      return false;
    }
  }
  return in.ok();
}

bool SCReconnect::readTwoPlayer(SocketInputStream& in) {
  if (!m_head.read(in)) {
    return false;
  }
  for (TwoPlayerSeat& seat : m_aTwoPlayerSeats) {
    if (!seat.read(in, kId)) {
      return false;
    }
  }
  return in.ok();
}

}  // namespace Packets
