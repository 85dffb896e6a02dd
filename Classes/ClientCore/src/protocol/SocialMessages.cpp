/*
 * Fills the social server messages from the socket stream and writes the bodies of the request
 * messages. A Read takes its fields in wire order and leaves errors to the stream, whose ok()
 * state decides the result, so a body that ends early needs no check between fields. Two messages
 * peek first, because their leading bytes decide how much body follows. The request sizes are
 * worked out apart from the writing, so a change to a Write has to be matched in its
 * GetPacketSize.
 */
#include "ClientCore/protocol/SocialMessages.h"

#include <cstdlib>

#include "ClientCore/net/SocketInputStream.h"
#include "ClientCore/net/SocketOutputStream.h"
#include "ClientCore/protocol/RecordList.h"

namespace Packets {
namespace {

constexpr unsigned kPlayerEntryMinWireSize = 1;  // an empty name without a flag

// The next four bytes as a little-endian signed value, without consuming
// them; false when the message holds fewer.
bool peekInt(const SocketInputStream& in, std::int32_t& value) {
  unsigned char bytes[4] = {};
  if (!in.Peek(reinterpret_cast<char*>(bytes), sizeof bytes)) {
    return false;
  }
  // The top byte is widened to unsigned before its shift, since an int shifted by 24 could run
  // into the sign bit. Bytes FA FF FF FF give 0xFFFFFFFA, which becomes -6.
  std::uint32_t word = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
  value = static_cast<std::int32_t>(word);
  return true;
}

}  // namespace

bool SCRelation::Read(SocketInputStream& in) {
  in.ReadByte(m_btKind);
  in.ReadStr(m_sName1);
  in.ReadStr(m_sName2);
  in.ReadStr(m_sText);
  return in.ok();
}

bool SCRetUserInfo::Read(SocketInputStream& in) {
  std::int32_t chrId = 0;
  // The id is only peeked at, so for a real user m_User.Read still starts at the first byte. For
  // id 0 the four bytes are consumed here and nothing more is read. A body too short for the peek
  // takes the full path below.
  if (peekInt(in, chrId) && chrId == 0) {
    in.ReadInt(m_User.m_nChrId);
    return in.ok();
  }
  m_User.Read(in);
  m_Feature.Read(in);
  return in.ok();
}

bool SCCreateGroup::Read(SocketInputStream& in) {
  in.ReadByte(m_btValue);
  return in.ok();
}

bool SCAddGroupMember::Read(SocketInputStream& in) {
  char first = 0;
  if (!in.Peek(&first, 1)) {
    std::uint8_t missing = 0;
    in.ReadByte(missing);  // fails the stream: the body is empty
    return in.ok();
  }
  // The byte stays in the stream, because for a positive value ReadStr needs it again as the
  // name's length. Byte 05 gives m_cResult 5 and then a five-byte name; byte FD gives -3 and ends
  // the body.
  m_cResult = static_cast<std::int8_t>(first);
  // A failure code, or an empty name, is the whole body.
  if (m_cResult <= 0) {
    in.Skip(1);
    return in.ok();
  }
  in.ReadStr(m_sName);
  in.ReadStr(m_sExtra);
  return in.ok();
}

bool SCDelGroupMember::Read(SocketInputStream& in) {
  in.ReadStr(m_sName);
  return in.ok();
}

bool SCGroupCancel::Read(SocketInputStream& in) { return in.ok(); }

bool SCGroupOwnerChanged::Read(SocketInputStream& in) {
  in.ReadStr(m_sName);
  return in.ok();
}

bool SCRelationSet::Read(SocketInputStream& in) {
  in.ReadByte(m_btValue);
  return in.ok();
}

bool SCVideoServer::Read(SocketInputStream& in) {
  in.ReadSmallInt(m_nValue1);
  in.ReadSmallInt(m_nValue2);
  in.ReadInt(m_nValue3);
  in.ReadStr(m_sHost);
  in.ReadWord(m_wPort);
  in.ReadByte(m_btValue);
  return in.ok();
}

bool SCCallGM::Read(SocketInputStream& in) {
  in.ReadInt(m_nValue);
  in.ReadStr(m_sText);
  return in.ok();
}

bool SCSystemInfo::Read(SocketInputStream& in) {
  in.ReadByte(m_btKind);
  in.ReadStr(m_sText);
  return in.ok();
}

bool SCPlayerList::Read(SocketInputStream& in) {
  std::int16_t count = 0;
  in.ReadSmallInt(count);
  // The sign of the count carries the entry format: 3 means three names, each with a flag byte,
  // and -3 means three names alone.
  m_bFlagged = count > 0;
  // Widened to int first, so that even -32768 has a positive counterpart.
  int entries = std::abs(static_cast<int>(count));
  m_Players.clear();
  // The count comes from the wire, so the reservation is capped by what the rest of the frame
  // could hold at one byte per entry.
  m_Players.reserve(recordsThatFit(in, entries, kPlayerEntryMinWireSize));
  for (int i = 0; i < entries && in.ok(); ++i) {
    Entry entry{};
    in.ReadStr(entry.m_sName);
    if (m_bFlagged) {
      in.ReadByte(entry.m_btFlag);
    }
    // An entry cut off by the end of the message is not added; the list keeps the whole entries
    // before it and the call returns false.
    if (in.ok()) {
      m_Players.push_back(entry);
    }
  }
  return in.ok();
}

// The field order here is the wire order, and kMinWireSize has to follow any change to it.
void SCMatchGuildList::Guild::Read(SocketInputStream& in) {
  in.ReadByte(m_btValue1);
  in.ReadStr(m_sName);
  in.ReadInt(m_nValue2);
  in.ReadSmallInt(m_nValue3);
  in.ReadByte(m_btValue4);
}

bool SCMatchGuildList::Read(SocketInputStream& in) {
  std::int16_t count = 0;
  in.ReadSmallInt(count);
  return readRecordList(in, count, m_Guilds);
}

bool SSWebMsg::Read(SocketInputStream& in) {
  in.ReadStr(m_sName);
  in.ReadInt(m_nValue);
  in.ReadLongStr(m_sText);
  return in.ok();
}

bool CSAddFriend::Write(SocketOutputStream& out) const {
  out.WriteByte(m_btKind);
  writeStr(out, m_sName);
  return true;
}

// One byte for the kind plus the Str with its own length byte: a three-byte name gives 1 + 1 + 3 =
// 5.
unsigned CSAddFriend::GetPacketSize() const { return 1 + strSize(m_sName); }

bool CSRelationSet::Write(SocketOutputStream& out) const {
  out.WriteByte(m_btValue);
  return true;
}

bool CSCallGM::Write(SocketOutputStream& out) const {
  out.WriteByte(m_btKind);
  writeStr(out, m_sText);
  return true;
}

unsigned CSCallGM::GetPacketSize() const { return 1 + strSize(m_sText); }

bool CSSystemInfo::Write(SocketOutputStream& out) const {
  out.WriteByte(m_btKind);
  out.WriteWord(m_wValue1);
  out.WriteWord(m_wValue2);
  // The length goes out even when it is 0, so the receiver can tell that no data follows.
  out.WriteInt(static_cast<std::int32_t>(m_sData.size()));
  if (!m_sData.empty()) {
    out.Write(m_sData.data(), static_cast<unsigned>(m_sData.size()));
  }
  return true;
}

// The fixed part is 1 + 2 + 2 + 4 = 9 bytes: the kind, two words and the data length.
unsigned CSSystemInfo::GetPacketSize() const { return 9 + static_cast<unsigned>(m_sData.size()); }

// No part of the client acts on these; the team answer's handler lives with
// the player records.
int SCRelationHandle::Execute(SCRelation*, Player*) { return EXECUTE_DONE; }
int SCRetUserInfoHandle::Execute(SCRetUserInfo*, Player*) { return EXECUTE_DONE; }
int SCCreateGroupHandle::Execute(SCCreateGroup*, Player*) { return EXECUTE_DONE; }
int SCDelGroupMemberHandle::Execute(SCDelGroupMember*, Player*) { return EXECUTE_DONE; }
int SCGroupCancelHandle::Execute(SCGroupCancel*, Player*) { return EXECUTE_DONE; }
int SCGroupOwnerChangedHandle::Execute(SCGroupOwnerChanged*, Player*) { return EXECUTE_DONE; }
int SCRelationSetHandle::Execute(SCRelationSet*, Player*) { return EXECUTE_DONE; }
int SCVideoServerHandle::Execute(SCVideoServer*, Player*) { return EXECUTE_DONE; }
int SCCallGMHandle::Execute(SCCallGM*, Player*) { return EXECUTE_DONE; }
int SCSystemInfoHandle::Execute(SCSystemInfo*, Player*) { return EXECUTE_DONE; }
int SCPlayerListHandle::Execute(SCPlayerList*, Player*) { return EXECUTE_DONE; }
int SCMatchGuildListHandle::Execute(SCMatchGuildList*, Player*) { return EXECUTE_DONE; }
int SSWebMsgHandle::Execute(SSWebMsg*, Player*) { return EXECUTE_DONE; }

}  // namespace Packets
