#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "../Wire.h"
#include "ClientUser.h"

namespace practice {

// Ids of the login family on the game servers.
enum LoginMessage : std::uint16_t {
  kMsgConnect = 1,
  kMsgLogin = 2,
  kMsgLoginResult = 3,
  kMsgHeartBeat = 46,
  kMsgGoldName = 62,
  kMsgChrDbId = 117,
  kMsgLove = 123,
  kMsgRedirect = 214,
  kMsgRedirectLogin = 215,
  kMsgSoftClose = 243,
  kMsgMobileDataRequest = 315,
  kMsgMobileData = 316,
};

// Results of a login, as the client names them.
enum LoginResult : std::int32_t {
  kLoginLockedElsewhere = -1,
  kLoginOk = 0,
  kLoginNoAccount = 1,
  kLoginWrongPassword = 2,
  kLoginBadAccountData = 3,
  kLoginWrongGame = 5,
  kLoginBadGameData = 6,
  kLoginTooManyFailures = 9,
};

// Kinds of the mobile-data messages.
enum MobileDataKind : std::uint8_t {
  kMobileAskPhone = 0,
  kMobileBindPhone = 1,
  kMobileChannel = 2,
  kMobileDevice = 5,
};

// The fields a login request and a redirect login share.
struct LoginFields {
  static constexpr std::uint8_t kLoginKindFlag = 0x80;
  static constexpr std::uint8_t kIdTypeMask = 0x7F;
  static constexpr int kGameIdShift = 24;
  static constexpr std::size_t kDeviceMarkerLength = 4;

  std::uint8_t kind = 0;
  std::string account;
  std::string password;    // the password digest, or a platform token
  std::uint32_t word = 0;  // game id << 24 | build
  std::string device;      // 4-character marker, then up to 15 of the device id

  std::uint8_t idType() const { return kind & kIdTypeMask; }
  std::uint8_t gameId() const { return static_cast<std::uint8_t>(word >> kGameIdShift); }
  std::string deviceId() const { return device.size() > kDeviceMarkerLength ? device.substr(kDeviceMarkerLength) : ""; }
};

// The three values a redirect hands to the next server.
struct RedirectTicket {
  std::uint16_t a = 0;
  std::int16_t b = 0;
  std::uint8_t c = 0;
  bool operator==(const RedirectTicket&) const = default;
};

// Readers: false when the body is short or longer than its layout.
bool readLogin(const std::vector<std::uint8_t>& body, LoginFields& out);
bool readRedirectLogin(const std::vector<std::uint8_t>& body, LoginFields& out, RedirectTicket& ticket);

struct MobileData {
  std::uint8_t kind = 0;
  std::string data;  // raw bytes
};
bool readMobileData(const std::vector<std::uint8_t>& body, MobileData& out);

// Writers of the server's side.
WireWriter greetingMessage(const std::string& host, std::uint16_t port);
WireWriter loginResultMessage(std::int32_t result);
WireWriter loginSuccessMessage(const ClientUser& user);
WireWriter loginReasonMessage(std::int32_t result, const std::string& reason);
WireWriter redirectMessage(const std::string& host, std::uint16_t port, const RedirectTicket& ticket);
WireWriter chrDbIdMessage(std::uint32_t chrId);
WireWriter goldNameMessage(const std::array<std::string, 4>& names);
WireWriter loveMessage(std::int32_t chrId, std::uint32_t lovePoints);
WireWriter mobileDataMessage(std::uint8_t kind, const std::string& data);

}  // namespace practice
