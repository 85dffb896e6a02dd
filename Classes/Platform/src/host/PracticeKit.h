#pragma once

#include <string>

#include "Platform/core/Object.h"
#include "Platform/http/HttpResponse.h"

namespace platform {

// The payment kit and the host pay method as the practice service plays
// them: a kit command, or a host payment's pay text, goes to the service's
// kit address, and its answer comes back through the host entries as a real
// host's would (the kit's request entry, or the pay result). The service
// pays only play money, and only for orders it made itself.
class PracticeKit : public Object {
 public:
  static constexpr const char* kCommandTag = "kit";
  static constexpr const char* kHostPayTag = "kitHostPay";
  // What the pay result entry gets when the service cannot be reached.
  static constexpr const char* kPayFailed = "0";

  explicit PracticeKit(std::string address) : address_(std::move(address)) {}

  // False when the request could not be queued.
  bool sendCommand(const std::string& json);
  bool pay(const std::string& payText);

  void onCommandAnswer(const HttpResponse& response);
  void onPayAnswer(const HttpResponse& response);

 private:
  std::string address_;
};

}  // namespace platform
