#include "Platform/actions/ActionInterval.h"

#include <algorithm>

namespace platform {

void ActionInterval::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  elapsed_ = 0;
  stepped_ = false;
}

bool ActionInterval::isDone() const { return stepped_ && elapsed_ >= getDuration(); }

void ActionInterval::step(float dt) {
  stepped_ = true;
  elapsed_ += std::max(dt, 0.0f);
  float duration = getDuration();
  float progress = duration > 0 ? std::min(elapsed_ / duration, 1.0f) : 1.0f;
  update(progress);
}

void ActionInstant::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  done_ = false;
}

void ActionInstant::update(float progress) {
  // A sequence may reach the end of an instant action more than once when it
  // is eased past 1; it still acts only once per start.
  if (done_) {
    return;
  }
  done_ = true;
  perform();
}

}  // namespace platform
