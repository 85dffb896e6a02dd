// Stands in for the scene switcher until the application frame defines the
// toolkit's two scene functions: the current scene's control layer is the
// one in control, and the scene's own navigation layout is "Main".
#include "VKControls/layer/VUIManager.h"

VUIManager* currentSceneControlLayer() { return VUIManager::inControlLayer(); }

void useSceneNavigateLayout(VUIManager* layer) {
  if (layer != nullptr) {
    layer->useLayout("Main");
  }
}
