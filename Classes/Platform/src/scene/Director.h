#pragma once

#include <cstdint>

#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "Platform/render/DrawList.h"

namespace platform {

class Scene;

// Runs the frames: the running scene, the design resolution, the frame rate.
// The host calls drawFrame() once a frame (30 a second); the desktop window
// and the driver then hand lastFrame() to a renderer.
class Director {
 public:
  static Director& shared();

  void runWithScene(Scene* scene);
  // Replaces the running scene (also with itself) at the start of the next
  // frame, as a scene switch does not happen in the middle of a visit.
  void replaceScene(Scene* scene);
  Scene* getRunningScene() const { return running_.get(); }

  // Stopped, no frames are drawn; end() asks the host to close.
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }
  void end() { ended_ = true; }
  bool hasEnded() const { return ended_; }

  // Exact fit: the design resolution stretched over the whole frame.
  void setDesignResolution(Size design) { design_ = design; }
  Size designSize() const { return design_; }
  void setFrameSize(Size pixels) { frame_ = pixels; }
  Size frameSize() const { return frame_; }
  float scaleX() const;
  float scaleY() const;
  // Window pixels to design points (origin bottom left; window y runs down).
  Point windowToDesign(float x, float y) const;

  void setAnimationInterval(double seconds) { interval_ = seconds; }
  double animationInterval() const { return interval_; }
  // Seconds since the previous frame, as handed to drawFrame.
  float frameDelta() const { return delta_; }
  std::uint64_t frameCount() const { return frames_; }

  // One frame (nothing at all while stopped): posted work, web answers, timers, actions, the scene switch, the scene's
  // visit into a fresh draw list, and the autorelease pool's drain.
  void drawFrame(float dt);
  const DrawList& lastFrame() const { return lists_[current_]; }
  // False when the frame drew exactly what the one before it drew.
  bool lastFrameChanged() const { return changed_; }

 private:
  void switchScene();

  Ref<Scene> running_;
  Ref<Scene> next_;
  bool animating_ = true;
  bool ended_ = false;
  Size design_{960, 540};
  Size frame_{960, 540};
  double interval_ = 1.0 / 30;
  float delta_ = 0;
  std::uint64_t frames_ = 0;
  DrawList lists_[2];
  int current_ = 0;
  bool changed_ = true;
};

}  // namespace platform
