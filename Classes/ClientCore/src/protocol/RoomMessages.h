/*
 * Declares the wire messages by which the client learns of rooms, tables and gifts and asks for
 * changes to them. An incoming message is filled by its Read, then ServerMessage::Execute passes
 * it to the matching Handle struct, whose body belongs to the subsystem that acts on it. An
 * outgoing request is filled through its public fields, measured by GetPacketSize and emitted by
 * Write. Where a request has a counterpart from the server, the ids are neighbours with the
 * request one lower, as 7 and 8 for rooms or 401 and 402 for the fee.
 */
#pragma once

// Room, table, queue and chat messages: the room list and its hours, entering
// and leaving rooms and tables, readiness, turns, changing tables, the room's
// texts, and the table's extras (voice emotions, automatic play, gifts and
// the bonus jackpot).

#include <cstdint>
#include <vector>

#include "ClientCore/protocol/CLIENTUSER.h"
#include "ClientCore/protocol/ClientRequest.h"
#include "ClientCore/protocol/GIFTITEM.h"
#include "ClientCore/protocol/ROOMINFO.h"
#include "ClientCore/protocol/ROOMTIME.h"
#include "ClientCore/protocol/ServerMessage.h"

namespace Packets {

// The handler structs name these classes by pointer, while the classes take the handler structs as
// template arguments; declaring the names first breaks that circle.
class SCRoomInfo;
class SCEnterRoom;
class SCEnterTable;
class SCRoomPlayerCount;
class SCUserOffline;
class SCLeaveTable;
class SCPlayerStart;
class SCSay;
class SCQueue;
class SCQueueLen;
class SCTurn;
class SCTableState;
class SCVoiceEmotion;
class SCReturnTable;
class SCAutoOutCard;
class SCGiftList;
class SCSendGift;
class SCChangeTable;
class SCJackPot;
class SCWinBet;
class SCQueryInput;
class SCRoomNameChanged;
class SCChangeNewTable;
class SCRoomTime;
class SCAskRoomFee;

// ServerMessage::Execute calls this static function by name and has already cast the message to
// its own class, so name, parameters and int result have to stay in this form for each handler.
struct SCRoomInfoHandle {
  static int Execute(SCRoomInfo* message, Player* myself);
};
struct SCEnterRoomHandle {
  static int Execute(SCEnterRoom* message, Player* myself);
};
struct SCEnterTableHandle {
  static int Execute(SCEnterTable* message, Player* myself);
};
struct SCRoomPlayerCountHandle {
  static int Execute(SCRoomPlayerCount* message, Player* myself);
};
struct SCUserOfflineHandle {
  static int Execute(SCUserOffline* message, Player* myself);
};
struct SCLeaveTableHandle {
  static int Execute(SCLeaveTable* message, Player* myself);
};
struct SCPlayerStartHandle {
  static int Execute(SCPlayerStart* message, Player* myself);
};
struct SCSayHandle {
  static int Execute(SCSay* message, Player* myself);
};
struct SCQueueHandle {
  static int Execute(SCQueue* message, Player* myself);
};
struct SCQueueLenHandle {
  static int Execute(SCQueueLen* message, Player* myself);
};
struct SCTurnHandle {
  static int Execute(SCTurn* message, Player* myself);
};
struct SCTableStateHandle {
  static int Execute(SCTableState* message, Player* myself);
};
struct SCVoiceEmotionHandle {
  static int Execute(SCVoiceEmotion* message, Player* myself);
};
struct SCReturnTableHandle {
  static int Execute(SCReturnTable* message, Player* myself);
};
struct SCAutoOutCardHandle {
  static int Execute(SCAutoOutCard* message, Player* myself);
};
struct SCGiftListHandle {
  static int Execute(SCGiftList* message, Player* myself);
};
struct SCSendGiftHandle {
  static int Execute(SCSendGift* message, Player* myself);
};
struct SCChangeTableHandle {
  static int Execute(SCChangeTable* message, Player* myself);
};
struct SCJackPotHandle {
  static int Execute(SCJackPot* message, Player* myself);
};
struct SCWinBetHandle {
  static int Execute(SCWinBet* message, Player* myself);
};
struct SCQueryInputHandle {
  static int Execute(SCQueryInput* message, Player* myself);
};
struct SCRoomNameChangedHandle {
  static int Execute(SCRoomNameChanged* message, Player* myself);
};
struct SCChangeNewTableHandle {
  static int Execute(SCChangeNewTable* message, Player* myself);
};
struct SCRoomTimeHandle {
  static int Execute(SCRoomTime* message, Player* myself);
};
struct SCAskRoomFeeHandle {
  static int Execute(SCAskRoomFee* message, Player* myself);
};

// The rooms of this game server.
class SCRoomInfo : public ServerMessage<SCRoomInfo, SCRoomInfoHandle, 6, 6161> {
 public:
  // SCRoomTime has the same limit because its pairs are matched to these rooms by index; change
  // both together.
  static constexpr int kMaxRooms = 20;

