#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The deployment's settings: service addresses, the channel, and the secrets
// that must not be built into the program. Layout and configuration lists
// write them as ${name} placeholders, filled by expand() when a list is
// loaded. The desktop host fills them from its command line and environment.
class Deployment {
 public:
  static Deployment& shared();

  void set(const std::string& name, std::string value);
  std::optional<std::string> get(std::string_view name) const;
  std::string getOr(std::string_view name, std::string fallback) const;

  // Replaces every ${name} with its setting; an unknown name is left as it
  // stands (and logged once), so that a typo shows instead of vanishing.
  std::string expand(std::string_view text) const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace platform
