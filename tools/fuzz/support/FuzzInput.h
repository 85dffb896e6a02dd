#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <random>
#include <vector>

#include "Platform/core/Geometry.h"

namespace drive {
class DriveSession;
}

namespace fuzzing {

class SeedWriter;

// The centres of the controls the last frame drew, bottom first.
std::vector<platform::Point> shownControls();

// One input event chosen by the fuzz input: a tap on a shown control or
// anywhere, a drag, a key (the D-pad's among them), typed text, or time
// passing. Each is followed by a frame.
void playOneEvent(drive::DriveSession& session, FuzzedDataProvider& input);

// Writes one event of a walk through the windows, as playOneEvent reads it:
// mostly keys and taps on shown controls, now and then a tap anywhere, a
// drag, typing or a short wait.
void writeWalkEvent(SeedWriter& seed, std::mt19937& random);

}  // namespace fuzzing
