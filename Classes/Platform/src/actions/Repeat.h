#pragma once

#include "Platform/actions/ActionInterval.h"
#include "Platform/core/Ref.h"

namespace platform {

// Runs an action a number of times. Each pass restarts the action from its
// beginning on the target as it stands, so a repeated sequence runs all of
// its parts again in order.
class Repeat : public ActionInterval {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned times);
  Repeat(FiniteTimeAction* action, unsigned times);
  void startWithTarget(Node* target) override;
  void update(float progress) override;
  void stop() override;
  FiniteTimeAction* getInnerAction() const { return inner_.get(); }

 private:
  void endPass();

  Ref<FiniteTimeAction> inner_;
  unsigned times_;
  unsigned passesDone_ = 0;
  bool innerRunning_ = false;
};

// Runs an action again and again until it is stopped. Time left over at the
// end of a pass carries into the next one.
class RepeatForever : public Action {
 public:
  static RepeatForever* create(FiniteTimeAction* action);
  explicit RepeatForever(FiniteTimeAction* action) : inner_(action) {}
  void startWithTarget(Node* target) override;
  bool isDone() const override { return false; }
  void step(float dt) override;
  void stop() override;
  // Starts the current pass again from the beginning.
  void restart();
  FiniteTimeAction* getInnerAction() const { return inner_.get(); }

 private:
  Ref<FiniteTimeAction> inner_;
  float passTime_ = 0;
};

}  // namespace platform
