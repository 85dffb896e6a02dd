/*
 * Wraps an interval action and bends its progress through a curve. The wrapper keeps the time, and
 * the inner action is never stepped, only started, updated and stopped. Both share one target.
 */
#include "Platform/actions/Ease.h"

namespace platform {

// Takes the inner action's length; with a null action the length is 0 and the wrapper does nothing
// to the node.
EaseAction::EaseAction(ActionInterval* action, EaseCurve curve)
    : ActionInterval(action != nullptr ? action->getDuration() : 0), inner_(action), curve_(curve) {}

void EaseAction::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (inner_) {
    // The inner action must start too, since actions such as TintTo record their starting values
    // there.
    inner_->startWithTarget(target);
  }
}

void EaseAction::update(float progress) {
  if (inner_ && target_ != nullptr) {
    inner_->update(ease(progress));
  }
}

void EaseAction::stop() {
  // Once stopped, target_ is null, so a repeated stop does not reach the inner action again.
  if (inner_ && target_ != nullptr) {
    inner_->stop();
  }
  ActionInterval::stop();
}

EaseSineIn* EaseSineIn::create(ActionInterval* action) { return autoreleasedAction<EaseSineIn>(action); }

EaseSineOut* EaseSineOut::create(ActionInterval* action) { return autoreleasedAction<EaseSineOut>(action); }

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) { return autoreleasedAction<EaseSineInOut>(action); }

EaseBackIn* EaseBackIn::create(ActionInterval* action) { return autoreleasedAction<EaseBackIn>(action); }

EaseBackOut* EaseBackOut::create(ActionInterval* action) { return autoreleasedAction<EaseBackOut>(action); }

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) { return autoreleasedAction<EaseBackInOut>(action); }

EaseIn* EaseIn::create(ActionInterval* action, float rate) { return autoreleasedAction<EaseIn>(action, rate); }

EaseOut* EaseOut::create(ActionInterval* action, float rate) { return autoreleasedAction<EaseOut>(action, rate); }

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) { return autoreleasedAction<EaseInOut>(action, rate); }

}  // namespace platform
