/*
 * Moves a node along a line or in hops. startWithTarget() records where the node stands, and
 * update() sets the position from that start instead of adding steps, so rounding errors do not
 * pile up.
 */
#include "Platform/actions/PositionActions.h"

#include <cmath>

#include "Platform/scene/Node.h"

namespace platform {

MoveTo* MoveTo::create(float duration, Point to) { return autoreleasedAction<MoveTo>(duration, to); }

void MoveTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
  // Worked out at the start, because the way to end_ depends on where the node stands then.
  delta_ = end_ - start_;
}

void MoveTo::update(float progress) {
  if (target_ != nullptr) {
    target_->setPosition(start_ + delta_ * progress);
  }
}

MoveBy* MoveBy::create(float duration, Point delta) { return autoreleasedAction<MoveBy>(duration, delta); }

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}

void MoveBy::update(float progress) {
  if (target_ != nullptr) {
    target_->setPosition(start_ + delta_ * progress);
  }
}

JumpBy* JumpBy::create(float duration, Point delta, float height, int jumps) {
  return autoreleasedAction<JumpBy>(duration, delta, height, jumps);
}

void JumpBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}

void JumpBy::update(float progress) {
  if (target_ == nullptr) {
    return;
  }
  // Each hop is a parabola that starts and ends on the straight line.
  float hop = std::fmod(progress * static_cast<float>(jumps_), 1.0f);
  // Beyond 1, as under a back ease, fmod would begin another hop.
  if (progress >= 1) {
    hop = 0;
  }
  // The factor peaks at 1 in mid-hop: with two jumps of height 50, progress 0.25 gives hop 0.5 and
  // lift 50.
  float lift = height_ * 4 * hop * (1 - hop);
  target_->setPosition(start_ + Point{delta_.x * progress, delta_.y * progress + lift});
}

JumpTo* JumpTo::create(float duration, Point to, float height, int jumps) {
  return autoreleasedAction<JumpTo>(duration, to, height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
  JumpBy::startWithTarget(target);
  // Must follow the base call, which records start_.
  delta_ = end_ - start_;
}

}  // namespace platform
