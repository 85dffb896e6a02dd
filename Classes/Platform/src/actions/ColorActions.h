#pragma once

#include <cstdint>

#include "Platform/actions/ActionInterval.h"
#include "Platform/core/Geometry.h"

namespace platform {

// Tints the target to a colour.
class TintTo : public ActionInterval {
 public:
  static TintTo* create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
  TintTo(float duration, Color3B to) : ActionInterval(duration), end_(to) {}
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 private:
  Color3B end_;
  Color3B start_;
};

// Adds signed amounts to the target's colour components (kept within 0..255).
class TintBy : public ActionInterval {
 public:
  static TintBy* create(float duration, std::int16_t red, std::int16_t green, std::int16_t blue);
  TintBy(float duration, std::int16_t red, std::int16_t green, std::int16_t blue)
      : ActionInterval(duration), red_(red), green_(green), blue_(blue) {}
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 private:
  std::int16_t red_;
  std::int16_t green_;
  std::int16_t blue_;
  Color3B start_;
};

// Fades the target's opacity from where it is to a value.
class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, std::uint8_t opacity);
  FadeTo(float duration, std::uint8_t opacity) : ActionInterval(duration), end_(opacity) {}
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  // Where the fade begins; the target's own opacity unless a subclass says.
  virtual std::uint8_t startOpacity(const Node* target) const;

 private:
  std::uint8_t end_;
  std::uint8_t start_ = 255;
};

// Fades from transparent to opaque.
class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);
  explicit FadeIn(float duration) : FadeTo(duration, 255) {}

 protected:
  std::uint8_t startOpacity(const Node* target) const override { return 0; }
};

// Fades from opaque to transparent.
class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);
  explicit FadeOut(float duration) : FadeTo(duration, 0) {}

 protected:
  std::uint8_t startOpacity(const Node* target) const override { return 255; }
};

}  // namespace platform
