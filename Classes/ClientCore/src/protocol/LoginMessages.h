#pragma once

// Login, account and player-data messages: the connect greeting, the login
// and its redirect, the account's own data, the player values the server
// pushes at any time, the server's message box and its merchant dialog.

#include <cstdint>
#include <string>

#include "ClientCore/protocol/CLIENTUSER.h"
#include "ClientCore/protocol/ClientRequest.h"
#include "ClientCore/protocol/FEATURE.h"
#include "ClientCore/protocol/ServerMessage.h"
#include "ClientCore/protocol/WireText.h"

namespace Packets {

class SCConnect;
class SCLogin;
class SCMessageBox;
class SCFeatureChanged;
class SCGoldName;
class SCMerchantSay;
class SCMerchantDlgClose;
class SCLevelUp;
class SCGoldChanged;
class SCRankInfo;
class SCCharmChanged;
class SCGuildNameChanged;
class SCChrDBID;
class SCLove;
class SCWinExp;
class SCOpenURL;
class SCRedirect;
class SCCreditChanged;
class SCMobileData;

struct SCConnectHandler {
  static int Execute(SCConnect* message, Player* myself);
};
struct SCLoginHandle {
  static int Execute(SCLogin* message, Player* myself);
};
struct SCMessageBoxHandle {
  static int Execute(SCMessageBox* message, Player* myself);
};
struct SCFeatureChangedHandle {
  static int Execute(SCFeatureChanged* message, Player* myself);
};
struct SCGoldNameHandle {
  static int Execute(SCGoldName* message, Player* myself);
};
struct SCMerchantSayHandle {
  static int Execute(SCMerchantSay* message, Player* myself);
};
struct SCMerchantDlgCloseHandle {
  static int Execute(SCMerchantDlgClose* message, Player* myself);
};
struct SCLevelUpHandle {
  static int Execute(SCLevelUp* message, Player* myself);
};
struct SCGoldChangedHandle {
  static int Execute(SCGoldChanged* message, Player* myself);
};
struct SCRankInfoHandle {
  static int Execute(SCRankInfo* message, Player* myself);
};
struct SCCharmChangedHandle {
  static int Execute(SCCharmChanged* message, Player* myself);
};
struct SCGuildNameChangedHandle {
  static int Execute(SCGuildNameChanged* message, Player* myself);
};
struct SCChrDBIDHandle {
  static int Execute(SCChrDBID* message, Player* myself);
};
struct SCLoveHandle {
  static int Execute(SCLove* message, Player* myself);
};
struct SCWinExpHandle {
  static int Execute(SCWinExp* message, Player* myself);
};
struct SCOpenURLHandle {
  static int Execute(SCOpenURL* message, Player* myself);
};
struct SCRedirectHandle {
  static int Execute(SCRedirect* message, Player* myself);
};
struct SCCreditChangedHandle {
  static int Execute(SCCreditChanged* message, Player* myself);
};
struct SCMobileDataHandle {
  static int Execute(SCMobileData* message, Player* myself);
};

// The greeting: the server to log in to.
class SCConnect : public ServerMessage<SCConnect, SCConnectHandler, 1, 22> {
 public:
  bool Read(SocketInputStream& in) override;

  char m_sHost[16] = {};
  std::uint16_t m_wPort = 0;
  std::uint32_t m_dwReserve = 0;
};

// The login result. Its first field chooses what follows.
class SCLogin : public ServerMessage<SCLogin, SCLoginHandle, 3, 624> {
 public:
  enum : std::int32_t {
    kResultOk = 0,             // the user record follows
    kResultBanned = 7,         // a reason text follows, kept in the nickname
    kResultMatrixCode = 14,    // a value follows, kept in the gold member
    kResultMatrixCodeB = 15,   // the same
    kResultConfirmNotice = 19  // a reason text follows, kept in the nickname
  };

  bool Read(SocketInputStream& in) override;

