#pragma once

#include <string>

namespace practice {

struct ServiceOptions;

// The keys the web services check signatures with. They are settings, never
// logged: the defaults below are the deployment's defaults, which the client
// fills into its lists as ${signingSecret}, ${regKey}, ${pushBindKey} and
// ${statisticsSecret} (assets/README.md).
struct ServiceSecrets {
  std::string signing;       // most signed requests
  std::string registration;  // the registration request only
  std::string pushBinding;   // the push binding only
  std::string statistics;    // appended to the usage records' signature input
};

inline constexpr const char* kDefaultSigningSecret = "mzw-practice-key";
inline constexpr const char* kDefaultRegistrationKey = "mzw-register-key";
inline constexpr const char* kDefaultPushBindingKey = "0f1e2d3c4b5a6978";

// Each secret from the options, else from the environment, else the default.
ServiceSecrets secretsFrom(const ServiceOptions& options);

}  // namespace practice
