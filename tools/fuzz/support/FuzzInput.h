#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <vector>

#include "Platform/core/Geometry.h"

namespace drive {
class DriveSession;
}

namespace fuzzing {

// The centres of the controls the last frame drew, bottom first.
std::vector<platform::Point> shownControls();

// One input event chosen by the fuzz input: a tap on a shown control or
// anywhere, a drag, a key (the D-pad's among them), typed text, or time
// passing. Each is followed by a frame.
void playOneEvent(drive::DriveSession& session, FuzzedDataProvider& input);

}  // namespace fuzzing
