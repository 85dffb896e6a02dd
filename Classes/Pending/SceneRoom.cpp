/*
 * Makes one room scene on first use and names its section after the base init succeeds.
 */
#include "Pending/SceneRoom.h"

SceneRoom* SceneRoom::singleton() {
  static SceneRoom* scene = [] {
    auto* made = new SceneRoom();
    made->init();
    return made;
  }();
  return scene;
}

bool SceneRoom::init() {
  if (!GameScene::init()) {
    return false;
  }
  setSectionName("room");
  return true;
}
