/*
 * Decodes a user record field by field in wire order, which must not be rearranged to match the
 * members, and totals its result counters.
 */
#include "ClientCore/protocol/CLIENTUSER.h"

#include "ClientCore/net/SocketInputStream.h"
#include "ClientCore/protocol/WireText.h"

void CLIENTUSER::Read(SocketInputStream& in) {
  in.ReadInt(m_nChrId);
  in.ReadStr(m_sAccount);
  in.ReadStr(m_sNickName);
  in.ReadByte(m_btFlags);
  in.ReadInt(m_nGold);
  for (std::int32_t& stat : m_anStats) {
    in.ReadInt(stat);
  }
  in.ReadInt(m_nReserve);
  in.ReadStr(m_sFrom);
  in.ReadByte(m_btSeat);
  in.ReadStr(m_sGuild);
  in.ReadStr(m_sGuildPosition);
  in.ReadInt(m_nCharm);
  in.ReadInt(m_nSilver);
  in.ReadWord(m_wMedal);
  m_btReserve = Packets::readShortByte(in);
}

std::int64_t CLIENTUSER::resultCount() const {
  // Summed in 64 bits, because four 32-bit counters can together pass the 32-bit range.
  std::int64_t sum = 0;
  for (unsigned i = 0; i < kResultCounters; ++i) {
    sum += m_anStats[kStatFirstResult + i];
  }
  return sum;
}
