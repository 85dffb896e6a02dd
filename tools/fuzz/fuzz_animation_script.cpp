// Animation scripts: any bytes are read, played for a few frames and
// dropped without a crash, a hang or a leak.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ClientCore/time/TimeManager.h"
#include "Platform/actions/ActionManager.h"
#include "Platform/core/AutoreleasePool.h"
#include "Platform/core/Clock.h"
#include "Platform/core/Log.h"
#include "Platform/render/DrawContext.h"
#include "Platform/render/DrawList.h"
#include "VKControls/animation/VAnimation.h"

namespace {

constexpr int kFrames = 8;
// Eight frames of 250 ms play two seconds of clock time for each input.
constexpr std::uint64_t kFrameMs = 250;

// The clock is installed by pointer, so it has to live as long as the process; its time runs on
// from one input to the next.
platform::ManualClock& fuzzClock() {
  static platform::ManualClock clock;
  return clock;
}

bool setUp() {
  platform::Log::setSink([](std::string_view) {});
  platform::Clock::install(&fuzzClock());
  TimeManager::singleton()->Init();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A static initialiser runs once, so setUp() is done on the first input only.
  static bool ready = setUp();
  (void)ready;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  platform::Ref<VAnimation> animation = VAnimation::create(nullptr);
  animation->loadFromText(text);
  animation->play();
  platform::DrawList list;
  for (int frame = 0; frame < kFrames; ++frame) {
    fuzzClock().advance(kFrameMs);
    platform::ActionManager::shared().update(kFrameMs / 1000.0f);
    list.clear();
    platform::DrawContext::current().begin(&list);
    animation->visit();
    platform::DrawContext::current().end();
  }
  // The animation is released, leftover actions are removed and the pool is drained before
  // returning, so that objects from this input are not carried into the next.
  animation->clean();
  animation.reset();
  platform::ActionManager::shared().removeAllActions();
  platform::AutoreleasePool::current().drain();
  return 0;
}
