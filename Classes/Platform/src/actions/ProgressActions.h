#pragma once

#include "Platform/actions/ActionInterval.h"

namespace platform {

// Runs a progress timer's percentage from one value to another.
class ProgressFromTo : public ActionInterval {
 public:
  static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
  ProgressFromTo(float duration, float from, float to) : ActionInterval(duration), from_(from), to_(to) {}
  void update(float progress) override;

 private:
  float from_;
  float to_;
};

// Runs a progress timer's percentage from where it stands to a value.
class ProgressTo : public ActionInterval {
 public:
  static ProgressTo* create(float duration, float percentage);
  ProgressTo(float duration, float to) : ActionInterval(duration), to_(to) {}
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 private:
  float to_;
  float from_ = 0;
};

}  // namespace platform
