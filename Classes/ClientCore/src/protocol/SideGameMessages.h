/*
 * Gives each message an id, a size limit and typed fields, and ties each server message to a
 * handler struct through ServerMessage. Some layouts depend on their own content: SCRaceStart
 * follows its flags, SCRaceResult its group counts, and CSRaceBet, CSSetBankPswd and
 * CSAskChangeBankGold a flag, a mode or the sign of an amount. For those requests Write and
 * GetPacketSize test the same field separately, so it must not change between the two calls.
 */
#pragma once

// The turn plate, the race game, eggs, flash shows, scripts, the bank, gold
// transfer and the magic box. The client keeps these only as message
// classes: the server messages are read in step with the stream and their
// handlers do nothing; the requests are never sent.

#include <cstdint>
#include <string>

#include "ClientCore/protocol/ClientRequest.h"
#include "ClientCore/protocol/ServerMessage.h"
#include "ClientCore/protocol/WireText.h"

namespace Packets {

// Declared ahead because handlers and messages refer to each other.
class SCTurnPlateInit;
class SCTurnPlateStart;
class SCTurnPlateDead;
class SCEggCount;
class SCPlayFlash;
class SCCanClickGet;
class SCGoldToMobile;
class SCRaceStart;
class SCRaceResult;
class SCRaceBet;
class SCRGoldChange;
class SCScriptShowWeb;
class SCRetBankResult;
class SCTableScript;
class SCMagicBox;
class SCScriptPot;
class SCShareRecord;

// Handlers stand before the message classes because each class passes its handler to
// ServerMessage, which calls Execute on it.
struct SCTurnPlateInitHandle {
  static int Execute(SCTurnPlateInit* message, Player* myself);
};
struct SCTurnPlateStartHandle {
  static int Execute(SCTurnPlateStart* message, Player* myself);
};
struct SCTurnPlateDeadHandle {
  static int Execute(SCTurnPlateDead* message, Player* myself);
};
struct SCEggCountHandle {
  static int Execute(SCEggCount* message, Player* myself);
};
struct SCPlayFlashHandle {
  static int Execute(SCPlayFlash* message, Player* myself);
};
struct SCCanClickGetHandle {
  static int Execute(SCCanClickGet* message, Player* myself);
};
struct SCGoldToMobileHandle {
  static int Execute(SCGoldToMobile* message, Player* myself);
};
struct SCRaceStartHandle {
  static int Execute(SCRaceStart* message, Player* myself);
};
struct SCRaceResultHandle {
  static int Execute(SCRaceResult* message, Player* myself);
};
struct SCRaceBetHandle {
  static int Execute(SCRaceBet* message, Player* myself);
};
struct SCRGoldChangeHandle {
  static int Execute(SCRGoldChange* message, Player* myself);
};
struct SCScriptShowWebHandle {
  static int Execute(SCScriptShowWeb* message, Player* myself);
};
struct SCRetBankResultHandle {
  static int Execute(SCRetBankResult* message, Player* myself);
};
struct SCTableScriptHandle {
  static int Execute(SCTableScript* message, Player* myself);
};
struct SCMagicBoxHandle {
  static int Execute(SCMagicBox* message, Player* myself);
};
struct SCScriptPotHandle {
  static int Execute(SCScriptPot* message, Player* myself);
};
struct SCShareRecordHandle {
  static int Execute(SCShareRecord* message, Player* myself);
};

// The body is held as raw bytes without a layout; the array length and the limit of 48 have to
// agree.
class SCTurnPlateInit : public ServerMessage<SCTurnPlateInit, SCTurnPlateInitHandle, 202, 48> {
 public:
  bool Read(SocketInputStream& in) override;

  std::uint8_t m_abData[48] = {};
};

class SCTurnPlateStart : public ServerMessage<SCTurnPlateStart, SCTurnPlateStartHandle, 204, 1> {
 public:
  bool Read(SocketInputStream& in) override;

  std::uint8_t m_btValue = 0;
};

// The limit is 0 because the id is the whole message.
class SCTurnPlateDead : public ServerMessage<SCTurnPlateDead, SCTurnPlateDeadHandle, 206, 0> {
 public:
  bool Read(SocketInputStream& in) override;
};

class SCEggCount : public ServerMessage<SCEggCount, SCEggCountHandle, 216, 8> {
 public:
  bool Read(SocketInputStream& in) override;

  std::int32_t m_nValue1 = 0;
  std::int32_t m_nValue2 = 0;
};

// The kind byte and five ints take 21 of the 279 bytes, leaving 258 for the text.
class SCPlayFlash : public ServerMessage<SCPlayFlash, SCPlayFlashHandle, 217, 279> {
 public:
  static constexpr int kValues = 5;

  bool Read(SocketInputStream& in) override;

