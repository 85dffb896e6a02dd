/*
 * Keeps two collections behind one mutex: the names ever reported, which filter out repeats, and
 * the names not yet collected. takeAll() empties only the second, so a name already taken does not
 * come back if it is reported again.
 */
#include "Platform/core/MissingResources.h"

#include <mutex>
#include <set>

#include "Platform/core/Log.h"

namespace platform {
namespace {

struct Registry {
  std::mutex mutex;
  std::set<std::string, std::less<>> everReported;
  std::vector<std::string> pending;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

}  // namespace

void MissingResources::report(std::string_view name) {
  Registry& state = registry();
  std::lock_guard lock(state.mutex);
  if (state.everReported.contains(name)) {
    return;
  }
  state.everReported.emplace(name);
  state.pending.emplace_back(name);
  Log::write("missing or unreadable resource: %.*s", static_cast<int>(name.size()), name.data());
}

std::vector<std::string> MissingResources::takeAll() {
  Registry& state = registry();
  std::lock_guard lock(state.mutex);
  std::vector<std::string> taken;
  taken.swap(state.pending);
  return taken;
}

}  // namespace platform
