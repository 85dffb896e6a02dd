/*
 * Ties each server message to a handler and a factory, and gives the requests their body layout
 * and size. A message class names itself and its handle struct as template arguments; Read fills
 * its members and the handle's static Execute receives the filled object. Requests work the other
 * way: the caller sets the public members, GetPacketSize tells the body length and Write puts out
 * that many bytes. Requests that carry a single text share one template and differ in their id
 * alone.
 */
#pragma once

// Friends and relations, teams (groups), guilds, the GM call, player lists,
// system and web messages, and the video server. The client keeps these only
// as message classes: the server messages are read in step with the stream
// and their handlers do nothing (apart from one team answer), and the
// requests are never sent.

#include <cstdint>
#include <string>
#include <vector>

#include "ClientCore/protocol/CLIENTUSER.h"
#include "ClientCore/protocol/ClientRequest.h"
#include "ClientCore/protocol/FEATURE.h"
#include "ClientCore/protocol/ServerMessage.h"
#include "ClientCore/protocol/WireText.h"

namespace Packets {

// Handle and message refer to each other: Execute takes a pointer to the message, and the message
// passes the handle to its base as a template argument. Declaring the message names first breaks
// that circle.
class SCRelation;
class SCRetUserInfo;
class SCCreateGroup;
class SCAddGroupMember;
class SCDelGroupMember;
class SCGroupCancel;
class SCGroupOwnerChanged;
class SCRelationSet;
class SCVideoServer;
class SCCallGM;
class SCSystemInfo;
class SCPlayerList;
class SCMatchGuildList;
class SSWebMsg;

// Execute is static and the handle holds no state, so whatever a handler needs has to come through
// the message or the player pointer.
struct SCRelationHandle {
  static int Execute(SCRelation* message, Player* myself);
};
struct SCRetUserInfoHandle {
  static int Execute(SCRetUserInfo* message, Player* myself);
};
struct SCCreateGroupHandle {
  static int Execute(SCCreateGroup* message, Player* myself);
};
struct SCAddGroupMemberHandle {
  static int Execute(SCAddGroupMember* message, Player* myself);
};
struct SCDelGroupMemberHandle {
  static int Execute(SCDelGroupMember* message, Player* myself);
};
struct SCGroupCancelHandle {
  static int Execute(SCGroupCancel* message, Player* myself);
};
struct SCGroupOwnerChangedHandle {
  static int Execute(SCGroupOwnerChanged* message, Player* myself);
};
struct SCRelationSetHandle {
  static int Execute(SCRelationSet* message, Player* myself);
};
struct SCVideoServerHandle {
  static int Execute(SCVideoServer* message, Player* myself);
};
struct SCCallGMHandle {
  static int Execute(SCCallGM* message, Player* myself);
};
struct SCSystemInfoHandle {
  static int Execute(SCSystemInfo* message, Player* myself);
};
struct SCPlayerListHandle {
  static int Execute(SCPlayerList* message, Player* myself);
};
struct SCMatchGuildListHandle {
  static int Execute(SCMatchGuildList* message, Player* myself);
};
struct SSWebMsgHandle {
  static int Execute(SSWebMsg* message, Player* myself);
};

// One kind byte followed by three Strs. The arrays start zeroed, so a text that was never read is
// an empty string.
class SCRelation : public ServerMessage<SCRelation, SCRelationHandle, 48, 140> {
 public:
  bool Read(SocketInputStream& in) override;

  std::uint8_t m_btKind = 0;
  char m_sName1[106] = {};
  char m_sName2[106] = {};
  char m_sText[35] = {};
};

// Another user's record; a user id of 0 ends the body (no such user).
class SCRetUserInfo : public ServerMessage<SCRetUserInfo, SCRetUserInfoHandle, 73, 628> {
 public:
  bool Read(SocketInputStream& in) override;

  // With a user id of 0 only m_nChrId is read; the other fields and m_Feature keep the values they
  // had, zeros in a new object. Check the id before using the rest.
  CLIENTUSER m_User = {};
  FEATURE m_Feature = {};
};

// The body is a single byte, stored as it came.
class SCCreateGroup : public ServerMessage<SCCreateGroup, SCCreateGroupHandle, 100, 1> {
 public:
  bool Read(SocketInputStream& in) override;