  bool Read(SocketInputStream& in) override;

  // Entries of m_aRooms from this index on hold no room, so loops stop here and not at kMaxRooms.
  int m_nCount = 0;  // rooms kept, at most kMaxRooms
  ROOMINFO m_aRooms[kMaxRooms] = {};
};

// The answer to entering or leaving a room.
class SCEnterRoom : public ServerMessage<SCEnterRoom, SCEnterRoomHandle, 8, 509> {
 public:
  // These 502 bytes, the result byte, the room id and the flags word take 507 of the 509 bytes
  // allowed for the message, so a higher limit here needs a higher one there.
  static constexpr unsigned kMaxTables = 502;
  // The same 16 bits as CSEnterRoom::kLeaveRoom, but signed. Compare m_nRoomId with this constant
  // and not with 0xFFFF: after promotion to int the two are -1 and 65535, which are unequal.
  static constexpr std::int16_t kBackToLobby = -1;
  // The values have gaps, and m_btResult is a raw byte that can hold a number outside this list,
  // so a switch over it needs a default branch.
  enum : std::uint8_t {
    kResultEntered = 0,
    kResultFull = 2,
    kResultTooPoor = 3,
    kResultTooRich = 50,
    kResultNoRoom = 100,
  };

  bool Read(SocketInputStream& in) override;

  std::uint8_t m_btResult = 0;
  std::int16_t m_nRoomId = 0;
  unsigned m_nTableCount = 0;  // table-state bytes kept, one per table
  std::uint8_t m_abTableState[kMaxTables] = {};
  std::uint16_t m_wFlags = 0;
};

// A player seated at my table.
class SCEnterTable : public ServerMessage<SCEnterTable, SCEnterTableHandle, 10, 622> {
 public:
  bool Read(SocketInputStream& in) override;

  std::int16_t m_nTable = 0;
  CLIENTUSER m_User = {};
};

// For a body of plain numbers the last template argument is the sum of the field sizes, here 2 + 4
// = 6. A new field has to be added to it.
class SCRoomPlayerCount : public ServerMessage<SCRoomPlayerCount, SCRoomPlayerCountHandle, 11, 6> {
 public:
  bool Read(SocketInputStream& in) override;

  std::uint16_t m_wValue = 0;
  std::int32_t m_nCount = 0;
};

// The user is identified by nickname, whereas SCLeaveTable gives a numeric id, so the two cannot
// be matched by one key.
class SCUserOffline : public ServerMessage<SCUserOffline, SCUserOfflineHandle, 13, 22> {
 public:
  bool Read(SocketInputStream& in) override;

  char m_sNickName[41] = {};
  std::uint8_t m_btValue = 0;
};

class SCLeaveTable : public ServerMessage<SCLeaveTable, SCLeaveTableHandle, 15, 8> {
 public:
  bool Read(SocketInputStream& in) override;

  std::uint16_t m_wReserve1 = 0;
  std::uint16_t m_wReserve2 = 0;
  std::int32_t m_nChrId = 0;
};

// Readiness: bit i set when absolute seat i is ready.
class SCPlayerStart : public ServerMessage<SCPlayerStart, SCPlayerStartHandle, 17, 1> {
 public:
  bool Read(SocketInputStream& in) override;

  // A mask of 0x05 means that seats 0 and 2 are ready. The seats are absolute, so a view that
  // rotates the table has to convert them first.
  std::uint8_t m_btMask = 0;
};

// A room text: a hint, a marquee line, or both.
class SCSay : public ServerMessage<SCSay, SCSayHandle, 22, 600> {
 public:
  // The low four bits hold the kind and the top bit stands apart from it: 0x0D is a room hint,
  // 0x0E a marquee line, and 0x8D a room hint that is a marquee line as well.
  static constexpr std::uint8_t kKindMask = 0x0F;
  static constexpr std::uint8_t kMarqueeBit = 0x80;
  enum : std::uint8_t {
    kKindRoomHint = 13,
    kKindMarquee = 14,
  };

  bool Read(SocketInputStream& in) override;

