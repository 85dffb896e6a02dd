/*
 * Plays keyframe movements by posing one sprite per part. play() selects a movement and resets its
 * clock; update() then adds the frame's time, reports the events passed, handles the ends of
 * passes and poses the sprites. The listener is called in the middle of this work and may call
 * play() or stop(), so the helpers return false when it did and update() leaves at once.
 */
#include "Platform/actions/KeyframeAnimation.h"

#include <algorithm>
#include <cmath>

#include "Platform/core/Log.h"
#include "Platform/render/SpriteFrame.h"

namespace platform {
namespace {

// A frame that stalls for far longer than a pass skips the passes it missed.
constexpr int kMostPassesAnUpdate = 64;
constexpr float kMsPerSecond = 1000;

// A part's picture is an atlas frame when one of that name was registered
// (animations that come with their own list and sheet), else a picture file.
Ref<Sprite> makePartSprite(const std::string& image) {
  if (SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(image)) {
    return Ref<Sprite>(Sprite::createWithSpriteFrame(frame));
  }
  return Ref<Sprite>(Sprite::create(image));
}

}  // namespace

KeyframeAnimation* KeyframeAnimation::create(std::string_view name) {
  KeyframeData* data = KeyframeCache::shared().find(name);
  if (data == nullptr) {
    // A string_view need not end in a null character, so its length is passed along.
    Log::write("no keyframe animation named %.*s", static_cast<int>(name.size()), name.data());
    return nullptr;
  }
  return createWithData(data);
}

KeyframeAnimation* KeyframeAnimation::createWithData(KeyframeData* data) {
  if (data == nullptr) {
    return nullptr;
  }
  return createAutoreleased<KeyframeAnimation>(data);
}

KeyframeAnimation::KeyframeAnimation(KeyframeData* data) : data_(data) {}

bool KeyframeAnimation::init() {
  setContentSize(data_->size());
  setAnchorPoint({0.5f, 0.5f});
  // Pushes one sprite for each part in the data's order, because partSprite() and showPose() pair
  // parts_[i] with data_->parts()[i]. The sprites stay hidden until a movement has a track for
  // them.
  for (const KeyframePart& part : data_->parts()) {
    Ref<Sprite> sprite = makePartSprite(part.image);
    sprite->setVisible(false);
    addChild(sprite);
    parts_.push_back(sprite);
  }
  return true;
}

void KeyframeAnimation::onEnter() {
  Node::onEnter();
  // Scheduled on every entry, so that an animation cleaned up with the node
  // it was taken from plays again where it is put back.
  scheduleUpdate();
}

std::size_t KeyframeAnimation::movementCount() const { return data_->movements().size(); }

// Null until the first play(), as current_ starts at -1.
const KeyframeMovement* KeyframeAnimation::movement() const {
  if (current_ < 0 || static_cast<std::size_t>(current_) >= data_->movements().size()) {
    return nullptr;
  }
  return &data_->movements()[static_cast<std::size_t>(current_)];
}

Sprite* KeyframeAnimation::partSprite(std::string_view part) const {
  for (std::size_t i = 0; i < data_->parts().size(); ++i) {
    if (data_->parts()[i].name == part) {
      return parts_[i].get();
    }
  }
  return nullptr;
}

void KeyframeAnimation::play(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= data_->movements().size()) {
    Log::write("animation %s has no movement %d", data_->name().c_str(), index);
    return;
  }
  // Tells an update() further up the stack, whose listener made this call, to drop the old
  // movement.
  ++generation_;
  current_ = index;
  playing_ = true;
  timeMs_ = 0;
  // Only events later than this time fire, so 0 would lose an event at 0 ms.
  firedUntilMs_ = -1;
  // Posed before the report, so the listener finds the first pose in place.
  showPose();
  report(KeyframeEventKind::Start, {});
}

// Reports nothing and leaves the time and the sprites alone, so the last pose stays visible.
void KeyframeAnimation::stop() {
  ++generation_;
  playing_ = false;
}

