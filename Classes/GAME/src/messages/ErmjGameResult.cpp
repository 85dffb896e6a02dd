/*
 * Reads the fixed 77-byte result in wire order, skipping the spans it does not store, and checks
 * the item count last.
 */
#include "GAME/messages/ErmjGameResult.h"

#include "ClientCore/net/SocketInputStream.h"
#include "GAME/messages/TableReading.h"

namespace {
constexpr std::uint16_t kGameOverId = 29;
constexpr unsigned kSkipAfterMultiple = 9;  // bytes 15-23
constexpr unsigned kSkipAfterScores = 4;    // bytes 32-35
}  // namespace

bool ERMJGAMERESULT::read(SocketInputStream& in) {
  in.ReadByte(m_btResult);
  in.ReadInt(m_nWinChrId);
  in.ReadInt(m_nLostChrId);
  in.ReadSmallInt(m_nBaseTimes);
  in.ReadSmallInt(m_nExtraTimes);
  in.ReadSmallInt(m_nMultiple);
  // Keeps later fields aligned: 15 bytes come before this skip of 9, so the win score starts at
  // byte 24.
  in.Skip(kSkipAfterMultiple);
  in.ReadInt(m_nWinScore);
  in.ReadInt(m_nLostScore);
  in.Skip(kSkipAfterScores);
  in.ReadByte(m_btItemCount);
  tableread::readBytes(in, m_abtItemCode, kItems);
  tableread::readBytes(in, m_abtItemValue, kItems);
  if (!in.ok()) {
    return false;
  }
  // Both arrays were read in full, so the count only says how many entries are valid.
  return tableread::checkCount(in, m_btItemCount, kItems, kGameOverId, "fan item");
}
