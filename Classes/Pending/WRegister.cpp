/*
 * Keeps one window in a function-local static: existing only looks, while open makes it if there
 * is none.
 */
#include "Pending/WRegister.h"

#include "Platform/core/Ref.h"

namespace {

platform::Ref<WRegister>& instance() {
  static platform::Ref<WRegister> made;
  return made;
}

}  // namespace

WRegister* WRegister::existing() { return instance().get(); }

WRegister* WRegister::open() {
  if (instance() == nullptr) {
    instance() = platform::Ref<WRegister>::adopt(new WRegister());
  }
  return instance().get();
}
