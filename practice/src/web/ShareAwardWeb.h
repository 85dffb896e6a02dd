#pragma once

#include <memory>

#include "../PracticeService.h"
#include "../login/Accounts.h"
#include "Secrets.h"

namespace practice {

// The reward for a finished share: a signed request that credits the
// share's gold and love points to the account once per nonce. A repeated
// nonce is answered " 1", which the client shows nothing for.
class ShareAwardWeb : public ServiceModule {
 public:
  static constexpr const char* kShareAwardPath = "/share/award";

  void install(PracticeService& service) override;

 private:
  WebReply award(const WebRequest& request);
  bool firstUseOf(std::int64_t accountId, const std::string& nonce);

  PracticeService* service_ = nullptr;
  ServiceSecrets secrets_;
  std::unique_ptr<Accounts> accounts_;
};

}  // namespace practice