  // Compare this with the enum, not m_btKind itself: 0x8D equals kKindRoomHint (13) only after
  // masking.
  int kind() const { return m_btKind & kKindMask; }
  // Test this in addition to kind(), not as an alternative to it, or a hint with the top bit set
  // loses one of its two displays.
  bool isMarquee() const { return kind() == kKindMarquee || (m_btKind & kMarqueeBit) != 0; }

  char m_sSpeaker[41] = {};
  std::uint8_t m_btKind = 0;
  char m_sName[41] = {};
  char m_sText[515] = {};  // a backslash stands for a line break
};

// CSQueue has no field for a direction, so this byte is what tells the client whether it now
// stands in the queue.
class SCQueue : public ServerMessage<SCQueue, SCQueueHandle, 24, 1> {
 public:
  static constexpr std::uint8_t kQueued = 1;

  bool Read(SocketInputStream& in) override;

  std::uint8_t m_btQueued = 0;
};

class SCQueueLen : public ServerMessage<SCQueueLen, SCQueueLenHandle, 25, 4> {
 public:
  bool Read(SocketInputStream& in) override;

  std::int32_t m_nLen = 0;  // entrants in a match room
};

// The player is given by id, not by seat; the seat has to be found from the id.
class SCTurn : public ServerMessage<SCTurn, SCTurnHandle, 27, 5> {
 public:
  bool Read(SocketInputStream& in) override;

  std::int32_t m_nChrId = 0;
  std::uint8_t m_btValue = 0;
};

// Carries one index and a 2-byte state, while SCEnterRoom packs one byte per table, so the two
// forms need separate decoding.
class SCTableState : public ServerMessage<SCTableState, SCTableStateHandle, 30, 6> {
 public:
  bool Read(SocketInputStream& in) override;

  std::int32_t m_nIndex = 0;
  std::uint16_t m_wState = 0;
};

class SCVoiceEmotion : public ServerMessage<SCVoiceEmotion, SCVoiceEmotionHandle, 36, 27> {
 public:
  bool Read(SocketInputStream& in) override;

  // The high byte is the id and the low byte the class: 0x0503 gives 5 here and 3 from
  // emotionClass(). The field is unsigned, so an id of 128 or more does not turn negative in the
  // shift.
  int emotionId() const { return m_wEmotion >> 8; }
  int emotionClass() const { return m_wEmotion & 0xFF; }

  std::uint16_t m_wEmotion = 0;
  std::int32_t m_nChrId = 0;
  char m_sText[44] = {};
};

class SCReturnTable : public ServerMessage<SCReturnTable, SCReturnTableHandle, 43, 4> {
 public:
  bool Read(SocketInputStream& in) override;

  std::int32_t m_nChrId = 0;
};

class SCAutoOutCard : public ServerMessage<SCAutoOutCard, SCAutoOutCardHandle, 45, 1> {
 public:
  bool Read(SocketInputStream& in) override;

  std::uint8_t m_btState = 0;  // 0 hides the automatic-play overlay
};

// The gifts go into a vector, unlike the fixed arrays of the room list, so a short list does not
// reserve space for the 33801 bytes the message may reach.
class SCGiftList : public ServerMessage<SCGiftList, SCGiftListHandle, 87, 33801> {
 public:
  bool Read(SocketInputStream& in) override;

  std::vector<GIFTITEM> m_Gifts;
};

// Three ints take 12 of the 62 bytes allowed, which leaves 50 for both texts together.
class SCSendGift : public ServerMessage<SCSendGift, SCSendGiftHandle, 89, 62> {
 public:
  bool Read(SocketInputStream& in) override;

  std::int32_t m_nValue1 = 0;
  std::int32_t m_nValue2 = 0;
  char m_sIcon[64] = {};
  char m_sName[36] = {};
  std::int32_t m_nValue3 = 0;
};

// Names a table and a seat but no player, 2 + 1 = 3 bytes; SCChangeNewTable adds a player id and
// comes to 7.
class SCChangeTable : public ServerMessage<SCChangeTable, SCChangeTableHandle, 118, 3> {
 public:
  bool Read(SocketInputStream& in) override;

  std::int16_t m_nTable = 0;
  std::uint8_t m_btSeat = 0;
};

class SCJackPot : public ServerMessage<SCJackPot, SCJackPotHandle, 135, 6> {
 public:
  bool Read(SocketInputStream& in) override;

