/*
 * Moves a progress timer's percentage linearly between two values: halfway from 20 to 80 gives 50;
 * other targets stay untouched.
 */
#include "VKControls/animation/ProgressFromTo.h"

#include "Platform/render/ProgressTimer.h"

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to) {
  return platform::autoreleasedAction<ProgressFromTo>(duration, from, to);
}

void ProgressFromTo::update(float progress) {
  if (auto* timer = dynamic_cast<platform::ProgressTimer*>(getTarget())) {
    timer->setPercentage(from_ + (to_ - from_) * progress);
  }
}
