/*
 * Computes easing curves as stateless functions of progress t. applyEase picks one by enum value,
 * for callers that store a curve as data, and easeCurveNamed turns a name from text into that
 * value. The rate functions take an exponent as well and are not reachable through the enum.
 */
#include "Platform/actions/EaseCurves.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// How far the back curves pull beyond their ends (about 10 %).
constexpr float kBackOvershoot = 1.70158f;
// The in-out back curve overshoots as much over each half.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;

}  // namespace

float easeSineIn(float t) { return 1 - std::cos(t * kPi / 2); }

float easeSineOut(float t) { return std::sin(t * kPi / 2); }

float easeSineInOut(float t) { return -0.5f * (std::cos(kPi * t) - 1); }

float easeBackIn(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }

// Shifting t to -1..0 puts the overshoot at the end: 0.5 gives about 1.088, past the target,
// before the curve settles at 1.
float easeBackOut(float t) {
  t -= 1;
  return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
}

// Doubling t gives each half a run of its own: 0.25 becomes 0.5 and yields about -0.1, 0.75 yields
// about 1.1.
float easeBackInOut(float t) {
  t *= 2;
  if (t < 1) {
    return t * t * ((kBackInOutOvershoot + 1) * t - kBackInOutOvershoot) / 2;
  }
  t -= 2;
  return t * t * ((kBackInOutOvershoot + 1) * t + kBackInOutOvershoot) / 2 + 1;
}

float easeRateIn(float t, float rate) { return std::pow(t, rate); }

// A rate of 0 would divide by zero; it gives 1 for every t instead, so the motion stands at its
// end from the start.
float easeRateOut(float t, float rate) { return rate != 0 ? std::pow(t, 1 / rate) : 1.0f; }

float easeRateInOut(float t, float rate) {
  t *= 2;
  if (t < 1) {
    return 0.5f * std::pow(t, rate);
  }
  return 1 - 0.5f * std::pow(2 - t, rate);
}

float applyEase(EaseCurve curve, float t) {
  switch (curve) {
    case EaseCurve::Linear:
      return t;
    case EaseCurve::SineIn:
      return easeSineIn(t);
    case EaseCurve::SineOut:
      return easeSineOut(t);
    case EaseCurve::SineInOut:
      return easeSineInOut(t);
    case EaseCurve::BackIn:
      return easeBackIn(t);
    case EaseCurve::BackOut:
      return easeBackOut(t);
    case EaseCurve::BackInOut:
      return easeBackInOut(t);
  }
  // Reached only by a value that is none of the enumerators, such as a cast integer.
  return t;
}

// The match is exact, including upper and lower case.
std::optional<EaseCurve> easeCurveNamed(std::string_view name) {
  struct Named {
    std::string_view name;
    EaseCurve curve;
  };
  static constexpr Named kCurves[] = {
      {"linear", EaseCurve::Linear},       {"sineIn", EaseCurve::SineIn}, {"sineOut", EaseCurve::SineOut},
      {"sineInOut", EaseCurve::SineInOut}, {"backIn", EaseCurve::BackIn}, {"backOut", EaseCurve::BackOut},
      {"backInOut", EaseCurve::BackInOut},
  };
  for (const Named& named : kCurves) {
    if (named.name == name) {
      return named.curve;
    }
  }
  return std::nullopt;
}

}  // namespace platform