  std::uint8_t m_btKind = 0;
  std::int32_t m_anValue[kValues] = {};
  char m_sText[256] = {};
};

class SCCanClickGet : public ServerMessage<SCCanClickGet, SCCanClickGetHandle, 218, 1> {
 public:
  bool Read(SocketInputStream& in) override;

  std::uint8_t m_btValue = 0;
};

class SCGoldToMobile : public ServerMessage<SCGoldToMobile, SCGoldToMobileHandle, 221, 4> {
 public:
  bool Read(SocketInputStream& in) override;

  std::int32_t m_nValue = 0;
};

// The race game's start; its flags choose what follows.
class SCRaceStart : public ServerMessage<SCRaceStart, SCRaceStartHandle, 222, 32> {
 public:
  // The two top bits choose the layout. The remaining six matter only when runners are present,
  // where one set bit is enough to leave the value out.
  enum : std::uint8_t {
    kFlagRunners = 0x80,  // four words follow
    kFlagNamed = 0x40,    // without runners: a value and a name follow
    kLowBits = 0x3F,      // with runners and all of these clear: a value follows
  };
  static constexpr int kRunners = 4;

  bool Read(SocketInputStream& in) override;

  std::uint8_t m_btFlags = 0;
  // Filled only when kFlagRunners is set; otherwise the words keep their initial zeros.
  std::uint16_t m_awRunner[kRunners] = {};
  // Present in each layout except runners with a low bit set, such as 0x81. A zero here can
  // therefore mean that nothing was sent.
  std::uint32_t m_dwValue = 0;
  // Filled only when kFlagNamed is set and kFlagRunners is not.
  char m_sName[42] = {};
};

// The race game's result: five groups of up to eleven 8-byte records.
class SCRaceResult : public ServerMessage<SCRaceResult, SCRaceResultHandle, 223, 468> {
 public:
  static constexpr int kGroups = 5;
  // Limits what is stored, not what may be sent. Five full groups with the six leading bytes make
  // 6 + 5 * (1 + 11 * 8) = 451 bytes, within the limit of 468.
  static constexpr int kMaxRecords = 11;
  static constexpr unsigned kRecordSize = 8;

  struct Group {
    // Rows of m_abRecord from this index on are not part of the result. The count is 0 for a group
    // whose reading failed.
    int m_nCount;  // records kept, at most kMaxRecords
    std::uint8_t m_abRecord[kMaxRecords][kRecordSize];
  };

  bool Read(SocketInputStream& in) override;

  std::uint8_t m_btValue = 0;
  // Precedes the groups on the wire, after m_btValue.
  std::uint8_t m_abValue[5] = {};
  Group m_aGroups[kGroups] = {};
};

// The fixed fields take 1 + 4 + 20 = 25 of the 46 bytes, leaving 21 for the name.
class SCRaceBet : public ServerMessage<SCRaceBet, SCRaceBetHandle, 225, 46> {
 public:
  bool Read(SocketInputStream& in) override;

  char m_sName[41] = {};
  std::uint8_t m_btValue = 0;
  std::int32_t m_nBet = 0;
  std::uint8_t m_abData[20] = {};
};

class SCRGoldChange : public ServerMessage<SCRGoldChange, SCRGoldChangeHandle, 226, 29> {
 public:
  bool Read(SocketInputStream& in) override;

  char m_sName[42] = {};
  std::int32_t m_nValue1 = 0;
  std::int32_t m_nValue2 = 0;
};

// Four ints and the kind byte take 17 of the 519 bytes, leaving 502 for the text.
class SCScriptShowWeb : public ServerMessage<SCScriptShowWeb, SCScriptShowWebHandle, 229, 519> {
 public:
  static constexpr int kValues = 4;

  bool Read(SocketInputStream& in) override;

  std::int32_t m_anValue[kValues] = {};
  std::uint8_t m_btKind = 0;
  // A string rather than a 256-byte array as in SCPlayFlash, since the text may be longer than
  // such an array.
  std::string m_sText;
};

class SCRetBankResult : public ServerMessage<SCRetBankResult, SCRetBankResultHandle, 257, 6> {
 public:
  bool Read(SocketInputStream& in) override;

  std::uint8_t m_btResult = 0;
  std::int32_t m_nValue = 0;
  std::uint8_t m_btValue = 0;
};

class SCTableScript : public ServerMessage<SCTableScript, SCTableScriptHandle, 278, 1> {
 public:
  bool Read(SocketInputStream& in) override;

  std::uint8_t m_btValue = 0;
};

// Two single bytes and a raw block, 1 + 1 + 64 = 66; a different block length changes the limit
// too.
class SCMagicBox : public ServerMessage<SCMagicBox, SCMagicBoxHandle, 294, 66> {
 public:
  bool Read(SocketInputStream& in) override;

  std::uint8_t m_btValue1 = 0;
  std::uint8_t m_btValue2 = 0;
  std::uint8_t m_abData[64] = {};
};

class SCScriptPot : public ServerMessage<SCScriptPot, SCScriptPotHandle, 299, 4> {
 public:
  bool Read(SocketInputStream& in) override;

