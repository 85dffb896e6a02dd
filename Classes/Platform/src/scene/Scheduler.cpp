/*
 * Runs node updates first and then timers, once per update(dt). Nodes are held weakly, and one
 * outside the running scene is skipped but stays listed. Unscheduling only clears or marks an
 * entry, because it may be called from inside the loops; the entries are erased after each loop.
 */
#include "Platform/scene/Scheduler.h"

#include <algorithm>

#include "Platform/scene/Node.h"

namespace platform {

Scheduler& Scheduler::shared() {
  // Never freed, so that objects released at exit still find it.
  static auto* scheduler = new Scheduler();
  return *scheduler;
}

void Scheduler::scheduleUpdate(Node* node) { updates_.emplace_back(node); }

void Scheduler::unscheduleUpdate(Node* node) {
  for (Weak<Node>& entry : updates_) {
    if (entry.get() == node) {
      entry.reset();
    }
  }
}

void Scheduler::schedule(Callback<void(float)> callback, float interval, unsigned repeat, float delay) {
  Timer timer;
  timer.callback = std::move(callback);
  timer.interval = interval;
  timer.repeat = repeat;
  timer.delay = delay;
  timers_.push_back(std::move(timer));
}

void Scheduler::unschedule(const Callback<void(float)>& callback) {
  for (Timer& timer : timers_) {
    if (timer.callback.sameAs(callback)) {
      timer.removed = true;
    }
  }
}

void Scheduler::unscheduleAllForTarget(const Object* target) {
  for (Timer& timer : timers_) {
    if (timer.callback.target() == target) {
      timer.removed = true;
    }
  }
}

void Scheduler::update(float dt) {
  std::size_t updateCount = updates_.size();
  // Indexes with a count taken beforehand allow the list to grow meanwhile; a node added during
  // the loop first updates next frame.
  for (std::size_t i = 0; i < updateCount; ++i) {
    // The strong reference keeps the node alive should its own update() drop the last other one.
    Ref<Node> node(updates_[i].get());
    if (node && node->isRunning()) {
      node->update(dt);
    }
  }
  std::erase_if(updates_, [](const Weak<Node>& entry) { return entry.get() == nullptr; });

  std::size_t timerCount = timers_.size();
  for (std::size_t i = 0; i < timerCount; ++i) {
    if (!timers_[i].removed) {
      runTimer(timers_[i], dt);
    }
  }
  std::erase_if(timers_, [](const Timer& timer) { return timer.removed || !timer.callback; });
}

void Scheduler::runTimer(Timer& timer, float dt) {
  timer.elapsed += dt;
  // With delay 2, interval 1 and repeat 1, the first call comes at 3 seconds, the second a second
  // or so later, and then the timer ends.
  float due = timer.started ? timer.interval : timer.delay + timer.interval;
  if (timer.elapsed < due) {
    return;
  }
  float elapsed = timer.elapsed;
  timer.elapsed = 0;
  timer.started = true;
  // The callback may schedule more timers, which reallocates the list:
  // copy what is needed first.
  Callback<void(float)> callback = timer.callback;
  bool last = timer.repeat == 0;
  if (!last && timer.repeat != kRepeatForever) {
    --timer.repeat;
  }
  if (last) {
    timer.removed = true;
  }
  callback(elapsed);
}

}  // namespace platform
