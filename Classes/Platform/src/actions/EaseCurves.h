#pragma once

#include <optional>
#include <string_view>

namespace platform {

// Progress curves shared by the easing actions and keyframe animations. Each
// maps 0 to 0 and 1 to 1; the back curves overshoot in between.
enum class EaseCurve { Linear, SineIn, SineOut, SineInOut, BackIn, BackOut, BackInOut };

float easeSineIn(float t);
float easeSineOut(float t);
float easeSineInOut(float t);
float easeBackIn(float t);
float easeBackOut(float t);
float easeBackInOut(float t);
// Power curves with a rate: t^rate, its mirror, and the two halves joined.
float easeRateIn(float t, float rate);
float easeRateOut(float t, float rate);
float easeRateInOut(float t, float rate);

float applyEase(EaseCurve curve, float t);
// "linear", "sineIn", ... as animation files name them; nothing for others.
std::optional<EaseCurve> easeCurveNamed(std::string_view name);

}  // namespace platform