  // Unsigned, so amounts above 2147483647 are valid and would turn negative in a 32-bit int.
  std::uint32_t m_dwJackPot = 0;
  std::uint8_t m_btMaxBet = 0;
  std::uint8_t m_btBet = 0;
};

// The numbers take 4 + 1 + 1 + 4 = 10 of the 31 bytes, which leaves 21 for the nickname.
class SCWinBet : public ServerMessage<SCWinBet, SCWinBetHandle, 149, 31> {
 public:
  bool Read(SocketInputStream& in) override;

  char m_sNickName[42] = {};
  std::int32_t m_nRate = 0;
  std::uint8_t m_btValue1 = 0;
  std::uint8_t m_btValue2 = 0;
  std::int32_t m_nWin = 0;
};

// Asks for a gift recipient's nickname.
class SCQueryInput : public ServerMessage<SCQueryInput, SCQueryInputHandle, 246, 258> {
 public:
  bool Read(SocketInputStream& in) override;

  // CSInputData, which carries the player's reply, has a text field and nothing else, so neither
  // of these two values goes back with it.
  std::uint8_t m_btValue1 = 0;
  std::uint8_t m_btValue2 = 0;
  char m_sPrompt[256] = {};
};

class SCRoomNameChanged : public ServerMessage<SCRoomNameChanged, SCRoomNameChangedHandle, 290, 39> {
 public:
  bool Read(SocketInputStream& in) override;

  char m_sName[66] = {};
  std::int32_t m_nRate = 0;
  std::uint16_t m_wFlags = 0;
};

class SCChangeNewTable : public ServerMessage<SCChangeNewTable, SCChangeNewTableHandle, 303, 7> {
 public:
  bool Read(SocketInputStream& in) override;

  std::int32_t m_nChrId = 0;
  std::int16_t m_nTable = 0;
  std::uint8_t m_btSeat = 0;
};

// Opening hours; pair i belongs to room i.
class SCRoomTime : public ServerMessage<SCRoomTime, SCRoomTimeHandle, 372, 161> {
 public:
  // Equal to SCRoomInfo::kMaxRooms so that a room index also fits m_aTimes. The two messages have
  // counts of their own, so check an index against both before joining a room with its hours.
  static constexpr int kMaxRooms = 20;

  bool Read(SocketInputStream& in) override;

  int m_nCount = 0;  // pairs kept, at most kMaxRooms
  ROOMTIME m_aTimes[kMaxRooms] = {};
};

class SCAskRoomFee : public ServerMessage<SCAskRoomFee, SCAskRoomFeeHandle, 402, 9> {
 public:
  bool Read(SocketInputStream& in) override;

  // Test this before m_nFee, which holds a number, 0 by default, whether or not there is something
  // to show.
  std::uint8_t m_btFlag = 0;  // 0: nothing to show
  std::int32_t m_nFee = 0;    // service fee per game
  std::int32_t m_nReserve = 0;
};

// One request both enters and leaves: an ordinary id enters that room and kLeaveRoom leaves, so
// 0xFFFF cannot serve as a room id.
class CSEnterRoom : public ClientRequest<7> {
 public:
  static constexpr std::uint16_t kLeaveRoom = 0xFFFF;

  bool Write(SocketOutputStream& out) const override;
  // Has to equal the number of bytes Write puts out, here one word; a field added to one must be
  // added to the other.
  unsigned GetPacketSize() const override { return 2; }

  std::uint16_t m_wRoomId = 0;
};

// Sits down to watch a match table.
class CSEnterTable : public ClientRequest<9> {
 public:
  bool Write(SocketOutputStream& out) const override;
  // A 2-byte table and a 1-byte seat.
  unsigned GetPacketSize() const override { return 3; }

  std::int16_t m_nTable = 0;
  std::uint8_t m_btSeat = 0;
};

// There are no fields to fill; the id alone says what is asked.
class CSLeaveTable : public EmptyRequest<14> {};
class CSPlayerStart : public EmptyRequest<16> {};

class CSSay : public ClientRequest<21> {
 public:
  bool Write(SocketOutputStream& out) const override;
  // Depends on the texts, so it is meaningful only once the fields are filled, and they must not
  // change before Write.
  unsigned GetPacketSize() const override;

  std::uint8_t m_btKind = 0;
  char m_sName[41] = {};
  char m_sText[256] = {};
};

// Joins or leaves the queue.
class CSQueue : public EmptyRequest<23> {};

class CSVoiceEmotion : public ClientRequest<35> {
 public:
  bool Write(SocketOutputStream& out) const override;
  unsigned GetPacketSize() const override;

