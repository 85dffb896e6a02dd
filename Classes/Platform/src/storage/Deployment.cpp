/*
 * Keeps named settings in a map behind a mutex and fills ${name} placeholders from it. set() and
 * get() hold the lock only for their own map access, and get() hands out a copy, so callers keep
 * no reference into the map. getOr() and expand() go through get().
 */
#include "Platform/storage/Deployment.h"

#include <set>

#include "Platform/core/Log.h"

namespace platform {

Deployment& Deployment::shared() {
  static Deployment deployment;
  return deployment;
}

void Deployment::set(const std::string& name, std::string value) {
  std::lock_guard lock(mutex_);
  values_[name] = std::move(value);
}

std::optional<std::string> Deployment::get(std::string_view name) const {
  std::lock_guard lock(mutex_);
  auto found = values_.find(name);
  if (found == values_.end()) {
    return std::nullopt;
  }
  return found->second;
}

std::string Deployment::getOr(std::string_view name, std::string fallback) const {
  auto value = get(name);
  return value ? *value : std::move(fallback);
}

std::string Deployment::expand(std::string_view text) const {
  static std::set<std::string, std::less<>> reported;
  std::string out;
  std::size_t position = 0;
  while (true) {
    std::size_t open = text.find("${", position);
    // With no "${" left, close becomes npos too, so one test ends the loop; an unclosed "${" is
    // copied as plain text.
    std::size_t close = open == std::string_view::npos ? open : text.find('}', open + 2);
    if (close == std::string_view::npos) {
      out.append(text.substr(position));
      return out;
    }
    out.append(text.substr(position, open - position));
    // In "a${x}b" open is 1 and close 4, so the name is one character from index 3, and scanning
    // resumes at 5. Inserted values are not scanned again.
    std::string_view name = text.substr(open + 2, close - open - 2);
    if (auto value = get(name)) {
      out.append(*value);
    } else {
      out.append(text.substr(open, close - open + 1));
      // The mutex is not recursive, so it is taken only after get() has released it; it guards the
      // shared set of reported names.
      std::lock_guard lock(mutex_);
      if (reported.emplace(name).second) {
        Log::write("deployment setting %.*s is not set", static_cast<int>(name.size()), name.data());
      }
    }
    position = close + 1;
  }
}

}  // namespace platform
