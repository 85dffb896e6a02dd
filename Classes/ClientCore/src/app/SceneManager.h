#pragma once

class GameScene;

// The one scene switcher. It owns none of the scenes: each scene class keeps
// its own instance for the life of the process.
class SceneManager {
 public:
  static SceneManager* singleton();

  // The scene of the last changeScene; null before the first.
  GameScene* scene() const { return m_pCurrent; }
  // The scene that was current before the last changeScene.
  GameScene* previousScene() const { return m_pPrevious; }
  // Where the switch in progress goes; set before the old scene closes.
  GameScene* targetScene() const { return m_pTarget; }

  // Closes the current scene, opens the new one, then has the director show
  // it: the first switch runs it, later ones replace the running scene.
  void changeScene(GameScene* scene);

 private:
  SceneManager() = default;

  GameScene* m_pCurrent = nullptr;
  GameScene* m_pPrevious = nullptr;
  GameScene* m_pTarget = nullptr;
};
