#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Pictures and fonts that were asked for but could not be read. Each name is
// logged the first time it is reported; the driver collects the names that
// arrived since its last look with takeAll().
class MissingResources {
 public:
  static void report(std::string_view name);
  // The names reported since the previous call, in order, each once.
  static std::vector<std::string> takeAll();
};

}  // namespace platform
