#pragma once

#include "Platform/core/Ref.h"

class GameScene;

// The one scene switcher. It owns none of the scenes: each scene class keeps
// its own instance for the life of the process. A scene that is gone all the
// same (one made for a while) reads as none.
class SceneManager {
 public:
  static SceneManager* singleton();

  // The scene of the last changeScene; null before the first.
  GameScene* scene() const;
  // The scene that was current before the last changeScene.
  GameScene* previousScene() const;
  // Where the switch in progress goes; set before the old scene closes.
  GameScene* targetScene() const;

  // Closes the current scene, opens the new one, then has the director show
  // it: the first switch runs it, later ones replace the running scene.
  void changeScene(GameScene* scene);

 private:
  SceneManager() = default;

  platform::Weak<GameScene> m_pCurrent;
  platform::Weak<GameScene> m_pPrevious;
  platform::Weak<GameScene> m_pTarget;
};
