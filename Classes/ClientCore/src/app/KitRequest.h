#pragma once

#include <optional>
#include <string>

// One request of the maker's kit, read from its JSON text on the caller's
// thread and acted on later on the frame thread. Its text is never logged:
// a login answer carries the user's name and password.
class KitRequest {
 public:
  enum Command {
    kPay = 2,
    kShare = 3,
    kPushRegistration = 4,
    kLogin = 5,
    kCreateOrder = 6,
    kSwitchAccount = 7,
  };
  static constexpr int kSucceeded = 1;
  static constexpr int kOrderStatusOk = 200;

  // Nothing when the text is not a JSON object.
  static std::optional<KitRequest> parse(const std::string& json);
  bool isKnownCommand() const { return m_nComndType >= kPay && m_nComndType <= kSwitchAccount; }
  void run() const;

  std::string m_sSdkName;
  int m_nComndType = 0;
  int m_nResultCode = 0;
  std::string m_sErrorCode;  // as text; empty when absent
  bool m_bHasErrorCode = false;
  std::string m_sUserName;
  std::string m_sUserPw;
  std::string m_sReqTage;
  std::string m_sReqData;
  std::string m_sRegId;
  std::string m_sChannelName;

 private:
  void login() const;
  void createOrderFinished() const;
};
