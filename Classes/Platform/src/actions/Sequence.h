#pragma once

#include <vector>

#include "Platform/actions/ActionInterval.h"
#include "Platform/core/Ref.h"

namespace platform {

// Runs its actions one after another on the same target. Zero-length actions
// run in order at their place in the line, also several in one frame.
class Sequence : public ActionInterval {
 public:
  static Sequence* create(std::vector<FiniteTimeAction*> actions);
  explicit Sequence(std::vector<FiniteTimeAction*> actions);
  void startWithTarget(Node* target) override;
  void update(float progress) override;
  void stop() override;

 private:
  struct Part {
    Ref<FiniteTimeAction> action;
    float start = 0;
    bool started = false;
    bool finished = false;
  };
  void finish(Part& part);

  std::vector<Part> parts_;
};

// Runs its actions together on the same target; it lasts as long as the
// longest of them.
class Spawn : public ActionInterval {
 public:
  static Spawn* create(std::vector<FiniteTimeAction*> actions);
  explicit Spawn(std::vector<FiniteTimeAction*> actions);
  void startWithTarget(Node* target) override;
  void update(float progress) override;
  void stop() override;

 private:
  struct Part {
    Ref<FiniteTimeAction> action;
    bool finished = false;
  };
  std::vector<Part> parts_;
};

}  // namespace platform
