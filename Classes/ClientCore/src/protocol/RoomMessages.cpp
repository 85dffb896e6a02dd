/*
 * Decodes what the server reports about rooms, tables, talk, gifts and bets, and writes the
 * matching requests. Read fills members in wire order and returns the stream's state, so a short
 * body shows up only at the end. Room lists land in fixed arrays and gifts in a growing vector,
 * both through the record list helpers. Requests with texts compute their size from the same
 * strings that Write sends, so a string must not change between the two calls.
 */
#include "ClientCore/protocol/RoomMessages.h"

#include <algorithm>

#include "ClientCore/net/SocketInputStream.h"
#include "ClientCore/net/SocketOutputStream.h"
#include "ClientCore/protocol/RecordList.h"
#include "ClientCore/protocol/WireText.h"

namespace Packets {

bool SCRoomInfo::Read(SocketInputStream& in) {
  int count = readShortByte(in);
  // The count sent may exceed kMaxRooms: the extra records are read and dropped, and m_nCount
  // holds only the number kept, so it is a valid bound for m_aRooms.
  m_nCount = readRecordArray(in, count, m_aRooms, kMaxRooms);
  return in.ok();
}

bool SCEnterRoom::Read(SocketInputStream& in) {
  in.ReadByte(m_btResult);
  // A refusal carries nothing after the result byte. It is still a well-formed message, so the
  // stream's state is returned and the other members keep the values they had.
  if (m_btResult != kResultEntered) {
    return in.ok();
  }
  in.ReadSmallInt(m_nRoomId);
  std::uint16_t length = 0;
  in.ReadWord(length);
  // A zero length means not even the flag bytes follow, so reading the flags here would run past
  // the body; they are cleared instead.
  if (length == 0) {
    m_wFlags = 0;
    return in.ok();
  }
  // The length counts the table-state bytes and the two flag bytes.
  unsigned tables = length >= 2 ? length - 2u : 0u;
  // Limits the copy to m_abTableState, whatever length was sent. A length of 12 stands for ten
  // table bytes and two flag bytes.
  unsigned kept = std::min(tables, kMaxTables);
  if (kept > 0) {
    in.Read(reinterpret_cast<char*>(m_abTableState), kept);
  }
  // Tables beyond the storage are passed over so that the next read starts at the flag bytes and
  // not at a table state.
  if (tables > kept) {
    in.Skip(tables - kept);
  }
  // Set to 0 when the table bytes ran short, so that partly read states are not counted as tables.
  m_nTableCount = in.ok() ? kept : 0;
  in.ReadWord(m_wFlags);
  return in.ok();
}

bool SCEnterTable::Read(SocketInputStream& in) {
  in.ReadSmallInt(m_nTable);
  // The user record takes its own fields from the same stream, directly after the table number;
  // its length is decided there.
  m_User.Read(in);
  return in.ok();
}

bool SCRoomPlayerCount::Read(SocketInputStream& in) {
  in.ReadWord(m_wValue);
  in.ReadInt(m_nCount);
  return in.ok();
}

bool SCUserOffline::Read(SocketInputStream& in) {
  in.ReadStr(m_sNickName);
  in.ReadByte(m_btValue);
  return in.ok();
}

bool SCLeaveTable::Read(SocketInputStream& in) {
  // Four bytes ahead of the id that must be consumed before it, or the id would be built from
  // them.
  in.ReadWord(m_wReserve1);
  in.ReadWord(m_wReserve2);
  in.ReadInt(m_nChrId);
  return in.ok();
}

bool SCPlayerStart::Read(SocketInputStream& in) {
  in.ReadByte(m_btMask);
  return in.ok();
}

bool SCSay::Read(SocketInputStream& in) {
  // The speaker comes first here, while CSSay sends only kind, name and text; the two layouts are
  // not interchangeable.
  in.ReadStr(m_sSpeaker);
  in.ReadByte(m_btKind);
  in.ReadStr(m_sName);
  in.ReadStr(m_sText);
  return in.ok();
}

bool SCQueue::Read(SocketInputStream& in) {
  in.ReadByte(m_btQueued);
  return in.ok();
}

bool SCQueueLen::Read(SocketInputStream& in) {
  in.ReadInt(m_nLen);
  return in.ok();
}

bool SCTurn::Read(SocketInputStream& in) {
  in.ReadInt(m_nChrId);
  in.ReadByte(m_btValue);
  return in.ok();
}

bool SCTableState::Read(SocketInputStream& in) {
  in.ReadInt(m_nIndex);
  in.ReadWord(m_wState);
  return in.ok();
}

bool SCVoiceEmotion::Read(SocketInputStream& in) {
  in.ReadWord(m_wEmotion);
  // The character id sits between the emotion and the text. The outgoing CSVoiceEmotion has no
  // such field.
  in.ReadInt(m_nChrId);
  in.ReadStr(m_sText);
  return in.ok();
}

bool SCReturnTable::Read(SocketInputStream& in) {
  in.ReadInt(m_nChrId);
  return in.ok();
}

bool SCAutoOutCard::Read(SocketInputStream& in) {
  in.ReadByte(m_btState);
  return in.ok();
}

bool SCGiftList::Read(SocketInputStream& in) {
  // One byte holds the count, so a message brings at most 255 gifts. They replace the previous
  // contents of m_Gifts, as the helper clears the vector first.
  std::uint8_t count = 0;
  in.ReadByte(count);
  return readRecordList(in, count, m_Gifts);
}

bool SCSendGift::Read(SocketInputStream& in) {
  in.ReadInt(m_nValue1);
  in.ReadInt(m_nValue2);
  in.ReadStr(m_sIcon);
  in.ReadStr(m_sName);
  in.ReadInt(m_nValue3);
  return in.ok();
}

bool SCChangeTable::Read(SocketInputStream& in) {
  in.ReadSmallInt(m_nTable);
  in.ReadByte(m_btSeat);
  return in.ok();
}

bool SCJackPot::Read(SocketInputStream& in) {
  // The jackpot is an unsigned 32-bit value, while the two bet fields after it are single bytes.
  in.ReadDWord(m_dwJackPot);
  in.ReadByte(m_btMaxBet);
  in.ReadByte(m_btBet);
  return in.ok();
}

bool SCWinBet::Read(SocketInputStream& in) {
  in.ReadStr(m_sNickName);
  in.ReadInt(m_nRate);
  in.ReadByte(m_btValue1);
  in.ReadByte(m_btValue2);
  in.ReadInt(m_nWin);
  return in.ok();
}

bool SCQueryInput::Read(SocketInputStream& in) {
  in.ReadByte(m_btValue1);
  in.ReadByte(m_btValue2);
  in.ReadStr(m_sPrompt);
  return in.ok();
}

bool SCRoomNameChanged::Read(SocketInputStream& in) {
  in.ReadStr(m_sName);
  in.ReadInt(m_nRate);
  in.ReadWord(m_wFlags);
  return in.ok();
}

bool SCChangeNewTable::Read(SocketInputStream& in) {
  // Apart from this leading id the layout is that of SCChangeTable: a signed 16-bit table, then
  // the seat byte.
  in.ReadInt(m_nChrId);
  in.ReadSmallInt(m_nTable);
  in.ReadByte(m_btSeat);
  return in.ok();
}

bool SCRoomTime::Read(SocketInputStream& in) {
  int count = readShortByte(in);
  // Reads the way SCRoomInfo does: entries past kMaxRooms are consumed but not stored, and
  // m_nCount covers the stored ones.
  m_nCount = readRecordArray(in, count, m_aTimes, kMaxRooms);
  return in.ok();
}

bool SCAskRoomFee::Read(SocketInputStream& in) {
  in.ReadByte(m_btFlag);
  in.ReadInt(m_nFee);
  in.ReadInt(m_nReserve);
  return in.ok();
}

bool CSEnterRoom::Write(SocketOutputStream& out) const {
  out.WriteWord(m_wRoomId);
  return true;
}

bool CSEnterTable::Write(SocketOutputStream& out) const {
  out.WriteSmallInt(m_nTable);
  out.WriteByte(m_btSeat);
  return true;
}

bool CSSay::Write(SocketOutputStream& out) const {
  out.WriteByte(m_btKind);
  writeStr(out, m_sName);
  writeStr(out, m_sText);
  return true;
}

// One byte for the kind plus both texts as strSize measures them; it must follow any change to
// Write.
unsigned CSSay::GetPacketSize() const { return 1 + strSize(m_sName) + strSize(m_sText); }

bool CSVoiceEmotion::Write(SocketOutputStream& out) const {
  out.WriteWord(m_wEmotion);
  writeStr(out, m_sText);
  return true;
}

// The 2 is the emotion word; the text adds its encoded size.
unsigned CSVoiceEmotion::GetPacketSize() const { return 2 + strSize(m_sText); }

bool CSAutoOutCard::Write(SocketOutputStream& out) const {
  out.WriteByte(m_btValue);
  return true;
}

bool CSQuestGiftList::Write(SocketOutputStream& out) const {
  writeStr(out, m_sName);
  return true;
}

unsigned CSQuestGiftList::GetPacketSize() const { return strSize(m_sName); }

bool CSSendGift::Write(SocketOutputStream& out) const {
  // The gift goes before the nickname. Both are texts, so swapping them would still give a body of
  // the same size and the mistake would not show in the length.
  writeStr(out, m_sGift);
  writeStr(out, m_sNickName);
  return true;
}

unsigned CSSendGift::GetPacketSize() const { return strSize(m_sGift) + strSize(m_sNickName); }

bool CSJackPot::Write(SocketOutputStream& out) const {
  out.WriteByte(m_btValue);
  return true;
}

bool CSInputData::Write(SocketOutputStream& out) const {
  writeStr(out, m_sText);
  return true;
}

// The text is the whole body, so its encoded size is the packet size.
unsigned CSInputData::GetPacketSize() const { return strSize(m_sText); }

bool CSChangeNewTable::Write(SocketOutputStream& out) const {
  out.WriteSmallInt(m_nValue);
  return true;
}

bool CSAskRoomFee::Write(SocketOutputStream& out) const {
  out.WriteInt(m_nValue);
  return true;
}

// No part of the client acts on these two.
int SCRoomPlayerCountHandle::Execute(SCRoomPlayerCount*, Player*) { return EXECUTE_DONE; }

int SCUserOfflineHandle::Execute(SCUserOffline*, Player*) { return EXECUTE_DONE; }

}  // namespace Packets
