/*
 * Decodes the messages that end a hand from the socket stream into their fields. The win and the
 * result have one layout per game type, chosen from table::gameType() at the moment of reading,
 * while shown hands have a single layout. Tile and meld counts are checked against their arrays
 * before a read succeeds.
 */
#include "GAME/messages/EndMessages.h"

#include "ClientCore/net/SocketInputStream.h"
#include "GAME/messages/TableContext.h"
#include "GAME/messages/TableReading.h"

namespace Packets {

bool SCCallHu::Read(SocketInputStream& in) {
  const unsigned char type = table::gameType();
  if (type == table::kGameFourSeat) {
    return readFourSeat(in);
  }
  if (type == table::kGameTwoPlayer) {
    return readTwoPlayer(in);
  }
  // Other game types read nothing, so the fields keep their values.
  return in.ok();
}

bool SCCallHu::readFourSeat(SocketInputStream& in) {
  in.ReadInt(m_nChrId);
  in.ReadInt(m_nOutChrId);
  in.ReadByte(m_btHuFlag);
  // Each count is checked before it sizes the run after it; the first failure stops the reading.
  if (!tableread::readCount(in, m_btEatCount, kMelds, kId, "meld") ||
      !tableread::readMelds(in, m_aEatCards, m_btEatCount)) {
    return false;
  }
  return tableread::readCount(in, m_btGroupCount, kGroups, kId, "win group") &&
         tableread::readMelds(in, m_aGroups, m_btGroupCount);
}

bool SCCallHu::readTwoPlayer(SocketInputStream& in) {
  in.ReadInt(m_nChrId);
  in.ReadInt(m_nOutChrId);
  in.ReadByte(m_btHuFlag);
  in.ReadByte(m_btEatCount);
  // Reads all 4 melds whatever the count says: with a count of 2, stopping early would misplace
  // the group count.
  tableread::readMelds(in, m_aEatCards, kMelds);
  in.ReadByte(m_btGroupCount);
  tableread::readMelds(in, m_aGroups, kTwoPlayerGroups);
  if (!in.ok()) {
    return false;
  }
  // The counts name entries of the fixed runs; only 14 groups arrive here.
  return tableread::checkCount(in, m_btEatCount, kMelds, kId, "meld") &&
         tableread::checkCount(in, m_btGroupCount, kTwoPlayerGroups, kId, "win group");
}

bool SCShowCards::Read(SocketInputStream& in) {
  in.ReadInt(m_nChrId);
  in.ReadByte(m_btFlag);
  if (!tableread::readCount(in, m_btCardCount, kCards, kId, "hand") ||
      !tableread::readBytes(in, m_abtCards, m_btCardCount)) {
    return false;
  }
  return tableread::readCount(in, m_btEatCount, kMelds, kId, "meld") &&
         tableread::readMelds(in, m_aEatCards, m_btEatCount);
}

// An upper bound, not an exact size: a drawn four-seat hand sends only its 4-byte rate.
unsigned SCGameOver::maxSize() {
  switch (table::gameType()) {
    case table::kGameFourSeat:
      return GAMERESULT::kMaxBytes;
    case table::kGameTwoPlayer:
      return ERMJGAMERESULT::kBytes;
    default:
      return 0;
  }
}

bool SCGameOver::Read(SocketInputStream& in) {
  // Kept with the message to tell which of the two results was filled.
  m_btGameType = table::gameType();
  if (m_btGameType == table::kGameFourSeat) {
    return m_result.read(in);
  }
  if (m_btGameType == table::kGameTwoPlayer) {
    return m_ermjResult.read(in);
  }
  return in.ok();
}

}  // namespace Packets
