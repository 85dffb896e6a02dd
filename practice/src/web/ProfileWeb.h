#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../PracticeService.h"
#include "../login/Accounts.h"
#include "Secrets.h"
#include "UsedNonces.h"

namespace practice {

// One message that reached the feedback service, as UTF-8.
struct FeedbackMessage {
  std::string account;
  std::string message;
};

// The personal centre's web services: the pay-point balance, nickname, sex
// and password changes, the bank where gold and coins are kept, and the
// feedback box (whose texts arrive GBK and percent-encoded).
class ProfileWeb : public ServiceModule {
 public:
  static constexpr const char* kPayPointPath = "/account/selAcc.aspx";
  static constexpr const char* kPayPointPagePath = "/paypoints";
  static constexpr const char* kNicknamePath = "/profile/nickname";
  static constexpr const char* kSexPath = "/profile/sex";
  static constexpr const char* kPasswordPath = "/profile/password";
  static constexpr const char* kBankPath = "/bank";
  static constexpr const char* kFeedbackPath = "/feedback";

  static constexpr std::size_t kFeedbackKept = 100;
  // Gold in the bank is reported in millions.
  static constexpr std::int64_t kBankUnit = 1000000;

  void install(PracticeService& service) override;

  const std::vector<FeedbackMessage>& feedback() const { return feedback_; }
  std::int64_t bankGold(std::int64_t accountId);
  std::int64_t bankCoins(std::int64_t accountId);
  // Switches for tests and the driver.
  bool setBank(std::int64_t accountId, std::int64_t gold, std::int64_t coins);
  bool setPayPoints(std::int64_t accountId, std::int64_t points);

 private:
  struct Bank {
    std::int64_t gold = 0;
    std::int64_t coins = 0;
  };

  WebReply payPoints(const WebRequest& request);
  WebReply payPointPage() const;
  WebReply nickname(const WebRequest& request);
  WebReply sex(const WebRequest& request);
  WebReply password(const WebRequest& request);
  WebReply bank(const WebRequest& request);
  WebReply bankQuery(const WebRequest& request);
  WebReply bankOperation(const WebRequest& request);
  WebReply feedbackBox(const WebRequest& request);

  Bank bankOf(std::int64_t accountId);
  bool moveMoney(const Account& account, bool gold, bool deposit, std::int64_t amount);

  PracticeService* service_ = nullptr;
  ServiceSecrets secrets_;
  std::unique_ptr<Accounts> accounts_;
  UsedNonces usedNonces_;
  std::vector<FeedbackMessage> feedback_;
};

}  // namespace practice
