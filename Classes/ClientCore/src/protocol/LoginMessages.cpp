/*
 * Turns server message bodies into fields and request fields into bodies. Each Read takes its
 * fields in wire order and returns in.ok() at the end, so a failure anywhere is reported once for
 * the whole body, and some fields may already have been changed by then. Each Write has a fixed
 * field order too, and GetPacketSize counts the same bytes, so the two must be changed together.
 * The redirect messages form a pair: CSRedirect writes the three values in the order SCRedirect
 * reads them, after the login fields.
 */
#include "ClientCore/protocol/LoginMessages.h"

#include <algorithm>
#include <cstring>

#include "ClientCore/net/SocketInputStream.h"
#include "ClientCore/net/SocketOutputStream.h"
#include "ClientCore/protocol/WireText.h"

namespace Packets {

bool SCConnect::Read(SocketInputStream& in) {
  in.ReadStr(m_sHost);
  in.ReadWord(m_wPort);
  in.ReadDWord(m_dwReserve);
  return in.ok();
}

bool SCLogin::Read(SocketInputStream& in) {
  in.ReadInt(m_nResult);
  // Only the success result fills the whole user record. The banned, notice and matrix results
  // borrow a single member of it and leave the others as they were, so m_nResult must be checked
  // before m_User is used.
  switch (m_nResult) {
    case kResultOk:
      m_User.Read(in);
      break;
    case kResultBanned:
    case kResultConfirmNotice:
      in.ReadStr(m_User.m_sNickName);
      break;
    case kResultMatrixCode:
    case kResultMatrixCodeB:
      in.ReadInt(m_User.m_nGold);
      break;
    default:
      break;
  }
  return in.ok();
}

bool SCMessageBox::Read(SocketInputStream& in) {
  readText32(in, m_sText);
  std::replace(m_sText.begin(), m_sText.end(), '\\', '\n');
  in.ReadByte(m_btReserve);
  return in.ok();
}

bool SCFeatureChanged::Read(SocketInputStream& in) {
  in.ReadInt(m_nChrId);
  m_Feature.Read(in);
  return in.ok();
}

bool SCGoldName::Read(SocketInputStream& in) {
  for (auto& name : m_asGoldName) {
    in.ReadStr(name);
  }
  return in.ok();
}

bool SCMerchantSay::Read(SocketInputStream& in) {
  in.ReadInt(m_nDialog);
  in.ReadStr(m_sTitle);
  in.ReadLongStr(m_sText);
  return in.ok();
}

bool SCMerchantDlgClose::Read(SocketInputStream& in) { return in.ok(); }

bool SCLevelUp::Read(SocketInputStream& in) {
  in.ReadInt(m_nChrId);
  in.ReadDWord(m_dwLevel);
  in.ReadDWord(m_dwExp);
  in.ReadDWord(m_dwNextExp);
  return in.ok();
}

bool SCGoldChanged::Read(SocketInputStream& in) {
  in.ReadStr(m_sNickName);
  in.ReadInt(m_nReserve);
  in.ReadByte(m_btKind);
  in.ReadInt(m_nChange);
  in.ReadByte(m_btReason);
  return in.ok();
}

bool SCRankInfo::Read(SocketInputStream& in) {
  in.ReadInt(m_nChrId);
  in.ReadWord(m_wRank);
  in.ReadStr(m_sRankName);
  in.ReadStr(m_sHonour);
  return in.ok();
}

bool SCCharmChanged::Read(SocketInputStream& in) {
  in.ReadInt(m_nChrId);
  in.ReadSmallInt(m_nGained);
  in.ReadInt(m_nCharm);
  return in.ok();
}

bool SCGuildNameChanged::Read(SocketInputStream& in) {
  in.ReadStr(m_sNickName);
  in.ReadStr(m_sGuild);
  in.ReadStr(m_sGuildPosition);
  return in.ok();
}

bool SCChrDBID::Read(SocketInputStream& in) {
  in.ReadDWord(m_dwChrId);
  return in.ok();
}

bool SCLove::Read(SocketInputStream& in) {
  in.ReadInt(m_nChrId);
  in.ReadWord(m_wFirstLove);
  for (std::uint32_t& love : m_adwLove) {
    in.ReadDWord(love);
  }
  return in.ok();
}

bool SCWinExp::Read(SocketInputStream& in) {
  in.ReadInt(m_nExp);
  return in.ok();
}

bool SCOpenURL::Read(SocketInputStream& in) {
  in.ReadByte(m_btMode);
  in.ReadLongStr(m_sAddress);
  return in.ok();
}

bool SCRedirect::Read(SocketInputStream& in) {
  in.ReadStr(m_sHost);
  in.ReadWord(m_wPort);
  in.ReadWord(m_wValueA);
  in.ReadSmallInt(m_nValueB);
  in.ReadByte(m_btValueC);
  return in.ok();
}

bool SCCreditChanged::Read(SocketInputStream& in) {
  in.ReadInt(m_nChrId);
  in.ReadInt(m_nCredit1);
  in.ReadInt(m_nCredit2);
  return in.ok();
}

bool SCMobileData::Read(SocketInputStream& in) {
  in.ReadByte(m_btKind);
  std::uint16_t length = 0;
  in.ReadWord(length);
  // Data past what the field holds is consumed and dropped.
  unsigned kept = std::min<unsigned>(length, kMaxData);
  if (kept > 0) {
    in.Read(m_sData, kept);
  }
  // A length of 1500 keeps 1024 bytes and skips 476, which leaves the stream at the end of the
  // data.
  if (length > kept) {
    in.Skip(length - kept);
  }
  // After a failed read no partial data is offered: the length becomes 0 and the text empty.
  if (!in.ok()) {
    kept = 0;
  }
  m_wLength = static_cast<std::uint16_t>(kept);
  // kept is at most 1024, the last index of the 1025-byte array.
  m_sData[kept] = '\0';
  return in.ok();
}

bool CSRedirect::Write(SocketOutputStream& out) const {
  writeLoginFields(out);
  out.WriteWord(m_wValueA);
  out.WriteSmallInt(m_nValueB);
  out.WriteByte(m_btValueC);
  return true;
}

// The 5 is two 16-bit values and one byte.
unsigned CSRedirect::GetPacketSize() const { return loginFieldsSize() + 5; }

bool CSSoftClose::Write(SocketOutputStream& out) const {
  out.WriteByte(m_btValue);
  return true;
}

bool CSMobileData::Write(SocketOutputStream& out) const {
  out.WriteByte(m_btKind);
  out.WriteWord(m_wLength);
  if (dataWritten()) {
    out.Write(m_sData, m_wLength);
  }
  return true;
}

// The 3 is the kind byte and the length word, so ten data bytes give 13. The test is the one Write
// uses, which keeps size and body equal.
unsigned CSMobileData::GetPacketSize() const { return 3 + (dataWritten() ? m_wLength : 0); }

bool CSMobileData::setData(const char* data, unsigned length) {
  if (length > kMaxData) {
    return false;
  }
  // With length 0 the pointer is not touched, so it may be null.
  if (length > 0) {
    std::memcpy(m_sData, data, length);
  }
  m_wLength = static_cast<std::uint16_t>(length);
  return true;
}

bool CSMobileData::appendText(const char* text) {
  std::size_t length = std::strlen(text);
  // The text must fit a one-byte length, and the new total must fit the buffer; a refusal changes
  // nothing. Four texts of 255 bytes fill the 1024 bytes exactly.
  if (length > 255 || m_wLength + 1 + length > kMaxData) {
    return false;
  }
  // In an empty buffer, "abc" is stored as the byte 3 and three letters, without a terminator, and
  // m_wLength becomes 4.
  m_sData[m_wLength] = static_cast<char>(length);
  std::memcpy(m_sData + m_wLength + 1, text, length);
  m_wLength = static_cast<std::uint16_t>(m_wLength + 1 + length);
  return true;
}

bool CSMerchantDlgSelect::Write(SocketOutputStream& out) const {
  out.WriteInt(m_nDialog);
  writeStr(out, m_sCommand);
  return true;
}

unsigned CSMerchantDlgSelect::GetPacketSize() const { return 4 + strSize(m_sCommand); }

bool CSMessageboxResult::Write(SocketOutputStream& out) const {
  out.WriteByte(m_btValue1);
  out.WriteByte(m_btValue2);
  return true;
}

}  // namespace Packets
