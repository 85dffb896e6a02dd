#pragma once

#include "Platform/actions/ActionInterval.h"

// Runs a progress timer's percentage from one value to another.
class ProgressFromTo : public platform::ActionInterval {
 public:
  static ProgressFromTo* create(float duration, float from, float to);
  ProgressFromTo(float duration, float from, float to) : ActionInterval(duration), from_(from), to_(to) {}
  void update(float progress) override;

 private:
  float from_;
  float to_;
};
