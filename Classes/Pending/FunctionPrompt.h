#pragma once

// Stands in for the feature-hint window until it is built: it remembers the
// scene type of the hint last asked for.
namespace pending {

void showFeatureHint(int sceneType, bool exclude, int tag);
void hideFeatureHint(int tag, bool force);
int shownFeatureHintScene();  // -1 when none

}  // namespace pending
