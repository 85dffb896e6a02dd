/*
 * Decodes the side-game messages and encodes the requests that carry fields. A Read takes its
 * fields in wire order and lets in.ok() decide at the end whether the message arrived whole; where
 * the layout varies, a value just read picks the branch. A Write has a GetPacketSize, here or in
 * the header, that must take the same branch and count the same bytes. The handlers look at
 * nothing, so the decoding serves to leave the stream at the next message.
 */
#include "ClientCore/protocol/SideGameMessages.h"

#include "ClientCore/net/SocketInputStream.h"
#include "ClientCore/net/SocketOutputStream.h"

namespace Packets {

bool SCTurnPlateInit::Read(SocketInputStream& in) {
  readBytes(in, m_abData);
  return in.ok();
}

bool SCTurnPlateStart::Read(SocketInputStream& in) {
  in.ReadByte(m_btValue);
  return in.ok();
}

// There is no body to take; the result still reports a stream that has already failed.
bool SCTurnPlateDead::Read(SocketInputStream& in) { return in.ok(); }

bool SCEggCount::Read(SocketInputStream& in) {
  in.ReadInt(m_nValue1);
  in.ReadInt(m_nValue2);
  return in.ok();
}

bool SCPlayFlash::Read(SocketInputStream& in) {
  in.ReadByte(m_btKind);
  for (std::int32_t& value : m_anValue) {
    in.ReadInt(value);
  }
  in.ReadLongStr(m_sText);
  return in.ok();
}

bool SCCanClickGet::Read(SocketInputStream& in) {
  in.ReadByte(m_btValue);
  return in.ok();
}

bool SCGoldToMobile::Read(SocketInputStream& in) {
  in.ReadInt(m_nValue);
  return in.ok();
}

bool SCRaceStart::Read(SocketInputStream& in) {
  in.ReadByte(m_btFlags);
  // Runners are tested first and win over the name flag: 0xC0 reads four words and a value but no
  // name, while 0x40 reads a value and a name.
  if ((m_btFlags & kFlagRunners) != 0) {
    for (std::uint16_t& runner : m_awRunner) {
      in.ReadWord(runner);
    }
    // 0x80 is followed by the words and a value, 1 + 8 + 4 = 13 bytes; 0x81 ends after the words,
    // at 9 bytes, and m_dwValue keeps its old content.
    if ((m_btFlags & kLowBits) == 0) {
      in.ReadDWord(m_dwValue);
    }
    return in.ok();
  }
  in.ReadDWord(m_dwValue);
  if ((m_btFlags & kFlagNamed) != 0) {
    in.ReadStr(m_sName);
  }
  return in.ok();
}

bool SCRaceResult::Read(SocketInputStream& in) {
  in.ReadByte(m_btValue);
  readBytes(in, m_abValue);
  for (Group& group : m_aGroups) {
    std::uint8_t count = 0;
    in.ReadByte(count);
    // Records past the eleventh are consumed and dropped.
    group.m_nCount = count < kMaxRecords ? count : kMaxRecords;
    // Runs to the count sent, not the count kept. With 13 records, 11 are stored and two go to
    // scratch, so the next group's count byte is read from the right place.
    for (int i = 0; i < count && in.ok(); ++i) {
      std::uint8_t scratch[kRecordSize] = {};
      // Both arms are arrays of kRecordSize bytes, so the expression stays an array and does not
      // decay to a pointer; scratch must keep the type of a record row.
      readBytes(in, i < kMaxRecords ? group.m_abRecord[i] : scratch);
    }
    // A group cut short is emptied, so no half-read record is counted. Earlier groups keep their
    // records and later ones are left untouched.
    if (!in.ok()) {
      group.m_nCount = 0;
      break;
    }
  }
  return in.ok();
}

bool SCRaceBet::Read(SocketInputStream& in) {
  in.ReadStr(m_sName);
  in.ReadByte(m_btValue);
  in.ReadInt(m_nBet);
  readBytes(in, m_abData);
  return in.ok();
}

bool SCRGoldChange::Read(SocketInputStream& in) {
  in.ReadStr(m_sName);
  in.ReadInt(m_nValue1);
  in.ReadInt(m_nValue2);
  return in.ok();
}

bool SCScriptShowWeb::Read(SocketInputStream& in) {
  // Here the numbers come before the kind byte; in SCPlayFlash the kind byte comes first.
  for (std::int32_t& value : m_anValue) {
    in.ReadInt(value);
  }
  in.ReadByte(m_btKind);
  in.ReadLongStr(m_sText);
  return in.ok();
}

bool SCRetBankResult::Read(SocketInputStream& in) {
  in.ReadByte(m_btResult);
  in.ReadInt(m_nValue);
  in.ReadByte(m_btValue);
  return in.ok();
}

bool SCTableScript::Read(SocketInputStream& in) {
  in.ReadByte(m_btValue);
  return in.ok();
}

bool SCMagicBox::Read(SocketInputStream& in) {
  in.ReadByte(m_btValue1);
  in.ReadByte(m_btValue2);
  readBytes(in, m_abData);
  return in.ok();
}

bool SCScriptPot::Read(SocketInputStream& in) {
  in.ReadInt(m_nValue);
  return in.ok();
}

bool SCShareRecord::Read(SocketInputStream& in) {
  in.ReadInt(m_nValue);
  return in.ok();
}

bool CSGoldToMobile::Write(SocketOutputStream& out) const {
  out.WriteInt(m_nAmount);
  return true;
}

bool CSRaceBet::Write(SocketOutputStream& out) const {
  out.WriteByte(m_btFlag);
  // With flag 0 the body is that single byte, and runner and bet are left out even if set.
  if (m_btFlag != 0) {
    out.WriteByte(m_btRunner);
    out.WriteInt(m_nBet);
  }
  return true;
}

bool CSSetBankPswd::Write(SocketOutputStream& out) const {
  out.WriteByte(m_btMode);
  if (m_btMode != 0) {
    writeStr(out, m_sText1);
    writeStr(out, m_sText2);
    writeStr(out, m_sText3);
    writeStr(out, m_sText4);
  } else {
    writeStr(out, m_sShort);
  }
  writeStr(out, m_sLast);
  return true;
}

unsigned CSSetBankPswd::GetPacketSize() const {
  // Repeats the branch of Write: the texts of the other form add nothing, whatever they contain.
  unsigned texts =
      m_btMode != 0 ? strSize(m_sText1) + strSize(m_sText2) + strSize(m_sText3) + strSize(m_sText4) : strSize(m_sShort);
  return 1 + texts + strSize(m_sLast);
}

bool CSAskChangeBankGold::Write(SocketOutputStream& out) const {
  out.WriteInt(m_nAmount);
  // An amount of -500 is followed by the text; 500 and 0 are sent as the bare 4 bytes.
  if (m_nAmount < 0) {
    writeStr(out, m_sText);
  }
  return true;
}

unsigned CSAskChangeBankGold::GetPacketSize() const { return 4 + (m_nAmount < 0 ? strSize(m_sText) : 0); }

bool CSTransferGold::Write(SocketOutputStream& out) const {
  writeStr(out, m_sNickName);
  writeStr(out, m_sText);
  // The amount follows two texts of varying length, so it has no fixed offset in the body.
  out.WriteInt(m_nAmount);
  return true;
}

unsigned CSTransferGold::GetPacketSize() const { return strSize(m_sNickName) + strSize(m_sText) + 4; }

bool CSMagicBox::Write(SocketOutputStream& out) const {
  out.WriteByte(m_btValue1);
  out.WriteByte(m_btValue2);
  return true;
}

// No part of the client acts on these.
int SCTurnPlateInitHandle::Execute(SCTurnPlateInit*, Player*) { return EXECUTE_DONE; }
// These bodies are needed although they do nothing: Execute in ServerMessage is virtual and calls
// them, so dropping one leaves the program without a function it links to.
int SCTurnPlateStartHandle::Execute(SCTurnPlateStart*, Player*) { return EXECUTE_DONE; }
int SCTurnPlateDeadHandle::Execute(SCTurnPlateDead*, Player*) { return EXECUTE_DONE; }
int SCEggCountHandle::Execute(SCEggCount*, Player*) { return EXECUTE_DONE; }
int SCPlayFlashHandle::Execute(SCPlayFlash*, Player*) { return EXECUTE_DONE; }
int SCCanClickGetHandle::Execute(SCCanClickGet*, Player*) { return EXECUTE_DONE; }
int SCGoldToMobileHandle::Execute(SCGoldToMobile*, Player*) { return EXECUTE_DONE; }
int SCRaceStartHandle::Execute(SCRaceStart*, Player*) { return EXECUTE_DONE; }
int SCRaceResultHandle::Execute(SCRaceResult*, Player*) { return EXECUTE_DONE; }
int SCRaceBetHandle::Execute(SCRaceBet*, Player*) { return EXECUTE_DONE; }
int SCRGoldChangeHandle::Execute(SCRGoldChange*, Player*) { return EXECUTE_DONE; }
int SCScriptShowWebHandle::Execute(SCScriptShowWeb*, Player*) { return EXECUTE_DONE; }
int SCRetBankResultHandle::Execute(SCRetBankResult*, Player*) { return EXECUTE_DONE; }
int SCTableScriptHandle::Execute(SCTableScript*, Player*) { return EXECUTE_DONE; }
int SCMagicBoxHandle::Execute(SCMagicBox*, Player*) { return EXECUTE_DONE; }
int SCScriptPotHandle::Execute(SCScriptPot*, Player*) { return EXECUTE_DONE; }
int SCShareRecordHandle::Execute(SCShareRecord*, Player*) { return EXECUTE_DONE; }

}  // namespace Packets