  std::uint8_t m_btValue = 0;
};

// A member added to my team. The first byte is both the length of the
// member's name and, when negative, the server's failure code.
class SCAddGroupMember : public ServerMessage<SCAddGroupMember, SCAddGroupMemberHandle, 101, 55> {
 public:
  bool Read(SocketInputStream& in) override;

  std::int8_t m_cResult = 0;  // -6 to -1: the team could not take the member
  // Filled only when m_cResult is positive, as is m_sExtra. On success m_cResult holds the length
  // of this name, not a separate status.
  char m_sName[41] = {};
  char m_sExtra[68] = {};
};

// Carries just a name as its body.
class SCDelGroupMember : public ServerMessage<SCDelGroupMember, SCDelGroupMemberHandle, 102, 22> {
 public:
  bool Read(SocketInputStream& in) override;

  char m_sName[41] = {};
};

// Has no body, so Read consumes nothing and reports the state the stream is already in. The
// arrival of the message is all it says.
class SCGroupCancel : public ServerMessage<SCGroupCancel, SCGroupCancelHandle, 103, 0> {
 public:
  bool Read(SocketInputStream& in) override;
};

// Same body as the member removal, one Str; the message id tells the two apart.
class SCGroupOwnerChanged : public ServerMessage<SCGroupOwnerChanged, SCGroupOwnerChangedHandle, 106, 22> {
 public:
  bool Read(SocketInputStream& in) override;

  char m_sName[41] = {};
};

class SCRelationSet : public ServerMessage<SCRelationSet, SCRelationSetHandle, 108, 1> {
 public:
  bool Read(SocketInputStream& in) override;

  std::uint8_t m_btValue = 0;
};

// Two 16-bit values and a 32-bit one come before the host text, the port and a last byte. With an
// empty host that is 2 + 2 + 4 + 1 + 2 + 1 = 12 bytes.
class SCVideoServer : public ServerMessage<SCVideoServer, SCVideoServerHandle, 114, 28> {
 public:
  bool Read(SocketInputStream& in) override;

  std::int16_t m_nValue1 = 0;
  std::int16_t m_nValue2 = 0;
  std::int32_t m_nValue3 = 0;
  char m_sHost[32] = {};
  std::uint16_t m_wPort = 0;
  std::uint8_t m_btValue = 0;
};

class SCCallGM : public ServerMessage<SCCallGM, SCCallGMHandle, 131, 25> {
 public:
  bool Read(SocketInputStream& in) override;

  std::int32_t m_nValue = 0;
  char m_sText[44] = {};
};

// One kind byte and one Str; a Str's length byte allows at most 255 text bytes, well within this
// array.
class SCSystemInfo : public ServerMessage<SCSystemInfo, SCSystemInfoHandle, 240, 257> {
 public:
  bool Read(SocketInputStream& in) override;

  std::uint8_t m_btKind = 0;
  char m_sText[513] = {};
};

// A list of player names; a positive count gives each name a flag byte.
class SCPlayerList : public ServerMessage<SCPlayerList, SCPlayerListHandle, 267, 22002> {
 public:
  // The members have no defaults, so the reader value-initializes each entry; that is why m_btFlag
  // is 0 in a list without flags.
  struct Entry {
    char m_sName[41];
    std::uint8_t m_btFlag;
  };

  bool Read(SocketInputStream& in) override;

  // Also false for an empty list, since a count of 0 is not positive.
  bool m_bFlagged = false;  // whether the entries carried flag bytes
  std::vector<Entry> m_Players;
};

class SCMatchGuildList : public ServerMessage<SCMatchGuildList, SCMatchGuildListHandle, 288, 260> {
 public:
  struct Guild {
    // The size of a record with an empty name: 1 + 1 + 4 + 2 + 1 = 9. A ten-byte name makes it 19.
    static constexpr unsigned kMinWireSize = 9;

    std::uint8_t m_btValue1;
    char m_sName[65];
    std::int32_t m_nValue2;
    std::int16_t m_nValue3;
    std::uint8_t m_btValue4;

    // Returns nothing; a failed read shows in the stream's ok().
    void Read(SocketInputStream& in);
  };

