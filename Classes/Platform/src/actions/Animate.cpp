/*
 * Turns an action's progress into a frame of an animation and shows it on a sprite. Starting saves
 * the sprite's texture and rectangle, update picks frames, and stop puts the saved picture back if
 * the animation asks for it.
 */
#include "Platform/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "Platform/render/Sprite.h"

namespace platform {

Animation* Animation::create() {
  auto* animation = new Animation();
  animation->autorelease();
  return animation;
}

// 4 frames at 0.5 seconds with 2 loops last 4 seconds.
float Animation::getDuration() const {
  return static_cast<float>(frames_.count()) * delay_ * static_cast<float>(loops_);
}

Animate* Animate::create(Animation* animation) { return autoreleasedAction<Animate>(animation); }

Animate::Animate(Animation* animation)
    : ActionInterval(animation != nullptr ? animation->getDuration() : 0), animation_(animation) {}

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // No frame has index -1, so the first update always sets one.
  shown_ = -1;
  if (auto* sprite = dynamic_cast<Sprite*>(target)) {
    originalTexture_ = sprite->getTexture();
    originalRect_ = sprite->getTextureRect();
  }
}

void Animate::update(float progress) {
  auto* sprite = dynamic_cast<Sprite*>(target_);
  if (sprite == nullptr || !animation_ || animation_->frames().empty()) {
    return;
  }
  std::size_t count = animation_->frames().count();
  float loops = static_cast<float>(animation_->getLoops());
  float clamped = std::clamp(progress, 0.0f, 1.0f);
  // Where the current pass is; the very end shows the last frame.
  float pass = clamped >= 1 ? 1.0f : std::fmod(clamped * loops, 1.0f);
  // With 4 frames and 2 loops, progress 0.7 gives pass 0.4 and index 1. A pass of 1 gives 4, which
  // the next line lowers to 3.
  auto index = static_cast<std::size_t>(pass * static_cast<float>(count));
  index = std::min(index, count - 1);
  if (static_cast<int>(index) != shown_) {
    shown_ = static_cast<int>(index);
    sprite->setDisplayFrame(animation_->frames().at(index));
  }
}

// The base stop clears target_, so the restoring comes first.
void Animate::stop() {
  auto* sprite = dynamic_cast<Sprite*>(target_);
  if (sprite != nullptr && animation_ && animation_->getRestoreOriginalFrame()) {
    sprite->setTexture(originalTexture_.get());
    sprite->setTextureRect(originalRect_);
  }
  originalTexture_.reset();
  ActionInterval::stop();
}

}  // namespace platform
