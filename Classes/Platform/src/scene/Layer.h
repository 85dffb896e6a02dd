#pragma once

#include "Platform/input/KeypadDispatcher.h"
#include "Platform/input/Touch.h"
#include "Platform/scene/Node.h"

namespace platform {

// A node that takes touches and keys. With touch enabled it is a targeted
// touch delegate at its priority, swallowing the touches it claims, while it
// is in the running scene; with keypad enabled it hears back, menu and the
// D-pad likewise.
class Layer : public Node, public TouchDelegate, public KeypadDelegate {
 public:
  static Layer* create();
  ~Layer() override;

  void setTouchEnabled(bool enabled);
  // Lower numbers are asked first; takes effect at the next registration.
  void setTouchPriority(int priority);
  void setKeypadEnabled(bool enabled);

  void onEnter() override;
  void onExit() override;

  // The base claims nothing.
  bool onTouchBegan(const Touch& touch) override { return false; }

 private:
  void registerTouch();
  void registerKeypad();

  bool touchEnabled_ = false;
  bool keypadEnabled_ = false;
  int touchPriority_ = 0;
};

}  // namespace platform
