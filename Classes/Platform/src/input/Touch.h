#pragma once

#include "Platform/core/Geometry.h"

namespace platform {

// One finger (on the desktop: the mouse) in design points.
struct Touch {
  int id = 0;
  Point location;
  Point previous;
  Point start;
};

// Receives touches it claimed. began() claims the touch by returning true;
// the touch's moves and its end then come to it.
class TouchDelegate {
 public:
  virtual ~TouchDelegate() = default;
  virtual bool onTouchBegan(const Touch& touch) = 0;
  virtual void onTouchMoved(const Touch& touch) {}
  virtual void onTouchEnded(const Touch& touch) {}
  virtual void onTouchCancelled(const Touch& touch) {}
};

}  // namespace platform
