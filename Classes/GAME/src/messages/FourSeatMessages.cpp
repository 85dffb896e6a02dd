/*
 * Decodes the four-seat game's own messages and encodes its two one-byte answers. Reads follow
 * wire order and return whether they succeeded; tile counts are checked against the arrays before
 * tiles are copied, and in some messages a flag byte decides what follows it.
 */
#include "GAME/messages/FourSeatMessages.h"

#include "ClientCore/net/SocketInputStream.h"
#include "ClientCore/net/SocketOutputStream.h"
#include "GAME/messages/TableReading.h"

namespace Packets {

bool SCStartHu::Read(SocketInputStream& in) {
  in.ReadInt(m_nChrId);
  in.ReadByte(m_btKind);
  return tableread::readCount(in, m_btCount, kCards, kId, "start-hand tile") &&
         tableread::readBytes(in, m_abtCards, m_btCount);
}

bool SCBirdCard::Read(SocketInputStream& in) {
  in.ReadByte(m_btCard);
  in.ReadInt(m_nChrId);
  in.ReadByte(m_btHit);
  return in.ok();
}

bool SCQuestHaidi::Read(SocketInputStream& in) { return in.ok(); }

bool SCPiao::Read(SocketInputStream& in) {
  in.ReadInt(m_nChrId);
  in.ReadByte(m_btPiao);
  return in.ok();
}

bool SCCanPiao::Read(SocketInputStream& in) {
  in.ReadByte(m_btFlag);
  // The flag picks the layout, so a failed read must stop here rather than be taken for flag 0.
  if (!in.ok()) {
    return false;
  }
  if (m_btFlag == 0) {
    in.ReadByte(m_btPiaoOn);
    return in.ok();
  }
  return tableread::readBytes(in, m_abtPiao, kOptions);
}

bool SCSelectCardNew::Read(SocketInputStream& in) {
  in.ReadByte(m_btFlag1);
  if (!in.ok()) {
    return false;
  }
  // For example, 0x23 means 3 tiles and, being at least 32, no second group; 0x03 means 3 tiles
  // and then a second flag.
  m_btCount1 = m_btFlag1 & kFirstCountMask;
  if (!tableread::checkCount(in, m_btCount1, kCards, kId, "first group tile") ||
      !tableread::readBytes(in, m_abtCards1, m_btCount1)) {
    return false;
  }
  if (m_btFlag1 >= kSecondGroupBelow) {
    return true;
  }
  in.ReadByte(m_btFlag2);
  if (!in.ok()) {
    return false;
  }
  // 0x60 gives 3 tiles. Three bits reach 7 while the array holds 4, so the check below is needed.
  m_btCount2 = m_btFlag2 >> kSecondCountShift;
  return tableread::checkCount(in, m_btCount2, kCards, kId, "second group tile") &&
         tableread::readBytes(in, m_abtCards2, m_btCount2);
}

bool SCJSWinning::Read(SocketInputStream& in) {
  in.ReadInt(m_nAmount);
  in.ReadByte(m_btKind);
  return in.ok();
}

bool SCJCData::Read(SocketInputStream& in) {
  in.ReadInt(m_nAmount);
  return in.ok();
}

// Succeeds only if the stream reports one byte written.
bool CSRetHaidi::Write(SocketOutputStream& out) const { return out.WriteByte(m_btTake) == 1; }

bool CSPiao::Write(SocketOutputStream& out) const { return out.WriteByte(m_btPiao) == 1; }

}  // namespace Packets