const KeyframeTrack* KeyframeAnimation::trackOf(const std::string& part) const {
  const KeyframeMovement* moving = movement();
  if (moving == nullptr) {
    return nullptr;
  }
  for (const KeyframeTrack& track : moving->tracks) {
    if (track.part == part) {
      return &track;
    }
  }
  return nullptr;
}

void KeyframeAnimation::showPose() {
  Size size = data_->size();
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    Sprite* sprite = parts_[i].get();
    const KeyframeTrack* track = trackOf(data_->parts()[i].name);
    if (track == nullptr) {
      // Hides what an earlier movement may have shown of this part.
      sprite->setVisible(false);
      continue;
    }
    KeyframePose pose = KeyframeData::poseAt(*track, timeMs_);
    sprite->setVisible(true);
    sprite->setPosition({size.width / 2 + pose.x, size.height / 2 + pose.y});
    sprite->setScale(pose.scale);
    sprite->setRotation(pose.rotation);
    sprite->setOpacity(static_cast<std::uint8_t>(pose.opacity));
  }
}

// Compares generation_ and not playing_, because a listener that starts another movement leaves
// playing_ true.
bool KeyframeAnimation::report(KeyframeEventKind kind, const std::string& event) {
  unsigned before = generation_;
  const KeyframeMovement* moving = movement();
  if (listener_ && moving != nullptr) {
    // The name is copied: the listener may play another movement.
    std::string name = moving->name;
    Ref<KeyframeAnimation> keep(this);
    listener_(this, kind, name, event);
  }
  return generation_ == before;
}

bool KeyframeAnimation::firePassedEvents(float untilMs) {
  const KeyframeMovement* moving = movement();
  for (const KeyframeEvent& event : moving->events) {
    float at = static_cast<float>(event.timeMs);
    if (at > firedUntilMs_ && at <= untilMs) {
      firedUntilMs_ = at;
      std::string name = event.name;
      // After a false, firedUntilMs_ must not be touched: play() has reset it for the new
      // movement.
      if (!report(KeyframeEventKind::Event, name)) {
        return false;
      }
      moving = movement();
    }
  }
  firedUntilMs_ = std::max(firedUntilMs_, untilMs);
  return true;
}

bool KeyframeAnimation::endPass() {
  const KeyframeMovement* moving = movement();
  float duration = static_cast<float>(moving->durationMs);
  if (!moving->loop) {
    // A movement without loop is held on its exact last pose. playing_ is cleared before the
    // report, since clearing it afterwards would cancel a play() made by the listener.
    timeMs_ = duration;
    playing_ = false;
    showPose();
    report(KeyframeEventKind::Complete, {});
    return false;
  }
  // Time beyond the end carries over: 130 ms into a 100 ms loop goes on at 30 ms, so loops do not
  // drift.
  timeMs_ -= duration;
  firedUntilMs_ = -1;
  return report(KeyframeEventKind::LoopComplete, {});
}

void KeyframeAnimation::update(float dt) {
  if (!playing_ || movement() == nullptr) {
    return;
  }
  // A negative dt counts as 0, so time does not run backwards.
  timeMs_ += std::max(dt, 0.0f) * kMsPerSecond;
  float duration = static_cast<float>(movement()->durationMs);
  if (timeMs_ > duration * kMostPassesAnUpdate) {
    // With a 100 ms movement, 6450 ms becomes 100 + 50: one pass is still ended and reported, and
    // the next stands at 50 ms.
    timeMs_ = duration + std::fmod(timeMs_, duration);
  }
  // Each round covers at most one pass, so the events of a pass come before its LoopComplete and
  // those of the next pass after it.
  for (int pass = 0; pass <= kMostPassesAnUpdate; ++pass) {
    float reached = std::min(timeMs_, duration);
    if (!firePassedEvents(reached)) {
      return;
    }
    if (timeMs_ < duration) {
      break;
    }
    if (!endPass()) {
      return;
    }
  }
  showPose();
}

}  // namespace platform
