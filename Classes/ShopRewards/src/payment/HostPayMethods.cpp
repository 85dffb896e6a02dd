/*
 * Maps the class and method names of a pay channel to fixed calls on the host, and logs and
 * refuses other names.
 */
#include "ShopRewards/payment/HostPayMethods.h"

#include <array>
#include <string_view>

#include "Platform/core/Log.h"
#include "Platform/host/Host.h"

namespace hostpay {
namespace {

// The practice service's play-money pay method, the only host method this
// build knows.
constexpr std::string_view kPracticeClass = "com/vornak/practice/PracticePay";
constexpr std::string_view kPracticeInit = "init";
constexpr std::string_view kPracticePay = "pay";

}  // namespace

// Both names have to match: the known class with "pay" is refused here. True means that the call
// was made, not that the host succeeded.
bool callInit(const std::string& className, const std::string& initMethod, const std::string& softcode,
              const std::string& keys) {
  if (className == kPracticeClass && initMethod == kPracticeInit) {
    platform::Host::current().practicePayInit(softcode, keys);
    return true;
  }
  platform::Log::write("a pay channel names an unknown host init method: nothing is called");
  return false;
}

// Callers must tell an empty result from false: false is the host's own answer, empty means it was
// never asked.
std::optional<bool> callPay(const std::string& className, const std::string& payMethod, const std::string& text) {
  if (className == kPracticeClass && payMethod == kPracticePay) {
    return platform::Host::current().practicePay(text);
  }
  platform::Log::write("a pay channel names an unknown host pay method: nothing is called");
  return std::nullopt;
}

}  // namespace hostpay
