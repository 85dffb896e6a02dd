#include "AppFrame/scene/GameScene.h"

#include <json/json.h>

#include <filesystem>

#include "AppFrame/support/AppTestEnvironment.h"
#include "ClientCore/app/SceneManager.h"
#include "Platform/audio/AudioEngine.h"
#include "Platform/core/Ref.h"
#include "VKControls/layer/VUIManager.h"

namespace {

using apptest::AppTestEnvironment;

// A control that counts how often the control layer drew it.
class CountingControl : public VControl {
 public:
  static CountingControl* create() { return platform::createAutoreleased<CountingControl>(); }
  void visit() override {
    ++visits;
    VControl::visit();
  }
  int visits = 0;
};

// A child of the scene itself, drawn after the control layer.
class CountingNode : public platform::Node {
 public:
  static CountingNode* create() { return platform::createAutoreleased<CountingNode>(); }
  void visit() override { ++visits; }
  int visits = 0;
};

class LoadingScene : public GameScene {
 public:
  static LoadingScene* create() { return platform::createAutoreleased<LoadingScene>(); }
  void load(const char* name) override {
    loads.push_back(name);
    setLoaded(true);
  }
  void markLoaded() { setLoaded(true); }
  std::vector<std::string> loads;
};

class GameSceneTest : public AppTestEnvironment {
 protected:
  void SetUp() override {
    AppTestEnvironment::SetUp();
    scene = LoadingScene::create();
    control = CountingControl::create();
    child = CountingNode::create();
    scene->controlLayer()->addControl(control.get());
    scene->addChild(child.get());
    scene->openScene();
  }

  platform::Ref<LoadingScene> scene;
  platform::Ref<CountingControl> control;
  platform::Ref<CountingNode> child;
};

TEST_F(GameSceneTest, PauseRestsTheControlsForNineFramesButNotTheChildren) {
  scene->visit();
  EXPECT_EQ(control->visits, 1) << "a new scene runs its first frame fully";
  scene->pauseSound();
  for (int frame = 0; frame < 9; ++frame) {
    scene->visit();
  }
  EXPECT_EQ(control->visits, 1);
  EXPECT_EQ(child->visits, 10);
  scene->visit();
  EXPECT_EQ(control->visits, 2);
  EXPECT_EQ(child->visits, 11);
  scene->resumeSound();
  EXPECT_EQ(scene->pauseCount(), GameScene::kPauseFrames);
}

TEST_F(GameSceneTest, SectionNameReloadsOnlyTheCurrentScene) {
  scene->setSectionName("hall");
  EXPECT_TRUE(scene->loads.empty()) << "a scene that is not current is not loaded";
  EXPECT_EQ(scene->getName(), "hall");
  scene->markLoaded();
  EXPECT_TRUE(scene->isLoaded(nullptr));
  EXPECT_TRUE(scene->isLoaded("hall"));
  EXPECT_FALSE(scene->isLoaded("room"));
  scene->setSectionName("hall");
  EXPECT_TRUE(scene->isLoaded("hall")) << "the same name keeps the mark";

  SceneManager::singleton()->changeScene(scene.get());
  scene->setSectionName("room");
  ASSERT_EQ(scene->loads.size(), 1u);
  EXPECT_EQ(scene->loads[0], "room");
  SceneManager::singleton()->changeScene(nullptr);
}

TEST_F(GameSceneTest, EffectsFollowTheSetting) {
  platform::AudioEngine::shared().takePlayedSounds();
  UIConfig::playEffect = false;
  scene->playEffect("click");
  EXPECT_TRUE(platform::AudioEngine::shared().takePlayedSounds().empty());
  UIConfig::playEffect = true;
  scene->playEffect("click");
  std::vector<std::string> played = platform::AudioEngine::shared().takePlayedSounds();
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0], "sound/click.ogg");
}

TEST_F(GameSceneTest, ShareCommandsCarryTheirTargets) {
  struct Case {
    int type;
    bool hasWhatMsg;
    int whatMsg;
  };
  const Case cases[] = {{1, true, 1}, {2, true, 0}, {0, false, 0}, {3, false, 0}};
  for (const Case& c : cases) {
    scene->shareToWeiChat("t", "c", "imageLocalUrl", c.type, "sharePic.png", "http://x/");
    Json::Value command;
    ASSERT_TRUE(Json::Reader().parse(host->commands.back(), command));
    EXPECT_EQ(command["sdkName"].asString(), "weichat");
    EXPECT_EQ(command["imgType"].asInt(), 1);
    EXPECT_EQ(command["comndType"].asInt(), 3);
    EXPECT_EQ(command.isMember("whatmsg"), c.hasWhatMsg) << c.type;
    if (c.hasWhatMsg) {
      EXPECT_EQ(command["whatmsg"].asInt(), c.whatMsg);
    }
  }
  scene->shareToQQ("t", "c", "imageUrl", "http://x/p.png", "http://x/");
  Json::Value command;
  ASSERT_TRUE(Json::Reader().parse(host->commands.back(), command));
  EXPECT_EQ(command["sdkName"].asString(), "QQShare");
  EXPECT_EQ(command["imgType"].asInt(), 2);
  EXPECT_FALSE(command.isMember("whatmsg"));
  EXPECT_EQ(host->commands.back().find('\n'), std::string::npos) << "commands are compact";
}

TEST_F(GameSceneTest, ScreenshotIsSavedInTheWritableDirectory) {
  SceneManager::singleton()->changeScene(scene.get());
  platform::Director::shared().drawFrame(1.0f / 30);
  scene->pauseSound();
  EXPECT_EQ(scene->screenShoot("sharePic", platform::OffscreenTarget::Format::Png), "sharePic.png");
  EXPECT_EQ(scene->pauseCount(), GameScene::kPauseFrames) << "a screenshot only draws; no frame step runs";
  EXPECT_TRUE(std::filesystem::exists(dir.file("sharePic.png")));
  EXPECT_EQ(scene->screenShoot("sharePic", platform::OffscreenTarget::Format::Jpeg), "sharePic.jpg");
  EXPECT_TRUE(std::filesystem::exists(dir.file("sharePic.jpg")));
  std::string png = dir.read("sharePic.png");
  EXPECT_EQ(png.substr(1, 3), "PNG");
  SceneManager::singleton()->changeScene(nullptr);
}

}  // namespace
