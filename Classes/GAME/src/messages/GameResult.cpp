/*
 * Reads the four-seat result: the rate, then, unless it is 0, the rest of the head and the seat
 * records in order.
 */
#include "GAME/messages/GameResult.h"

#include "ClientCore/net/SocketInputStream.h"

namespace {

// Bytes of a seat record that the client does not use.
constexpr unsigned kSkipAfterNextExp = 4;
constexpr unsigned kSkipAtEnd = 5;

// Must consume exactly 83 bytes, or the next seat starts misaligned: the name takes 43, the other
// fields and skips 40.
void readSeat(SocketInputStream& in, GAMERESULT::Seat& seat) {
  in.ReadInt(seat.m_nChrId);
  in.ReadPasStr(seat.m_sName, GAMERESULT::kNameWireBytes);
  in.ReadWord(seat.m_wHuFlag);
  in.ReadWord(seat.m_wHuFlag2);
  in.ReadByte(seat.m_btBirdCount);
  in.ReadSmallInt(seat.m_nFan);
  in.ReadInt(seat.m_nExp);
  in.ReadInt(seat.m_nNextExp);
  in.Skip(kSkipAfterNextExp);
  in.ReadInt(seat.m_nLevel);
  in.ReadInt(seat.m_nScore);
  in.ReadInt(seat.m_nGold);
  in.Skip(kSkipAtEnd);
}

}  // namespace

bool GAMERESULT::read(SocketInputStream& in) {
  in.ReadInt(m_nRate);
  // A drawn hand succeeds here with the seats untouched; a failed read returns false.
  if (!in.ok() || m_nRate == 0) {
    return in.ok();
  }
  in.ReadInt(m_nBankerChrId);
  in.ReadInt(m_nSecondChrId);
  in.ReadInt(m_nServiceFee);
  for (Seat& seat : m_aSeats) {
    readSeat(in, seat);
  }
  return in.ok();
}
