#pragma once

#include <memory>

#include "../PracticeService.h"
#include "../login/Accounts.h"
#include "Secrets.h"

namespace practice {

// The reward for a finished share: a signed request that credits the
// share's gold and love points to the account once per nonce. A repeated
// nonce, or a share past the day's three rewarded ones, is answered " 1",
// which the client shows nothing for; a grant is told to the player's
// connections at once.
class ShareAwardWeb : public ServiceModule {
 public:
  static constexpr const char* kShareAwardPath = "/share/award";

  void install(PracticeService& service) override;

 private:
  WebReply award(const WebRequest& request);
  bool firstUseOf(std::int64_t accountId, const std::string& nonce);
  // Counts a rewarded share against today's limit; false once it is reached.
  bool countToday(std::int64_t accountId);

  PracticeService* service_ = nullptr;
  ServiceSecrets secrets_;
  std::unique_ptr<Accounts> accounts_;
};

}  // namespace practice