  std::int32_t m_nValue = 0;
};

class SCShareRecord : public ServerMessage<SCShareRecord, SCShareRecordHandle, 300, 4> {
 public:
  bool Read(SocketInputStream& in) override;

  std::int32_t m_nValue = 0;
};

// These three differ only in their id, which must stay unique since the body carries nothing to
// tell them apart.
class CSTurnPlateStart : public EmptyRequest<203> {};
class CSTurnPlateStop : public EmptyRequest<205> {};
class CSTurnPlateClose : public EmptyRequest<207> {};

class CSGoldToMobile : public ClientRequest<220> {
 public:
  bool Write(SocketOutputStream& out) const override;
  unsigned GetPacketSize() const override { return 4; }

  std::int32_t m_nAmount = 0;
};

class CSRaceBet : public ClientRequest<224> {
 public:
  bool Write(SocketOutputStream& out) const override;
  // Flag, runner and amount make 1 + 1 + 4 = 6 bytes; without a bet the flag goes alone.
  unsigned GetPacketSize() const override { return m_btFlag != 0 ? 6 : 1; }

  std::uint8_t m_btFlag = 0;  // non-zero: a bet follows
  std::uint8_t m_btRunner = 0;
  std::int32_t m_nBet = 0;
};

class CSOpenBank : public EmptyRequest<254> {};

// Sets the bank password: the full form (mode non-zero) carries four texts,
// the short form one; both end with one more text.
class CSSetBankPswd : public ClientRequest<255> {
 public:
  bool Write(SocketOutputStream& out) const override;
  // One mode byte, the texts of the chosen form and m_sLast. The sum is worked out from the
  // current contents, so fill the fields first.
  unsigned GetPacketSize() const override;

  // Any non-zero value selects the full form; the value itself is sent too.
  std::uint8_t m_btMode = 0;
  // This and the next three texts are sent in declaration order, and only in the full form.
  char m_sText1[41] = {};
  char m_sText2[19] = {};
  char m_sText3[37] = {};
  char m_sText4[128] = {};
  // Sent only when m_btMode is 0, in place of the four texts above.
  char m_sShort[33] = {};
  // Closes both forms, so it is written outside the branch.
  char m_sLast[256] = {};
};

// Moves gold to or from the bank; a negative amount carries a text.
class CSAskChangeBankGold : public ClientRequest<256> {
 public:
  bool Write(SocketOutputStream& out) const override;
  unsigned GetPacketSize() const override;

  // The sign is the only mark of whether a text follows; 0 counts as not negative.
  std::int32_t m_nAmount = 0;
  // Neither sent nor counted unless the amount is below 0.
  char m_sText[256] = {};
};

// Unlike CSAskChangeBankGold, the text is sent whatever the amount, so an empty one still takes
// its place between nickname and amount.
class CSTransferGold : public ClientRequest<264> {
 public:
  bool Write(SocketOutputStream& out) const override;
  unsigned GetPacketSize() const override;

  char m_sNickName[41] = {};
  char m_sText[256] = {};
  std::int32_t m_nAmount = 0;
};

class CSMagicBox : public ClientRequest<293> {
 public:
  bool Write(SocketOutputStream& out) const override;
  // One byte for each of the two values.
  unsigned GetPacketSize() const override { return 2; }

  std::uint8_t m_btValue1 = 0;
  std::uint8_t m_btValue2 = 0;
};

using SCTurnPlateInitFactory = PacketFactoryOf<SCTurnPlateInit>;
using SCTurnPlateStartFactory = PacketFactoryOf<SCTurnPlateStart>;
using SCTurnPlateDeadFactory = PacketFactoryOf<SCTurnPlateDead>;
using SCEggCountFactory = PacketFactoryOf<SCEggCount>;
using SCPlayFlashFactory = PacketFactoryOf<SCPlayFlash>;
using SCCanClickGetFactory = PacketFactoryOf<SCCanClickGet>;
using SCGoldToMobileFactory = PacketFactoryOf<SCGoldToMobile>;
using SCRaceStartFactory = PacketFactoryOf<SCRaceStart>;
using SCRaceResultFactory = PacketFactoryOf<SCRaceResult>;
using SCRaceBetFactory = PacketFactoryOf<SCRaceBet>;
using SCRGoldChangeFactory = PacketFactoryOf<SCRGoldChange>;
using SCScriptShowWebFactory = PacketFactoryOf<SCScriptShowWeb>;
using SCRetBankResultFactory = PacketFactoryOf<SCRetBankResult>;
using SCTableScriptFactory = PacketFactoryOf<SCTableScript>;
using SCMagicBoxFactory = PacketFactoryOf<SCMagicBox>;
using SCScriptPotFactory = PacketFactoryOf<SCScriptPot>;
using SCShareRecordFactory = PacketFactoryOf<SCShareRecord>;

}  // namespace Packets
