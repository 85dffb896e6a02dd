/*
 * Checks the order of a scene switch with scenes that count how often they are opened and closed.
 * The manager's own state changes at once, while the director takes up the new scene on the next
 * drawn frame.
 */
#include "ClientCore/app/SceneManager.h"

#include "AppFrame/scene/GameScene.h"
#include "AppFrame/support/AppTestEnvironment.h"
#include "Platform/core/Ref.h"
#include "VKControls/layer/VUIManager.h"

namespace {

using apptest::AppTestEnvironment;

class CountingScene : public GameScene {
 public:
  static CountingScene* create() { return platform::createAutoreleased<CountingScene>(); }
  void openScene() override {
    GameScene::openScene();
    ++opens;
  }
  void closeScene() override {
    GameScene::closeScene();
    ++closes;
    // Noted during the close, which proves that the manager already names the coming scene while
    // the old one shuts down.
    targetWhenClosing = SceneManager::singleton()->targetScene();
  }
  int opens = 0;
  int closes = 0;
  GameScene* targetWhenClosing = nullptr;
};

class SceneManagerTest : public AppTestEnvironment {};

TEST_F(SceneManagerTest, SwitchClosesTheOldOpensTheNewAndShowsIt) {
  // The Refs keep the autoreleased scenes alive across the frames drawn below.
  platform::Ref<CountingScene> first = CountingScene::create();
  platform::Ref<CountingScene> second = CountingScene::create();
  SceneManager* manager = SceneManager::singleton();
  manager->changeScene(first.get());
  EXPECT_EQ(first->opens, 1);
  EXPECT_EQ(manager->scene(), first.get());
  platform::Director::shared().drawFrame(1.0f / 30);
  EXPECT_EQ(platform::Director::shared().getRunningScene(), first.get());

  manager->changeScene(second.get());
  EXPECT_EQ(first->closes, 1);
  EXPECT_EQ(first->targetWhenClosing, second.get());
  EXPECT_EQ(second->opens, 1);
  EXPECT_EQ(manager->previousScene(), first.get());
  EXPECT_EQ(currentSceneControlLayer(), second->controlLayer());
  EXPECT_TRUE(second->controlLayer()->isVisible());
  EXPECT_FALSE(first->controlLayer()->isVisible());
  platform::Director::shared().drawFrame(1.0f / 30);
  EXPECT_EQ(platform::Director::shared().getRunningScene(), second.get());

  // The current scene again: closed, opened and handed over once more.
  manager->changeScene(second.get());
  EXPECT_EQ(second->closes, 1);
  EXPECT_EQ(second->opens, 2);
  // Takes the scene out of the manager before the Refs that hold it go out of scope.
  manager->changeScene(nullptr);
}

}  // namespace
