/*
 * Both types drive one inner action over and over through its start, update and stop calls. Repeat
 * has a fixed length, so it works out from overall progress how many passes should have ended,
 * closes those, then updates the current one. RepeatForever has no end and counts elapsed time per
 * pass instead. Either way, a pass is started before it is updated and stopped before the next
 * start.
 */
#include "Platform/actions/Repeat.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float kMostPassesAFrame = 64;

}  // namespace

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) { return autoreleasedAction<Repeat>(action, times); }

// A null action gives a length of 0 and sets times_ to 0, so the single test at the top of update
// also keeps inner_ from being used when it is null.
Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action != nullptr ? action->getDuration() * static_cast<float>(times) : 0),
      inner_(action),
      times_(action != nullptr ? times : 0) {}

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  passesDone_ = 0;
  innerRunning_ = false;
}

// A pass that a long frame jumped over was never started, so it is started here first. Each pass
// thus gets its start, its final update(1) and its stop, however coarse the frames are.
void Repeat::endPass() {
  if (!innerRunning_) {
    inner_->startWithTarget(target_);
  }
  inner_->update(1);
  inner_->stop();
  innerRunning_ = false;
  ++passesDone_;
}

void Repeat::update(float progress) {
  if (times_ == 0) {
    return;
  }
  float length = inner_->getDuration();
  float now = std::clamp(progress, 0.0f, 1.0f) * getDuration();
  // How many passes lie wholly before now; zero-length passes all end at once.
  unsigned due = times_;
  // With 3 passes of 2 seconds, progress 0.75 gives now = 4.5 and due = 2; the third pass then
  // gets (4.5 - 4) / 2 = 0.25. At progress 1 due stays at times_, so rounding cannot leave the
  // last pass open.
  if (length > 0 && progress < 1) {
    due = std::min(times_, static_cast<unsigned>(std::floor(now / length)));
  }
  while (passesDone_ < due && target_ != nullptr) {
    endPass();
  }
  if (passesDone_ >= times_ || target_ == nullptr) {
    return;
  }
  if (!innerRunning_) {
    innerRunning_ = true;
    inner_->startWithTarget(target_);
  }
  // The length is above zero here: for zero-length passes due equals times_, and the method has
  // already returned.
  inner_->update((now - static_cast<float>(passesDone_) * length) / length);
}

void Repeat::stop() {
  if (innerRunning_) {
    innerRunning_ = false;
    inner_->stop();
  }
  ActionInterval::stop();
}

RepeatForever* RepeatForever::create(FiniteTimeAction* action) { return autoreleasedAction<RepeatForever>(action); }

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  passTime_ = 0;
  if (inner_) {
    inner_->startWithTarget(target);
  }
}

void RepeatForever::restart() {
  if (inner_ && target_ != nullptr) {
    inner_->stop();
    passTime_ = 0;
    inner_->startWithTarget(target_);
    // Shows the beginning of the pass at once instead of waiting for the next step.
    inner_->update(0);
  }
}

void RepeatForever::step(float dt) {
  if (!inner_ || target_ == nullptr) {
    return;
  }
  float length = inner_->getDuration();
  passTime_ += std::max(dt, 0.0f);
  if (length <= 0) {
    // A pass without length runs once a frame, never in a tight loop.
    inner_->update(1);
    inner_->stop();
    inner_->startWithTarget(target_);
    return;
  }
  if (passTime_ >= length * kMostPassesAFrame) {
    // A frame far longer than a pass (a stalled process) skips the passes it
    // missed instead of replaying each one.
    passTime_ = std::fmod(passTime_, length) + length;
  }
  // With a length of 0.5 and 1.2 seconds gathered, two passes end and the remaining 0.2 puts the
  // third at 0.4.
  while (passTime_ >= length && target_ != nullptr) {
    inner_->update(1);
    inner_->stop();
    passTime_ -= length;
    inner_->startWithTarget(target_);
  }
  if (target_ != nullptr) {
    inner_->update(passTime_ / length);
  }
}

void RepeatForever::stop() {
  if (inner_ && target_ != nullptr) {
    inner_->stop();
  }
  Action::stop();
}

}  // namespace platform
