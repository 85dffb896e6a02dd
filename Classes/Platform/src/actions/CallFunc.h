#pragma once

#include "Platform/actions/ActionInterval.h"
#include "Platform/core/Callback.h"

namespace platform {

// Calls a (target, member) callback once, with or without the node running
// the action as its argument.
class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(Callback<void()> callback);
  static CallFunc* create(Callback<void(Node*)> callback);
  explicit CallFunc(Callback<void()> callback) : plain_(std::move(callback)) {}
  explicit CallFunc(Callback<void(Node*)> callback) : withNode_(std::move(callback)) {}

 protected:
  void perform() override;

 private:
  Callback<void()> plain_;
  Callback<void(Node*)> withNode_;
};

// Waits.
class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);
  explicit DelayTime(float duration) : ActionInterval(duration) {}
};

}  // namespace platform
