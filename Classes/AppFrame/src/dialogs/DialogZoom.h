#pragma once

#include "Platform/core/Geometry.h"

class VWindow;

// The zoom every pop-up box makes as it appears: it grows about its own
// centre from nothing to full size in its first moments on the screen.
namespace DialogZoom {

// The scale for a box shown `elapsedMs` ago that takes `lengthMs` to grow.
float scaleAt(unsigned elapsedMs, unsigned lengthMs);
// Scales `window` and moves it from `layoutPosition` so that its centre stays put.
void apply(VWindow& window, platform::Point layoutPosition, unsigned elapsedMs, unsigned lengthMs);

}  // namespace DialogZoom