  // The layout SCVoiceEmotion takes apart: id 5 with class 3 is 5 << 8 | 3 = 0x0503.
  std::uint16_t m_wEmotion = 0;  // emotion id << 8 | emotion class
  char m_sText[256] = {};
};

class CSReturnTable : public EmptyRequest<42> {};

class CSAutoOutCard : public ClientRequest<44> {
 public:
  static constexpr std::uint8_t kStop = 0;

  bool Write(SocketOutputStream& out) const override;
  unsigned GetPacketSize() const override { return 1; }

  // A request left at its default asks to stop automatic play.
  std::uint8_t m_btValue = kStop;
};

class CSQuestGiftList : public ClientRequest<86> {
 public:
  bool Write(SocketOutputStream& out) const override;
  unsigned GetPacketSize() const override;

  // Convert the text before copying it in. With a terminating zero the array holds 255 bytes, or
  // 127 two-byte GBK characters.
  char m_sName[256] = {};  // GBK
};

class CSSendGift : public ClientRequest<88> {
 public:
  bool Write(SocketOutputStream& out) const override;
  unsigned GetPacketSize() const override;

  // Room for 15 two-byte characters and the terminator; a longer text has to be cut between
  // characters, not inside one.
  char m_sGift[32] = {};       // GBK
  char m_sNickName[256] = {};  // GBK
};

class CSJackPot : public ClientRequest<134> {
 public:
  // The type must stay unsigned: 0x85 is 133, which a signed byte would hold as -123.
  enum : std::uint8_t {
    kAutoBetOff = 0,
    kAutoBetOn = 0x85,
  };

  bool Write(SocketOutputStream& out) const override;
  unsigned GetPacketSize() const override { return 1; }

  std::uint8_t m_btValue = kAutoBetOff;
};

// The player's reply to SCQueryInput.
class CSInputData : public ClientRequest<245> {
 public:
  bool Write(SocketOutputStream& out) const override;
  unsigned GetPacketSize() const override;

  char m_sText[256] = {};  // GBK
};

class CSChangeNewTable : public ClientRequest<302> {
 public:
  bool Write(SocketOutputStream& out) const override;
  unsigned GetPacketSize() const override { return 2; }

  std::int16_t m_nValue = 0;
};

// Quick start: the server chooses a room and a table.
class CSDoFastPlay : public EmptyRequest<312> {};

class CSAskRoomFee : public ClientRequest<401> {
 public:
  bool Write(SocketOutputStream& out) const override;
  unsigned GetPacketSize() const override { return 4; }

  // The reply is SCAskRoomFee, whose flag says whether there is a fee to show.
  std::int32_t m_nValue = 0;
};

using SCRoomInfoFactory = PacketFactoryOf<SCRoomInfo>;
using SCEnterRoomFactory = PacketFactoryOf<SCEnterRoom>;
using SCEnterTableFactory = PacketFactoryOf<SCEnterTable>;
using SCRoomPlayerCountFactory = PacketFactoryOf<SCRoomPlayerCount>;
using SCUserOfflineFactory = PacketFactoryOf<SCUserOffline>;
using SCLeaveTableFactory = PacketFactoryOf<SCLeaveTable>;
using SCPlayerStartFactory = PacketFactoryOf<SCPlayerStart>;
using SCSayFactory = PacketFactoryOf<SCSay>;
using SCQueueFactory = PacketFactoryOf<SCQueue>;
using SCQueueLenFactory = PacketFactoryOf<SCQueueLen>;
using SCTurnFactory = PacketFactoryOf<SCTurn>;
using SCTableStateFactory = PacketFactoryOf<SCTableState>;
using SCVoiceEmotionFactory = PacketFactoryOf<SCVoiceEmotion>;
using SCReturnTableFactory = PacketFactoryOf<SCReturnTable>;
using SCAutoOutCardFactory = PacketFactoryOf<SCAutoOutCard>;
using SCGiftListFactory = PacketFactoryOf<SCGiftList>;
using SCSendGiftFactory = PacketFactoryOf<SCSendGift>;
using SCChangeTableFactory = PacketFactoryOf<SCChangeTable>;
using SCJackPotFactory = PacketFactoryOf<SCJackPot>;
using SCWinBetFactory = PacketFactoryOf<SCWinBet>;
using SCQueryInputFactory = PacketFactoryOf<SCQueryInput>;
using SCRoomNameChangedFactory = PacketFactoryOf<SCRoomNameChanged>;
using SCChangeNewTableFactory = PacketFactoryOf<SCChangeNewTable>;
using SCRoomTimeFactory = PacketFactoryOf<SCRoomTime>;
using SCAskRoomFeeFactory = PacketFactoryOf<SCAskRoomFee>;

}  // namespace Packets
