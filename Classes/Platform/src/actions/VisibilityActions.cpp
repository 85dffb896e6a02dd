/*
 * These actions change only the target's visible flag. Blink works it out from progress and puts
 * the earlier value back on stop, while the instant ones set or flip it once and leave it so.
 */
#include "Platform/actions/VisibilityActions.h"

#include <cmath>

#include "Platform/scene/Node.h"

namespace platform {

Blink* Blink::create(float duration, int times) { return autoreleasedAction<Blink>(duration, times); }

void Blink::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  wasVisible_ = target->isVisible();
}

void Blink::update(float progress) {
  if (target_ == nullptr) {
    return;
  }
  // Each blink is hidden in its first half and shown in its second.
  float slice = 1.0f / static_cast<float>(times_);
  // With 2 blinks a slice is 0.5: progress 0.2 is hidden and 0.3 is shown. At progress 1 the
  // remainder would fall back to about 0 and hide the target, hence the separate test.
  float within = std::fmod(progress, slice);
  target_->setVisible(progress >= 1 || within > slice / 2);
}

void Blink::stop() {
  if (target_ != nullptr) {
    target_->setVisible(wasVisible_);
  }
  ActionInterval::stop();
}

Show* Show::create() { return autoreleasedAction<Show>(); }

void Show::perform() {
  if (target_ != nullptr) {
    target_->setVisible(true);
  }
}

Hide* Hide::create() { return autoreleasedAction<Hide>(); }

void Hide::perform() {
  if (target_ != nullptr) {
    target_->setVisible(false);
  }
}

ToggleVisibility* ToggleVisibility::create() { return autoreleasedAction<ToggleVisibility>(); }

void ToggleVisibility::perform() {
  if (target_ != nullptr) {
    target_->setVisible(!target_->isVisible());
  }
}

}  // namespace platform
