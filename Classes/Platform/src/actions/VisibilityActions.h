#pragma once

#include "Platform/actions/ActionInterval.h"

namespace platform {

// Shows and hides the target a number of times over the duration; the
// target's visibility from before the blink is put back when it stops.
class Blink : public ActionInterval {
 public:
  static Blink* create(float duration, int times);
  Blink(float duration, int times) : ActionInterval(duration), times_(times > 0 ? times : 1) {}
  void startWithTarget(Node* target) override;
  void update(float progress) override;
  void stop() override;

 private:
  int times_;
  bool wasVisible_ = true;
};

class Show : public ActionInstant {
 public:
  static Show* create();

 protected:
  void perform() override;
};

class Hide : public ActionInstant {
 public:
  static Hide* create();

 protected:
  void perform() override;
};

class ToggleVisibility : public ActionInstant {
 public:
  static ToggleVisibility* create();

 protected:
  void perform() override;
};

}  // namespace platform
