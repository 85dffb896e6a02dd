#pragma once

#include <json/json.h>

#include <string>

#include "AppFrame/scene/GameScene.h"
#include "ClientCore/app/SceneManager.h"
#include "Platform/http/HttpResponse.h"
#include "ShopRewards/GoodsTestEnvironment.h"

namespace sharetest {

// A scene to share from: it draws nothing of its own.
class PlainScene : public GameScene {
 public:
  static PlainScene* create() { return platform::createAutoreleased<PlainScene>(); }
};

inline platform::HttpResponse answer(int status, const std::string& tag, const std::string& body) {
  platform::HttpResponse response;
  response.status = status;
  response.tag = tag;
  response.body = body;
  return response;
}

// The shared windows, myself, and a running scene whose screenshots and
// share commands the recording host keeps.
class ShareTestEnvironment : public goodstest::GoodsTestEnvironment {
 protected:
  void SetUp() override {
    GoodsTestEnvironment::SetUp();
    scene = platform::Ref<PlainScene>(PlainScene::create());
    SceneManager::singleton()->changeScene(scene.get());
    // The scene runs from its first frame on, so that it can be captured.
    platform::Director::shared().drawFrame(1.0f / 30);
    myself = logIn(1000, 0);
    myself->m_dwChrDBID = 321;
  }

  void TearDown() override {
    UIConfig::closeShareActivity = false;
    UIConfig::verType = 0;
    UIConfig::auditing = false;
    GoodsTestEnvironment::TearDown();
  }

  // The last share command handed to the host, parsed.
  Json::Value lastCommand() const {
    Json::Value command;
    if (!host->commands.empty()) {
      Json::Reader().parse(host->commands.back(), command);
    }
    return command;
  }

  platform::Ref<PlainScene> scene;
  Player* myself = nullptr;
};

}  // namespace sharetest