  bool Read(SocketInputStream& in) override;

  std::vector<Guild> m_Guilds;
};

// The text is read with a long length rather than a Str's single byte, so it goes into a string
// that grows instead of a fixed array.
class SSWebMsg : public ServerMessage<SSWebMsg, SSWebMsgHandle, 296, 65562> {
 public:
  bool Read(SocketInputStream& in) override;

  char m_sName[42] = {};
  std::int32_t m_nValue = 0;
  std::string m_sText;
};

// A request whose body is one Str.
template <std::uint16_t Id>
class TextRequest : public ClientRequest<Id> {
 public:
  bool Write(SocketOutputStream& out) const override {
    writeStr(out, m_sText);
    return true;
  }
  // Counts the length byte too: a three-byte text gives 4, and an empty one still gives 1.
  unsigned GetPacketSize() const override { return strSize(m_sText); }

  // 256 is the largest array strSize accepts: 255 text bytes, the most a length byte can state,
  // and the terminator.
  char m_sText[256] = {};  // GBK
};

// Asks for a user's record by nickname (answered by the user-info message).
class CSAskUserInfo : public TextRequest<4> {};

// Body is the kind byte and then the name as a Str, so its size changes with the name.
class CSAddFriend : public ClientRequest<47> {
 public:
  bool Write(SocketOutputStream& out) const override;
  unsigned GetPacketSize() const override;

  std::uint8_t m_btKind = 0;
  char m_sName[256] = {};
};

// The group requests share the one-text body, so the id in the template argument is what tells
// them apart.
class CSCreateGroup : public TextRequest<97> {};
class CSAddGroupMember : public TextRequest<98> {};
class CSDelGroupMember : public TextRequest<99> {};
class CSChangeGroupOwner : public TextRequest<105> {};

class CSRelationSet : public ClientRequest<107> {
 public:
  bool Write(SocketOutputStream& out) const override;
  // Must stay equal to the single byte Write puts out.
  unsigned GetPacketSize() const override { return 1; }

  std::uint8_t m_btValue = 0;
};

// Same layout as the add-friend request: a kind byte, then one Str of at most 255 bytes.
class CSCallGM : public ClientRequest<130> {
 public:
  bool Write(SocketOutputStream& out) const override;
  unsigned GetPacketSize() const override;

  std::uint8_t m_btKind = 0;
  char m_sText[256] = {};
};

// Nine fixed bytes and then raw data. The 32-bit length lets the data go past the 255 bytes of a
// Str, and the string may hold zero bytes, because it is written by size and not up to a
// terminator.
class CSSystemInfo : public ClientRequest<241> {
 public:
  bool Write(SocketOutputStream& out) const override;
  unsigned GetPacketSize() const override;

  std::uint8_t m_btKind = 0;
  std::uint16_t m_wValue1 = 0;
  std::uint16_t m_wValue2 = 0;
  std::string m_sData;  // sent after its 32-bit length
};

class CSInvitGuild : public TextRequest<277> {};

using SCRelationFactory = PacketFactoryOf<SCRelation>;
using SCRetUserInfoFactory = PacketFactoryOf<SCRetUserInfo>;
using SCCreateGroupFactory = PacketFactoryOf<SCCreateGroup>;
using SCAddGroupMemberFactory = PacketFactoryOf<SCAddGroupMember>;
using SCDelGroupMemberFactory = PacketFactoryOf<SCDelGroupMember>;
using SCGroupCancelFactory = PacketFactoryOf<SCGroupCancel>;
using SCGroupOwnerChangedFactory = PacketFactoryOf<SCGroupOwnerChanged>;
using SCRelationSetFactory = PacketFactoryOf<SCRelationSet>;
using SCVideoServerFactory = PacketFactoryOf<SCVideoServer>;
using SCCallGMFactory = PacketFactoryOf<SCCallGM>;
using SCSystemInfoFactory = PacketFactoryOf<SCSystemInfo>;
using SCPlayerListFactory = PacketFactoryOf<SCPlayerList>;
using SCMatchGuildListFactory = PacketFactoryOf<SCMatchGuildList>;
using SSWebMsgFactory = PacketFactoryOf<SSWebMsg>;

}  // namespace Packets
