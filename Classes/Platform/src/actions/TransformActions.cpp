/*
 * These actions read the target's scale, rotation or skew when they start and then set a
 * straight-line blend from that value on each update. Reading at the start, not at creation, lets
 * one action run again from wherever the target then stands. Progress is not clamped, so a value
 * above 1 carries the target past its end.
 */
#include "Platform/actions/TransformActions.h"

#include <cmath>

#include "Platform/scene/Node.h"

namespace platform {

ScaleTo* ScaleTo::create(float duration, float scale) { return autoreleasedAction<ScaleTo>(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
  return autoreleasedAction<ScaleTo>(duration, scaleX, scaleY);
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
}

void ScaleTo::update(float progress) {
  if (target_ != nullptr) {
    target_->setScaleX(startX_ + (endX_ - startX_) * progress);
    target_->setScaleY(startY_ + (endY_ - startY_) * progress);
  }
}

ScaleBy* ScaleBy::create(float duration, float scale) { return autoreleasedAction<ScaleBy>(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
  return autoreleasedAction<ScaleBy>(duration, scaleX, scaleY);
}

void ScaleBy::startWithTarget(Node* target) {
  ScaleTo::startWithTarget(target);
  // The end is worked out anew from the kept factor on each start, so runs add up: factor 1.5
  // takes a scale of 2 to 3, and a second run takes it to 4.5.
  endX_ = startX_ * factorX_;
  endY_ = startY_ * factorY_;
}

RotateTo* RotateTo::create(float duration, float degrees) { return autoreleasedAction<RotateTo>(duration, degrees); }

void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Whole turns are dropped first, then a difference beyond half a turn is taken the other way.
  // From 350 to 10 the difference is -340, which becomes 20, so the rotation runs from 350 to 370,
  // the same direction as 10.
  start_ = std::fmod(target->getRotation(), 360.0f);
  delta_ = end_ - start_;
  if (delta_ > 180) {
    delta_ -= 360;
  }
  if (delta_ < -180) {
    delta_ += 360;
  }
}

void RotateTo::update(float progress) {
  if (target_ != nullptr) {
    target_->setRotation(start_ + delta_ * progress);
  }
}

RotateBy* RotateBy::create(float duration, float degrees) { return autoreleasedAction<RotateBy>(duration, degrees); }

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // The rotation is not reduced here, so a turn of 720 degrees runs as two full turns.
  start_ = target->getRotation();
}

void RotateBy::update(float progress) {
  if (target_ != nullptr) {
    target_->setRotation(start_ + delta_ * progress);
  }
}

SkewTo* SkewTo::create(float duration, float skewX, float skewY) {
  return autoreleasedAction<SkewTo>(duration, skewX, skewY);
}

void SkewTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getSkewX();
  startY_ = target->getSkewY();
  deltaX_ = endX_ - startX_;
  deltaY_ = endY_ - startY_;
}

void SkewTo::update(float progress) {
  if (target_ != nullptr) {
    target_->setSkewX(startX_ + deltaX_ * progress);
    target_->setSkewY(startY_ + deltaY_ * progress);
  }
}

SkewBy* SkewBy::create(float duration, float skewX, float skewY) {
  return autoreleasedAction<SkewBy>(duration, skewX, skewY);
}

void SkewBy::startWithTarget(Node* target) {
  // The constructor's angles are the offsets here, not the end.
  float offsetX = endX_;
  float offsetY = endY_;
  // The base class sets the deltas to end minus start, so the offsets must be put in afterwards.
  // With a skew of 10 and an offset of 30 it computes 20; replacing that with 30 makes the skew
  // end at 40. endX_ and endY_ stay unchanged for the next run.
  SkewTo::startWithTarget(target);
  deltaX_ = offsetX;
  deltaY_ = offsetY;
}

}  // namespace platform
