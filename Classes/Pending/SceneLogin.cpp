/*
 * Provides one login scene, made and initialized on first use, that owns the login window and
 * draws the shared sprite engine together with itself.
 */
#include "Pending/SceneLogin.h"

#include "ClientCore/app/AppDelegate.h"
#include "Pending/WLogin.h"
#include "Platform/core/Log.h"
#include "VKControls/base/VBaseSprite.h"
#include "VKControls/base/VSpriteEngine.h"

SceneLogin* SceneLogin::singleton() {
  static SceneLogin* scene = [] {
    auto* made = new SceneLogin();
    made->init();
    return made;
  }();
  if (!scene->isInitialized()) {
    scene->initialize();
  }
  return scene;
}

bool SceneLogin::init() {
  if (!GameScene::init()) {
    return false;
  }
  setSectionName("login");
  return true;
}

void SceneLogin::initialize() {
  GameScene::initialize();
  // adopt takes over the reference that came with new, so no release follows.
  m_pLogin = platform::Ref<WLogin>::adopt(new WLogin());
}

void SceneLogin::openScene() {
  GameScene::openScene();
  // Clearing comes after the base opening, so the launch arguments are still there while that
  // runs.
  AppDelegate::setArgs("");
}

void SceneLogin::visit() {
  // The engine is updated before the scene is drawn and visited after it, so its sprites land on
  // top; dead comes last, once both are drawn.
  VSpriteEngine::singleton()->update();
  GameScene::visit();
  VSpriteEngine::singleton()->visit();
  VSpriteEngine::singleton()->dead();
}

void SceneLogin::onHttpRequestCompleted(const platform::HttpResponse& response) {
  // A "version" answer is counted whatever its status, so failed requests count as well.
  if (response.tag == "version") {
    ++versionReplies;
  }
  platform::Log::write("web answer %s (%d) reached the login scene (not built yet)", response.tag.c_str(),
                       response.status);
}
