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

}  // namespace layoutanim
