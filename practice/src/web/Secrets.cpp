#include "Secrets.h"

#include <cstdlib>

#include "../PracticeService.h"

namespace practice {
namespace {

std::string chosen(const std::string& given, const char* variable, const char* fallback) {
  if (!given.empty()) {
    return given;
  }
  const char* fromEnvironment = std::getenv(variable);
  if (fromEnvironment != nullptr && *fromEnvironment != '\0') {
    return fromEnvironment;
  }
  return fallback;
}

}  // namespace

ServiceSecrets secretsFrom(const ServiceOptions& options) {
  ServiceSecrets secrets;
  secrets.signing = chosen(options.signingSecret, "MAHJONG_SIGNING_SECRET", kDefaultSigningSecret);
  secrets.registration = chosen(options.regKey, "MAHJONG_REG_KEY", kDefaultRegistrationKey);
  secrets.pushBinding = chosen(options.pushBindKey, "MAHJONG_PUSH_BIND_KEY", kDefaultPushBindingKey);
  if (options.statisticsSecret) {
    secrets.statistics = *options.statisticsSecret;
  } else {
    const char* fromEnvironment = std::getenv("MAHJONG_STATISTICS_SECRET");
    secrets.statistics = fromEnvironment != nullptr ? fromEnvironment : "";
  }
  return secrets;
}

}  // namespace practice