  std::int32_t m_nResult = 0;
  CLIENTUSER m_User = {};
};

// A message box text from the server; backslashes stand for line breaks.
class SCMessageBox : public ServerMessage<SCMessageBox, SCMessageBoxHandle, 12, 1024> {
 public:
  bool Read(SocketInputStream& in) override;

  std::string m_sText;
  std::uint8_t m_btReserve = 0;
};

class SCFeatureChanged : public ServerMessage<SCFeatureChanged, SCFeatureChangedHandle, 54, 12> {
 public:
  bool Read(SocketInputStream& in) override;

  std::int32_t m_nChrId = 0;
  FEATURE m_Feature = {};
};

// Display names of currencies 0 to 3.
class SCGoldName : public ServerMessage<SCGoldName, SCGoldNameHandle, 62, 64> {
 public:
  static constexpr int kCurrencies = 4;

  bool Read(SocketInputStream& in) override;

  char m_asGoldName[kCurrencies][16] = {};
};

// A scripted merchant dialog in rich-text markup.
class SCMerchantSay : public ServerMessage<SCMerchantSay, SCMerchantSayHandle, 69, 65535> {
 public:
  bool Read(SocketInputStream& in) override;

  std::int32_t m_nDialog = 0;  // sent back with the chosen command
  char m_sTitle[36] = {};
  std::string m_sText;
};

class SCMerchantDlgClose : public ServerMessage<SCMerchantDlgClose, SCMerchantDlgCloseHandle, 70, 0> {
 public:
  bool Read(SocketInputStream& in) override;
};

class SCLevelUp : public ServerMessage<SCLevelUp, SCLevelUpHandle, 74, 16> {
 public:
  bool Read(SocketInputStream& in) override;

  std::int32_t m_nChrId = 0;
  std::uint32_t m_dwLevel = 0;
  std::uint32_t m_dwExp = 0;
  std::uint32_t m_dwNextExp = 0;
};

class SCGoldChanged : public ServerMessage<SCGoldChanged, SCGoldChangedHandle, 80, 31> {
 public:
  enum : std::uint8_t {
    kCurrency0 = 0,
    kCurrency1 = 1,
    kCurrency2 = 5,
  };
  // A top-up that arrived: the answer to the player's purchase.
  static constexpr std::uint8_t kReasonTopUp = 11;

  bool Read(SocketInputStream& in) override;
  // A paid top-up is not held behind the table's animations (a settlement
  // holds the queue for up to 25 s); other changes keep their place.
  bool PassesBlock() const override { return m_btReason == kReasonTopUp; }

  char m_sNickName[42] = {};
  std::int32_t m_nReserve = 0;
  std::uint8_t m_btKind = 0;
  std::int32_t m_nChange = 0;
  std::uint8_t m_btReason = 0;
};

class SCRankInfo : public ServerMessage<SCRankInfo, SCRankInfoHandle, 84, 72> {
 public:
  bool Read(SocketInputStream& in) override;

  std::int32_t m_nChrId = 0;
  std::uint16_t m_wRank = 0;
  char m_sRankName[65] = {};
  char m_sHonour[65] = {};
};

class SCCharmChanged : public ServerMessage<SCCharmChanged, SCCharmChangedHandle, 90, 10> {
 public:
  bool Read(SocketInputStream& in) override;

  std::int32_t m_nChrId = 0;
  std::int16_t m_nGained = 0;
  std::int32_t m_nCharm = 0;
};

class SCGuildNameChanged : public ServerMessage<SCGuildNameChanged, SCGuildNameChangedHandle, 109, 87> {
 public:
  bool Read(SocketInputStream& in) override;

  char m_sNickName[41] = {};
  char m_sGuild[65] = {};
  char m_sGuildPosition[68] = {};
};

// My own user id.
class SCChrDBID : public ServerMessage<SCChrDBID, SCChrDBIDHandle, 117, 4> {
 public:
  bool Read(SocketInputStream& in) override;

