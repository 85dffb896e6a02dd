#pragma once

#include <vector>

#include "Platform/core/Callback.h"
#include "Platform/core/Ref.h"

namespace platform {

class Node;

// Frame-driven timers: nodes' per-frame update() and (target, member)
// callbacks at an interval.
class Scheduler {
 public:
  static constexpr unsigned kRepeatForever = 0xFFFFFFFF;

  static Scheduler& shared();

  void scheduleUpdate(Node* node);
  void unscheduleUpdate(Node* node);

  // Calls back every `interval` seconds (0: every frame) after `delay`,
  // `repeat` more times after the first, or forever.
  void schedule(Callback<void(float)> callback, float interval, unsigned repeat = kRepeatForever, float delay = 0);
  void unschedule(const Callback<void(float)>& callback);
  void unscheduleAllForTarget(const Object* target);

  void update(float dt);

 private:
  struct Timer {
    Callback<void(float)> callback;
    float interval = 0;
    unsigned repeat = 0;
    float delay = 0;
    float elapsed = 0;
    bool started = false;
    bool removed = false;
  };
  void runTimer(Timer& timer, float dt);

  std::vector<Weak<Node>> updates_;
  std::vector<Timer> timers_;
};

}  // namespace platform
