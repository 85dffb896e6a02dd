/*
 * Gives a scene the design size at init; later resolution changes don't resize it.
 */
#include "Platform/scene/Scene.h"

#include "Platform/scene/Director.h"

namespace platform {

Scene* Scene::create() { return createAutoreleased<Scene>(); }

bool Scene::init() {
  setContentSize(Director::shared().designSize());
  return true;
}

}  // namespace platform
