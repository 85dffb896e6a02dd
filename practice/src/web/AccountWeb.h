#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../PracticeService.h"
#include "../login/Accounts.h"
#include "Secrets.h"
#include "UsedNonces.h"

namespace practice {

// A text message the service "sent" to a phone. The practice service has no
// phone network: messages wait here, in memory only, for the driver or a
// test to read.
struct PhoneMessage {
  std::string phone;
  std::string text;
};

// The web services of the account: registration, finding a password by
// device or by phone, phone binding (directly, or with a code sent to the
// phone) and the push binding.
class AccountWeb : public ServiceModule {
 public:
  static constexpr const char* kRegisterPath = "/register";
  static constexpr const char* kPasswordPagePath = "/password";
  static constexpr const char* kPasswordByDevicePath = "/password/device";
  static constexpr const char* kPasswordByPhonePath = "/password/phone";
  static constexpr const char* kBindPhonePath = "/phone/bind";
  static constexpr const char* kPhoneCodePath = "/phone/code";
  static constexpr const char* kBindWithCodePath = "/phone/bindcode";
  static constexpr const char* kPushBindPath = "/push/bind";

  static constexpr std::uint64_t kCodeLifetimeMs = 300000;
  static constexpr std::size_t kCodeLength = 6;
  static constexpr std::size_t kNewPasswordLength = 8;

  void install(PracticeService& service) override;

  // Switches for tests and the driver: the region a registration reports
  // (the client picks its first server by it).
  void setRegion(std::string region) { region_ = std::move(region); }
  const std::vector<PhoneMessage>& phoneMessages() const { return phoneMessages_; }

 private:
  struct PendingCode {
    std::string phone;
    std::string code;
    std::uint64_t expiresMs = 0;
  };

  WebReply registration(const WebRequest& request);
  WebReply passwordPage() const;
  WebReply passwordByDevice(const WebRequest& request);
  WebReply passwordByPhone(const WebRequest& request);
  WebReply bindPhone(const WebRequest& request);
  WebReply phoneCode(const WebRequest& request);
  WebReply bindWithCode(const WebRequest& request);
  WebReply pushBind(const WebRequest& request);

  // A new password for the account, kept as its digest.
  std::string resetPassword(const Account& account);
  void sendToPhone(const std::string& phone, std::string text);

  PracticeService* service_ = nullptr;
  ServiceSecrets secrets_;
  std::unique_ptr<Accounts> accounts_;
  std::string region_ = "湖南";
  std::map<std::int64_t, PendingCode> codes_;

  UsedNonces usedNonces_;
  std::vector<PhoneMessage> phoneMessages_;
};

}  // namespace practice
