/*
 * Keeps the scene type of the latest hint in one value, which hiding sets back to -1 whatever its
 * arguments.
 */
#include "Pending/FunctionPrompt.h"

namespace pending {
namespace {
int hintScene = -1;
}

void showFeatureHint(int sceneType, bool, int) { hintScene = sceneType; }

void hideFeatureHint(int, bool) { hintScene = -1; }

int shownFeatureHintScene() { return hintScene; }

}  // namespace pending
