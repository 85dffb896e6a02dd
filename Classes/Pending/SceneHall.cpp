#include "Pending/SceneHall.h"

SceneHall* SceneHall::singleton() {
  static SceneHall* scene = [] {
    auto* made = new SceneHall();
    made->init();
    return made;
  }();
  return scene;
}

bool SceneHall::init() {
  if (!GameScene::init()) {
    return false;
  }
  setSectionName("hall");
  return true;
}
