#pragma once

#include <utility>

#include "Platform/actions/Action.h"

namespace platform {

// Makes an action and hands its first reference to the frame's pool, as the
// create() functions of actions do.
template <class T, class... Args>
T* autoreleasedAction(Args&&... args) {
  T* action = new T(std::forward<Args>(args)...);
  action->autorelease();
  return action;
}

// An action with a known length. Composite actions (sequence, spawn, repeat,
// eases) drive their parts through update(progress), so every finite action
// must be able to jump to any progress at once.
class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }

 protected:
  explicit FiniteTimeAction(float duration) : duration_(duration > 0 ? duration : 0) {}

 private:
  float duration_;
};

// An action that runs over time: each step adds the frame's dt to the elapsed
// time and calls update() with the progress, 0 at the start and 1 at the end.
// A zero-length interval action finishes on its first step.
class ActionInterval : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  bool isDone() const override;
  void step(float dt) override;

 protected:
  explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}

 private:
  float elapsed_ = 0;
  bool stepped_ = false;
};

// An action that acts once, at once. Inside a sequence it runs when the
// sequence reaches it; on its own it runs on its first step.
class ActionInstant : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  bool isDone() const override { return done_; }
  void step(float dt) override { update(1); }
  void update(float progress) override;

 protected:
  ActionInstant() : FiniteTimeAction(0) {}
  // The one thing the action does.
  virtual void perform() = 0;

 private:
  bool done_ = false;
};

}  // namespace platform
