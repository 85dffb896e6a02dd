/*
 * Changes a node's colour or opacity over time. Each action records its starting value in
 * startWithTarget, and each update works from that value rather than the current one, so rounding
 * errors do not add up. Any progress can therefore be applied directly, in any order.
 */
#include "Platform/actions/ColorActions.h"

#include <algorithm>
#include <cmath>

#include "Platform/scene/Node.h"

namespace platform {
namespace {

// Rounds, then clamps before narrowing: 280.5 becomes 255 instead of wrapping round.
std::uint8_t toByte(float value) { return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)); }

std::uint8_t blend(std::uint8_t from, float delta, float progress) { return toByte(from + delta * progress); }

}  // namespace

TintTo* TintTo::create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return autoreleasedAction<TintTo>(duration, Color3B{red, green, blue});
}

void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getColor();
}

void TintTo::update(float progress) {
  if (target_ == nullptr) {
    return;
  }
  // The differences are taken as int, so they can be negative: from 200 to 50 at progress 0.5
  // gives 200 - 75 = 125.
  target_->setColor(Color3B{blend(start_.r, static_cast<float>(end_.r - start_.r), progress),
                            blend(start_.g, static_cast<float>(end_.g - start_.g), progress),
                            blend(start_.b, static_cast<float>(end_.b - start_.b), progress)});
}

TintBy* TintBy::create(float duration, std::int16_t red, std::int16_t green, std::int16_t blue) {
  return autoreleasedAction<TintBy>(duration, red, green, blue);
}

void TintBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getColor();
}

void TintBy::update(float progress) {
  if (target_ == nullptr) {
    return;
  }
  // The sum is clamped, not the amount: 200 plus 100 reaches 255 at progress 0.55 and stays there.
  target_->setColor(
      Color3B{blend(start_.r, red_, progress), blend(start_.g, green_, progress), blend(start_.b, blue_, progress)});
}

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) { return autoreleasedAction<FadeTo>(duration, opacity); }

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // A virtual call: FadeIn starts at 0 and FadeOut at 255, whatever the node's opacity is.
  start_ = startOpacity(target);
}

std::uint8_t FadeTo::startOpacity(const Node* target) const { return target->getOpacity(); }

void FadeTo::update(float progress) {
  if (target_ != nullptr) {
    target_->setOpacity(blend(start_, static_cast<float>(end_ - start_), progress));
  }
}

FadeIn* FadeIn::create(float duration) { return autoreleasedAction<FadeIn>(duration); }

FadeOut* FadeOut::create(float duration) { return autoreleasedAction<FadeOut>(duration); }

}  // namespace platform
