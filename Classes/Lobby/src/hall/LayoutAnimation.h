#pragma once

#include "Platform/actions/KeyframeAnimation.h"
#include "Platform/core/Geometry.h"
#include "Platform/storage/Value.h"

// The lobby's animations named by the layout: a sub-dictionary with "name"
// (the animation), "csbFile" (its file) and "pos" (where it stands).
namespace layoutanim {

// Loads the file into the animation cache and creates the animation at its
// "pos"; null (logged) when the section is absent or the animation cannot
// be made.
platform::KeyframeAnimation* create(platform::Dictionary* section);
// The section's "pos", (0, 0) when absent.
platform::Point offset(platform::Dictionary* section);
// Plays the first movement; it loops as the movement itself says.
void playFirst(platform::KeyframeAnimation* animation);

// A list's focus mark: one animation that moves to whichever row has the
// D-pad focus. Each call takes a null mark or row as "nothing to do".
//
// Creates the mark, hidden, from its section.
platform::KeyframeAnimation* createFocusMark(platform::Dictionary* section);
// Moves the mark onto the row and plays it.
void showFocusMark(platform::KeyframeAnimation* mark, platform::Node* row);
// Stops and hides the mark and takes it off its row.
void hideFocusMark(platform::KeyframeAnimation* mark);
// Takes the mark off whichever row holds it.
void detachFocusMark(platform::KeyframeAnimation* mark);

}  // namespace layoutanim
