/*
 * Checks which source each secret is taken from when options, environment variables and built-in
 * defaults compete. Scoped variables set the environment, so the outcome does not depend on the
 * machine.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "src/PracticeService.h"
#include "src/web/Secrets.h"

namespace practice {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    // Copied at once, because the text getenv points to may not survive the change below.
    if (const char* old = std::getenv(name)) {
      old_ = old;
    }
    // A null value removes the variable for the test, which is not the same as setting it empty.
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  // Also runs when a failed ASSERT leaves the test early.
  ~ScopedVariable() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SecretsTest, OptionsComeBeforeTheEnvironmentWhichComesBeforeTheDefaults) {
  ScopedVariable signing("MAHJONG_SIGNING_SECRET", nullptr);
  ScopedVariable registration("MAHJONG_REG_KEY", "from-environment");
  ScopedVariable push("MAHJONG_PUSH_BIND_KEY", "");
  ScopedVariable statistics("MAHJONG_STATISTICS_SECRET", "stats-from-environment");

  ServiceOptions options;
  ServiceSecrets secrets = secretsFrom(options);
  EXPECT_EQ(secrets.signing, kDefaultSigningSecret);
  EXPECT_EQ(secrets.registration, "from-environment");
  EXPECT_EQ(secrets.pushBinding, kDefaultPushBindingKey) << "an empty variable is no setting";
  EXPECT_EQ(secrets.statistics, "stats-from-environment");

  // The registration variable is still set, so this shows the option winning over it.
  options.signingSecret = "given";
  options.regKey = "given-too";
  options.statisticsSecret = "";
  secrets = secretsFrom(options);
  EXPECT_EQ(secrets.signing, "given");
  EXPECT_EQ(secrets.registration, "given-too");
  EXPECT_EQ(secrets.statistics, "") << "an empty statistics text can be chosen";
}

}  // namespace
}  // namespace practice
