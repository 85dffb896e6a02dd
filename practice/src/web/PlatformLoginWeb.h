#pragma once

#include <memory>
#include <string>

#include "../PracticeService.h"
#include "../login/Accounts.h"

namespace practice {

// The web step of the four platform logins. The practice service plays the
// platforms too: the code (360, Baidu) or user id (Qifan, AndGame) that its
// kit hands the client names the platform's user. Each answer gives the
// service account of that user (made on first use) and a fresh token, which
// the game servers accept in place of the password digest.
class PlatformLoginWeb : public ServiceModule {
 public:
  enum class Platform { qihoo, baidu, qifan, andGame };

  static constexpr std::size_t kTokenLength = 32;
  static constexpr std::size_t kAccountHashLength = 12;

  void install(PracticeService& service) override;

 private:
  struct Grant {
    Account account;
    std::string token;
    std::string platformUser;
  };

  WebReply login(Platform platform, const WebRequest& request);
  std::optional<Grant> grant(Platform platform, const std::string& platformUser, const std::string& device);

  PracticeService* service_ = nullptr;
  std::unique_ptr<Accounts> accounts_;
};

}  // namespace practice
