#include "ClientCore/app/SceneManager.h"

#include "AppFrame/scene/GameScene.h"
#include "Platform/render/TextureCache.h"
#include "Platform/scene/Director.h"
#include "VKControls/layer/VUIManager.h"

SceneManager* SceneManager::singleton() {
  static SceneManager* manager = new SceneManager();
  return manager;
}

GameScene* SceneManager::scene() const { return m_pCurrent.get(); }

GameScene* SceneManager::previousScene() const { return m_pPrevious.get(); }

GameScene* SceneManager::targetScene() const { return m_pTarget.get(); }

void SceneManager::changeScene(GameScene* scene) {
  m_pTarget = scene;
  m_pPrevious = m_pCurrent;
  if (GameScene* previous = m_pPrevious.get()) {
    previous->closeScene();
  }
  m_pCurrent = scene;
  if (scene != nullptr) {
    scene->openScene();
  }
  platform::Director& director = platform::Director::shared();
  if (m_pPrevious) {
    director.replaceScene(scene);
  } else {
    director.runWithScene(scene);
  }
  // The scene left keeps its nodes, but its pixels are let go until it
  // is shown again.
  platform::TextureCache::shared().removeUnusedTextures();
}

// The toolkit's two questions about the open scene.
VUIManager* currentSceneControlLayer() {
  GameScene* scene = SceneManager::singleton()->scene();
  return scene != nullptr ? scene->controlLayer() : VUIManager::inControlLayer();
}

void useSceneNavigateLayout(VUIManager* layer) {
  if (layer == nullptr) {
    return;
  }
  GameScene* scene = SceneManager::singleton()->scene();
  if (scene != nullptr && scene->controlLayer() == layer) {
    scene->useNavigateLayout();
    return;
  }
  // A layer of no open scene gets the layout every scene starts from.
  layer->useLayout(GameScene::kNavigateLayoutMain);
}
