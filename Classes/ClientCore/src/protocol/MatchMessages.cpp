/*
 * Turns the bodies of match messages into members and writes the match requests. A Read takes its
 * fields in wire order without checking them one by one and reports the stream's state at the end,
 * so after false the members may be only partly filled. Lists go through readRecordList, which
 * stops at the first short record. On the sending side, what Write puts out has to agree with
 * GetPacketSize.
 */
#include "ClientCore/protocol/MatchMessages.h"

#include "ClientCore/net/SocketInputStream.h"
#include "ClientCore/net/SocketOutputStream.h"
#include "ClientCore/protocol/RecordList.h"
#include "ClientCore/protocol/WireText.h"

namespace Packets {
namespace {

constexpr unsigned kFeeCountShift = 4;
constexpr std::uint8_t kLowNibble = 0x0F;

}  // namespace

bool SCMatchInfo::Read(SocketInputStream& in) {
  in.ReadWord(m_wMatchID);
  in.ReadStr(m_sName);
  // The wire has one byte while the member is an int, so the value passes through a local of the
  // wire's width.
  std::uint8_t state = 0;
  in.ReadByte(state);
  m_matchState = state;
  in.ReadSmallInt(m_nNeeded);
  in.ReadSmallInt(m_nValue2);
  in.ReadByte(m_btValue3);
  in.ReadInt(m_nTime);
  in.ReadInt(m_nRate);
  in.ReadByte(m_btFlags);
  return in.ok();
}

bool SCMatchPlayerList::Read(SocketInputStream& in) {
  // The count comes first but the records come last, with three words between them, so it is held
  // until those are read.
  std::uint16_t count = 0;
  in.ReadWord(count);
  in.ReadWord(m_wMyRank);
  in.ReadWord(m_wEntrants);
  in.ReadWord(m_wReserve);
  return readRecordList(in, count, m_Players);
}

bool SCDiploma::Read(SocketInputStream& in) {
  std::uint8_t show = 0;
  in.ReadByte(show);
  m_nShow = show;
  in.ReadLongStr(m_sText);
  return in.ok();
}

bool SCTitleMatchList::Read(SocketInputStream& in) {
  std::int16_t count = 0;
  in.ReadSmallInt(count);
  return readRecordList(in, count, m_Matches);
}

bool SCUpdateMatchInfo::Read(SocketInputStream& in) {
  // A single record without a count, decoded by TITLEMATCHINFO as in the full list.
  m_Match.Read(in);
  return in.ok();
}

bool SCMatchRuleInfo::Read(SocketInputStream& in) {
  in.ReadByte(m_btRule);
  in.ReadStr(m_sRuleName);
  in.ReadStr(m_sRuleText);
  in.ReadSmallInt(m_nRuleFlags);
  return in.ok();
}

bool SCMatchTableInfo::Read(SocketInputStream& in) {
  in.ReadInt(m_nRate);
  in.ReadByte(m_btTable);
  in.ReadStr(m_sText);
  return in.ok();
}

bool SCMatchPoint::Read(SocketInputStream& in) {
  in.ReadStr(m_sNickName);
  in.ReadInt(m_nPoints);
  return in.ok();
}

bool SCMatchRoomList::Read(SocketInputStream& in) {
  in.ReadWord(m_wMatchID);
  std::int16_t count = 0;
  in.ReadSmallInt(count);
  return readRecordList(in, count, m_Rounds);
}

bool SCReliveMsg::Read(SocketInputStream& in) {
  std::uint8_t packed = 0;
  in.ReadByte(packed);
  // One byte holds two numbers: 0x73 gives a shown count of 3 and 7 fee options, of which five are
  // kept and two dropped.
  m_btCount = packed & kLowNibble;
  int count = packed >> kFeeCountShift;
  // Options past the fifth are read and dropped so the seconds byte is found.
  for (int i = 0; i < count && in.ok(); ++i) {
    std::int32_t scratchFee = 0;
    // Sized like a kept name, so that both arms of the conditional below have the same array type
    // and the result stays an array instead of decaying to a pointer.
    char scratchName[sizeof m_asFeeName[0]] = {};
    bool kept = i < kFeeOptions;
    in.ReadInt(kept ? m_anFee[i] : scratchFee);
    in.ReadStr(kept ? m_asFeeName[i] : scratchName);
  }
  // Capped at the storage, so the arrays can be walked by this count even when more options were
  // sent.
  m_btFeeCount = static_cast<std::uint8_t>(count < kFeeOptions ? count : kFeeOptions);
  in.ReadByte(m_btSeconds);
  return in.ok();
}

bool SCRelive::Read(SocketInputStream& in) {
  in.ReadByte(m_btResult);
  return in.ok();
}

bool SCMatchPrize::Read(SocketInputStream& in) {
  in.ReadWord(m_wMatchID);
  std::uint8_t count = 0;
  in.ReadByte(count);
  m_Lines.clear();
  for (int i = 0; i < count && in.ok(); ++i) {
    std::string line;
    readStrText(in, line);
    // The stream is tested again after the read so that a line cut short is not kept. Dropping
    // empty lines means m_Lines can be shorter than the count sent.
    if (in.ok() && !line.empty()) {
      m_Lines.push_back(std::move(line));
    }
  }
  return in.ok();
}

bool CSEnterforMatch::Write(SocketOutputStream& out) const {
  out.WriteByte(m_btKind);
  out.WriteWord(m_wMatchID);
  // The round id goes out only when the low two bits of the kind are 2. Fee option 3 gives kind
  // 12, whose low bits are 0, so the body ends after the match id.
  if (hasRound()) {
    out.WriteWord(m_wRoundID);
  }
  return true;
}

// Uses the same test as Write: 1 + 2 + 2 bytes with a round, 1 + 2 without. A field added there
// must be counted here.
unsigned CSEnterforMatch::GetPacketSize() const { return hasRound() ? 5 : 3; }

bool CSMatchRoomList::Write(SocketOutputStream& out) const {
  out.WriteWord(m_wMatchID);
  return true;
}

bool CSRelive::Write(SocketOutputStream& out) const {
  out.WriteByte(m_btChoice);
  return true;
}

bool CSMatchPrize::Write(SocketOutputStream& out) const {
  out.WriteWord(m_wMatchID);
  return true;
}

}  // namespace Packets
