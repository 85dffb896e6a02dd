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

// Time passing costs a frame for every frame's worth of clock, so the waits
// of one input together cover at most this much: enough for a turn's time
// limit to run out, not the 64 waits of 3 s each that took 5 to 9 s.
constexpr int kMostWaitPerInputMs = 20000;

// One input event chosen by the fuzz input: a tap on a shown control or
// anywhere, a drag, a key (the D-pad's among them), typed text, or time
// passing, out of the input's waiting time left. Each is followed by a frame.
void playOneEvent(drive::DriveSession& session, FuzzedDataProvider& input, int& waitLeftMs);

// Writes one event of a walk through the windows, as playOneEvent reads it:
// mostly keys and taps on shown controls, now and then a tap anywhere, a
// drag, typing or a short wait.
void writeWalkEvent(SeedWriter& seed, std::mt19937& random);

}  // namespace fuzzing
