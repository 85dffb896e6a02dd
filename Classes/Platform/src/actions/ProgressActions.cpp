/*
 * Moves a progress timer's percentage evenly between two values. ProgressFromTo gets both when
 * created, while ProgressTo reads its start from the timer when it begins.
 */
#include "Platform/actions/ProgressActions.h"

#include "Platform/render/ProgressTimer.h"

namespace platform {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
  return autoreleasedAction<ProgressFromTo>(duration, fromPercentage, toPercentage);
}

void ProgressFromTo::update(float progress) {
  // On a node that is not a progress timer the action only takes its time.
  if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) {
    timer->setPercentage(from_ + (to_ - from_) * progress);
  }
}

ProgressTo* ProgressTo::create(float duration, float percentage) {
  return autoreleasedAction<ProgressTo>(duration, percentage);
}

void ProgressTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  auto* timer = dynamic_cast<ProgressTimer*>(target);
  // The 0 for another kind of node has no effect, as the cast in update() fails for it too.
  from_ = timer != nullptr ? timer->getPercentage() : 0;
}

void ProgressTo::update(float progress) {
  // The cast also gives null for a null target_, so no separate check is needed.
  if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) {
    timer->setPercentage(from_ + (to_ - from_) * progress);
  }
}

}  // namespace platform
