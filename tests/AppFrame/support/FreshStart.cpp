// Every test of the client starts from what a fresh process would give it.
// The client keeps its scenes, shared windows and managers for the life of
// the process, so one test program shares them across its tests; before
// each test they are put back here, so that no test depends on the ones run
// before it.
#include <gtest/gtest.h>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/support/WindowTestSupport.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "Platform/audio/AudioEngine.h"
#include "Platform/core/AutoreleasePool.h"
#include "Platform/core/FrameQueue.h"
#include "Platform/http/HttpClient.h"
#include "Platform/scene/Director.h"
#include "Platform/scene/Scene.h"
#include "VKControls/base/VBaseSprite.h"
#include "VKControls/base/VControl.h"
#include "VKControls/base/VSpriteEngine.h"
#include "VKControls/layer/VUIManager.h"

namespace {

// The connection closed, with its closing event handled now rather than in
// the next test, and no web request left to answer.
void closeConnections() {
  NetManager* net = NetManager::Singleton();
  net->Close();
  net->Tick();
  platform::HttpClient::shared().cancelAll();
}

// No scene open and none running: the director as it starts.
void leaveScenes() {
  SceneManager* scenes = SceneManager::singleton();
  // The first switch closes the open scene, the second forgets it.
  scenes->changeScene(nullptr);
  scenes->changeScene(nullptr);
  platform::Director& director = platform::Director::shared();
  if (platform::Scene* running = director.getRunningScene()) {
    running->onExit();
  }
  director = platform::Director();
}

// No modal window, focus, touch or layer in control left over.
void resetToolkit() {
  VControl::setModalWindow(nullptr);
  VControl::setLastSelectControl(nullptr);
  VControl::setNeedCloseControl(nullptr, false);
  VControl::setEditorHandleTouch(false);
  VControl::FocusControl = nullptr;
  VControl::AllowNavigate = false;
  if (VUIManager* layer = VUIManager::inControlLayer()) {
    layer->setInControl(false);
  }
}

// The shared windows closed, as they are made: no message waiting, no
// waiting box, no pop-up up.
void closeSharedWindows() {
  CommonLayout* layout = CommonLayout::existing();
  if (layout == nullptr) {
    return;
  }
  WMsgBox* box = layout->m_pMsgBox.get();
  for (int guard = 0; box != nullptr && box->isVisible() && guard < 64; ++guard) {
    box->dismissShownMessage();
  }
  layout->hideWaiting();
  for (VControl* window : layout->sharedWindows()) {
    window->setVisible(false);
  }
  layout->m_bAutoQuickStart = false;
}

void restoreProcessState() {
  platform::FrameQueue::shared().drain();
  closeConnections();
  apptest::clearPlayers();
  leaveScenes();
  closeSharedWindows();
  resetToolkit();
  platform::AudioEngine::shared().stopBackgroundMusic();
  platform::AudioEngine::shared().stopAllEffects();
  UIConfig::setDefaults();
  UIConfig::discardLoadedLists();
  VSpriteEngine::singleton()->deadAll();
  platform::AutoreleasePool::current().drain();
}

class FreshStart : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override { restoreProcessState(); }
};

// Registered before main runs the tests; the framework owns it.
[[maybe_unused]] const bool kRegistered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
  return true;
}();

}  // namespace