  std::uint32_t m_dwChrId = 0;
};

class SCLove : public ServerMessage<SCLove, SCLoveHandle, 123, 22> {
 public:
  enum : int {
    kLoveValues = 4,
    kLovePoints = 3,  // the value shown with the name of currency 3
  };

  bool Read(SocketInputStream& in) override;

  std::int32_t m_nChrId = 0;
  std::uint16_t m_wFirstLove = 0;
  std::uint32_t m_adwLove[kLoveValues] = {};
};

// Experience won by myself.
class SCWinExp : public ServerMessage<SCWinExp, SCWinExpHandle, 124, 4> {
 public:
  bool Read(SocketInputStream& in) override;

  std::int32_t m_nExp = 0;
};

// Opens a web address or another app. No factory is registered for it.
class SCOpenURL : public ServerMessage<SCOpenURL, SCOpenURLHandle, 210, 65538> {
 public:
  enum : std::uint8_t {
    kModeWebAddress = 0,
    kModeApp = 1,
  };

  bool Read(SocketInputStream& in) override;

  std::uint8_t m_btMode = 0;
  std::string m_sAddress;
};

// Log in again at another server, handing back the three values.
class SCRedirect : public ServerMessage<SCRedirect, SCRedirectHandle, 214, 24> {
 public:
  bool Read(SocketInputStream& in) override;

  char m_sHost[34] = {};
  std::uint16_t m_wPort = 0;
  std::uint16_t m_wValueA = 0;
  std::int16_t m_nValueB = 0;
  std::uint8_t m_btValueC = 0;
};

class SCCreditChanged : public ServerMessage<SCCreditChanged, SCCreditChangedHandle, 248, 12> {
 public:
  bool Read(SocketInputStream& in) override;

  std::int32_t m_nChrId = 0;
  std::int32_t m_nCredit1 = 0;
  std::int32_t m_nCredit2 = 0;
};

// Phone data; kind 0 carries my bound phone number as text.
class SCMobileData : public ServerMessage<SCMobileData, SCMobileDataHandle, 316, 1027> {
 public:
  static constexpr unsigned kMaxData = 1024;
  enum : std::uint8_t { kKindBoundPhone = 0 };

  bool Read(SocketInputStream& in) override;

  std::uint8_t m_btKind = 0;
  std::uint16_t m_wLength = 0;      // bytes kept in m_sData
  char m_sData[kMaxData + 1] = {};  // always terminated, so it can be used as text
};

// The login fields shared by the login and the redirected login.
template <std::uint16_t Id>
class LoginRequest : public ClientRequest<Id> {
 public:
  static constexpr std::uint8_t kKindFlag = 0x80;  // or-ed with the id-type byte
  static constexpr unsigned kGameIdShift = 24;

  bool Write(SocketOutputStream& out) const override {
    writeLoginFields(out);
    return true;
  }
  unsigned GetPacketSize() const override { return loginFieldsSize(); }

  std::uint8_t m_btKind = kKindFlag;
  char m_sAccount[21] = {};       // GBK
  char m_sPassword[34] = {};      // the password digest or a platform token
  std::uint32_t m_dwVersion = 0;  // game id << 24 | build number
  char m_sDevice[36] = {};        // device marker, then the device id

 protected:
  void writeLoginFields(SocketOutputStream& out) const;
  unsigned loginFieldsSize() const;
};

template <std::uint16_t Id>
void LoginRequest<Id>::writeLoginFields(SocketOutputStream& out) const {
  out.WriteByte(m_btKind);
  writeStr(out, m_sAccount);
  writeStr(out, m_sPassword);
  out.WriteDWord(m_dwVersion);
  writeStr(out, m_sDevice);
}

template <std::uint16_t Id>
unsigned LoginRequest<Id>::loginFieldsSize() const {
  return 1 + strSize(m_sAccount) + strSize(m_sPassword) + 4 + strSize(m_sDevice);
}

class CSLogin : public LoginRequest<2> {
 public:
  static constexpr unsigned kMaxSize = 96;
};

class CSRedirect : public LoginRequest<215> {
 public:
  bool Write(SocketOutputStream& out) const override;
  unsigned GetPacketSize() const override;

