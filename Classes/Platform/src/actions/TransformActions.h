#pragma once

#include "Platform/actions/ActionInterval.h"

namespace platform {

// Scales the target to a factor on each axis.
class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale);
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  ScaleTo(float duration, float scaleX, float scaleY) : ActionInterval(duration), endX_(scaleX), endY_(scaleY) {}
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  float endX_;
  float endY_;
  float startX_ = 1;
  float startY_ = 1;
};

// Multiplies the target's scale by a factor on each axis.
class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(float duration, float scale);
  static ScaleBy* create(float duration, float scaleX, float scaleY);
  ScaleBy(float duration, float scaleX, float scaleY)
      : ScaleTo(duration, scaleX, scaleY), factorX_(scaleX), factorY_(scaleY) {}
  void startWithTarget(Node* target) override;

 private:
  float factorX_;
  float factorY_;
};

// Turns the target to an angle in degrees, the short way round.
class RotateTo : public ActionInterval {
 public:
  static RotateTo* create(float duration, float degrees);
  RotateTo(float duration, float degrees) : ActionInterval(duration), end_(degrees) {}
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 private:
  float end_;
  float start_ = 0;
  float delta_ = 0;
};

// Turns the target by an angle in degrees.
class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float duration, float degrees);
  RotateBy(float duration, float degrees) : ActionInterval(duration), delta_(degrees) {}
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 private:
  float delta_;
  float start_ = 0;
};

// Skews the target to angles in degrees.
class SkewTo : public ActionInterval {
 public:
  static SkewTo* create(float duration, float skewX, float skewY);
  SkewTo(float duration, float skewX, float skewY) : ActionInterval(duration), endX_(skewX), endY_(skewY) {}
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  float endX_;
  float endY_;
  float startX_ = 0;
  float startY_ = 0;
  float deltaX_ = 0;
  float deltaY_ = 0;
};

// Skews the target by angles in degrees.
class SkewBy : public SkewTo {
 public:
  static SkewBy* create(float duration, float skewX, float skewY);
  SkewBy(float duration, float skewX, float skewY) : SkewTo(duration, skewX, skewY) {}
  void startWithTarget(Node* target) override;
};

}  // namespace platform
