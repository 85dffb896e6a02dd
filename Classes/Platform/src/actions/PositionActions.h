#pragma once

#include "Platform/actions/ActionInterval.h"
#include "Platform/core/Geometry.h"

namespace platform {

// Moves the target to a point.
class MoveTo : public ActionInterval {
 public:
  static MoveTo* create(float duration, Point to);
  MoveTo(float duration, Point to) : ActionInterval(duration), end_(to) {}
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 private:
  Point end_;
  Point start_;
  Point delta_;
};

// Moves the target by an offset from where it was when the action started.
class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(float duration, Point delta);
  MoveBy(float duration, Point delta) : ActionInterval(duration), delta_(delta) {}
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 private:
  Point delta_;
  Point start_;
};

// Moves the target by an offset in a number of hops of the given height.
class JumpBy : public ActionInterval {
 public:
  static JumpBy* create(float duration, Point delta, float height, int jumps);
  JumpBy(float duration, Point delta, float height, int jumps)
      : ActionInterval(duration), delta_(delta), height_(height), jumps_(jumps > 0 ? jumps : 1) {}
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  Point start_;
  Point delta_;

 private:
  float height_;
  int jumps_;
};

// Jumps the target to a point: a JumpBy whose offset is fixed at the start.
class JumpTo : public JumpBy {
 public:
  static JumpTo* create(float duration, Point to, float height, int jumps);
  JumpTo(float duration, Point to, float height, int jumps) : JumpBy(duration, {}, height, jumps), end_(to) {}
  void startWithTarget(Node* target) override;

 private:
  Point end_;
};

}  // namespace platform
