/*
 * Wraps an interval action so that its progress runs through a curve instead of a straight line.
 * The sine and back classes only choose an EaseCurve value, which the base ease() hands to
 * applyEase. The rate classes override ease() and call a power function with an exponent of their
 * own.
 */
#pragma once

#include "Platform/actions/ActionInterval.h"
#include "Platform/actions/EaseCurves.h"
#include "Platform/core/Ref.h"

namespace platform {

// Runs an interval action with its progress bent by a curve. The eased
// action keeps the inner action's length.
class EaseAction : public ActionInterval {
 public:
  EaseAction(ActionInterval* action, EaseCurve curve);
  void startWithTarget(Node* target) override;
  void update(float progress) override;
  void stop() override;
  // A borrowed pointer: inner_ holds the reference, so take a Ref to keep the action beyond this
  // wrapper.
  ActionInterval* getInnerAction() const { return inner_.get(); }

 protected:
  // Maps raw progress to eased progress. The back curves leave 0..1 on the way, so an inner action
  // has to cope with values a little below 0 or above 1.
  virtual float ease(float progress) const { return applyEase(curve_, progress); }

 private:
  Ref<ActionInterval> inner_;
  EaseCurve curve_;
};

class EaseSineIn : public EaseAction {
 public:
  static EaseSineIn* create(ActionInterval* action);
  explicit EaseSineIn(ActionInterval* action) : EaseAction(action, EaseCurve::SineIn) {}
};

class EaseSineOut : public EaseAction {
 public:
  static EaseSineOut* create(ActionInterval* action);
  explicit EaseSineOut(ActionInterval* action) : EaseAction(action, EaseCurve::SineOut) {}
};

class EaseSineInOut : public EaseAction {
 public:
  static EaseSineInOut* create(ActionInterval* action);
  explicit EaseSineInOut(ActionInterval* action) : EaseAction(action, EaseCurve::SineInOut) {}
};

// Dips below the start first, so a wrapped move backs away before it goes forward.
class EaseBackIn : public EaseAction {
 public:
  static EaseBackIn* create(ActionInterval* action);
  explicit EaseBackIn(ActionInterval* action) : EaseAction(action, EaseCurve::BackIn) {}
};

class EaseBackOut : public EaseAction {
 public:
  static EaseBackOut* create(ActionInterval* action);
  explicit EaseBackOut(ActionInterval* action) : EaseAction(action, EaseCurve::BackOut) {}
};

class EaseBackInOut : public EaseAction {
 public:
  static EaseBackInOut* create(ActionInterval* action);
  explicit EaseBackInOut(ActionInterval* action) : EaseAction(action, EaseCurve::BackInOut) {}
};

// Power eases: progress^rate (in), its mirror (out), and both halves (in-out).
class EaseIn : public EaseAction {
 public:
  static EaseIn* create(ActionInterval* action, float rate);
  // Linear only fills the base's curve_, which the ease() override below does not read.
  EaseIn(ActionInterval* action, float rate) : EaseAction(action, EaseCurve::Linear), rate_(rate) {}

 protected:
  float ease(float progress) const override { return easeRateIn(progress, rate_); }

 private:
  float rate_;
};

// Fast first, then slowing: with rate 2, a quarter of the time already gives 0.5.
class EaseOut : public EaseAction {
 public:
  static EaseOut* create(ActionInterval* action, float rate);
  EaseOut(ActionInterval* action, float rate) : EaseAction(action, EaseCurve::Linear), rate_(rate) {}

 protected:
  float ease(float progress) const override { return easeRateOut(progress, rate_); }

 private:
  float rate_;
};

// With rate 2, progress 0.25 gives 0.125 and 0.75 gives 0.875.
class EaseInOut : public EaseAction {
 public:
  static EaseInOut* create(ActionInterval* action, float rate);
  EaseInOut(ActionInterval* action, float rate) : EaseAction(action, EaseCurve::Linear), rate_(rate) {}

 protected:
  float ease(float progress) const override { return easeRateInOut(progress, rate_); }

 private:
  float rate_;
};

}  // namespace platform
