#include "PracticeService.h"

namespace practice {

// Each feature of the service adds its module here.
std::vector<std::unique_ptr<ServiceModule>> PracticeService::makeModules() {
  std::vector<std::unique_ptr<ServiceModule>> modules;
  return modules;
}

}  // namespace practice