  // Copied from the last redirect.
  std::uint16_t m_wValueA = 0;
  std::int16_t m_nValueB = 0;
  std::uint8_t m_btValueC = 0;
};

class CSSoftClose : public ClientRequest<243> {
 public:
  bool Write(SocketOutputStream& out) const override;
  unsigned GetPacketSize() const override { return 1; }

  std::uint8_t m_btValue = 0;
};

// Phone data for the server. Kind 0 with no data asks for my bound phone.
class CSMobileData : public ClientRequest<315> {
 public:
  static constexpr unsigned kMaxData = 1024;
  enum : std::uint8_t {
    kKindAskBoundPhone = 0,
    kKindBindPhone = 1,
    kKindChannel = 2,
    kKindPlatformLogin = 3,
    kKindDeviceTexts = 5,
  };

  bool Write(SocketOutputStream& out) const override;
  unsigned GetPacketSize() const override;

  // Sets the data; gives false (and keeps nothing) when it is too long.
  bool setData(const char* data, unsigned length);
  // Appends one text as a length byte and its bytes (the device-texts kind).
  bool appendText(const char* text);

  std::uint8_t m_btKind = 0;
  std::uint16_t m_wLength = 0;
  char m_sData[kMaxData] = {};

 private:
  bool dataWritten() const { return m_wLength >= 1 && m_wLength <= kMaxData; }
};

// The command of the rich-text item clicked in a merchant dialog.
class CSMerchantDlgSelect : public ClientRequest<71> {
 public:
  bool Write(SocketOutputStream& out) const override;
  unsigned GetPacketSize() const override;

  std::int32_t m_nDialog = 0;
  char m_sCommand[128] = {};  // GBK
};

class CSMessageboxResult : public ClientRequest<127> {
 public:
  bool Write(SocketOutputStream& out) const override;
  unsigned GetPacketSize() const override { return 2; }

  std::uint8_t m_btValue1 = 0;
  std::uint8_t m_btValue2 = 0;
};

using SCConnectFactory = PacketFactoryOf<SCConnect>;
using SCLoginFactory = PacketFactoryOf<SCLogin>;
using SCMessageBoxFactory = PacketFactoryOf<SCMessageBox>;
using SCFeatureChangedFactory = PacketFactoryOf<SCFeatureChanged>;
using SCGoldNameFactory = PacketFactoryOf<SCGoldName>;
using SCMerchantSayFactory = PacketFactoryOf<SCMerchantSay>;
using SCMerchantDlgCloseFactory = PacketFactoryOf<SCMerchantDlgClose>;
using SCLevelUpFactory = PacketFactoryOf<SCLevelUp>;
using SCGoldChangedFactory = PacketFactoryOf<SCGoldChanged>;
using SCRankInfoFactory = PacketFactoryOf<SCRankInfo>;
using SCCharmChangedFactory = PacketFactoryOf<SCCharmChanged>;
using SCGuildNameChangedFactory = PacketFactoryOf<SCGuildNameChanged>;
using SCChrDBIDFactory = PacketFactoryOf<SCChrDBID>;
using SCLoveFactory = PacketFactoryOf<SCLove>;
using SCWinExpFactory = PacketFactoryOf<SCWinExp>;
using SCRedirectFactory = PacketFactoryOf<SCRedirect>;
using SCCreditChangedFactory = PacketFactoryOf<SCCreditChanged>;
using SCMobileDataFactory = PacketFactoryOf<SCMobileData>;
// Exists but is never registered: the login is not receivable.
using CSLoginFactory = PacketFactoryOf<CSLogin>;

}  // namespace Packets
