#include "Pending/SeatTableHooks.h"

#include "GAME/seat/SeatTableHooks.h"
#include "Platform/core/Ref.h"
#include "Platform/scene/Node.h"

namespace {

platform::Ref<platform::Node>& window() {
  static platform::Ref<platform::Node> held;
  return held;
}

}  // namespace

namespace pending {

void setBackWindow(platform::Node* node) { window() = platform::Ref<platform::Node>(node); }

}  // namespace pending

namespace table {

platform::Node* backWindow() { return window().get(); }

}  // namespace table
