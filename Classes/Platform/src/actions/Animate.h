#pragma once

#include <vector>

#include "Platform/actions/ActionInterval.h"
#include "Platform/core/Array.h"
#include "Platform/core/Geometry.h"
#include "Platform/render/SpriteFrame.h"
#include "Platform/render/Texture.h"

namespace platform {

// Frames shown one after another at a fixed interval, a number of times.
class Animation : public Object {
 public:
  static Animation* create();
  void addFrame(SpriteFrame* frame) { frames_.add(frame); }
  const Array<SpriteFrame>& frames() const { return frames_; }
  void setDelayPerUnit(float seconds) { delay_ = seconds > 0 ? seconds : 0; }
  // Passes over the frames in one run; at least 1.
  void setLoops(unsigned loops) { loops_ = loops > 0 ? loops : 1; }
  unsigned getLoops() const { return loops_; }
  // Put the sprite's own picture back when the animation stops.
  void setRestoreOriginalFrame(bool restore) { restore_ = restore; }
  bool getRestoreOriginalFrame() const { return restore_; }
  float getDuration() const;

 private:
  Array<SpriteFrame> frames_;
  float delay_ = 0;
  unsigned loops_ = 1;
  bool restore_ = false;
};

// Plays an animation on a sprite. Run on a node that is not a sprite, it
// only takes its time.
class Animate : public ActionInterval {
 public:
  static Animate* create(Animation* animation);
  explicit Animate(Animation* animation);
  void startWithTarget(Node* target) override;
  void update(float progress) override;
  void stop() override;

 private:
  Ref<Animation> animation_;
  Ref<Texture> originalTexture_;
  Rect originalRect_;
  int shown_ = -1;
};

}  // namespace platform
