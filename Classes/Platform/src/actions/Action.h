#pragma once

#include "Platform/core/Object.h"

namespace platform {

class Node;

// Base of every action. The action manager calls startWithTarget once, then
// step(dt) every frame until isDone(), then stop(). Interval actions turn the
// elapsed time into a progress of 0..1 and call update(progress).
class Action : public Object {
 public:
  virtual void startWithTarget(Node* target) { target_ = target; }
  virtual void stop() { target_ = nullptr; }
  virtual bool isDone() const { return true; }
  virtual void step(float dt) {}
  virtual void update(float progress) {}

  Node* getTarget() const { return target_; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  static constexpr int kNoTag = -1;

 protected:
  Node* target_ = nullptr;  // kept alive by the action manager while running

 private:
  int tag_ = kNoTag;
};

}  // namespace platform
