// Every test of the client starts from what a fresh process would give it.
// The client keeps its scenes, shared windows and managers for the life of
// the process, so one test program shares them across its tests; before
// each test they are put back here, so that no test depends on the ones run
// before it.
#include <gtest/gtest.h>

#include <string>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMerchantDlg.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/dialogs/WSetup.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/support/AppTestEnvironment.h"
#include "AppFrame/support/WindowTestSupport.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "GAME/messages/TableContext.h"
#include "GAME/table/SceneGame.h"
#include "GAME/table/TableGameType.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/profile/WMyInfoBar.h"
#include "Lobby/room/SceneRoom.h"
#include "Platform/audio/AudioEngine.h"
#include "Platform/core/AutoreleasePool.h"
#include "Platform/core/FrameQueue.h"
#include "Platform/http/HttpClient.h"
#include "Platform/scene/Director.h"
#include "Platform/scene/Scene.h"
#include "ShopRewards/bag/WGetTheProps.h"
#include "ShopRewards/payment/WShop.h"
#include "ShopRewards/rewards/WLottery.h"
#include "ShopRewards/shop/WExchange.h"
#include "ShopRewards/shop/WGameShop.h"
#include "VKControls/base/VBaseSprite.h"
#include "VKControls/base/VControl.h"
#include "VKControls/base/VSpriteEngine.h"
#include "VKControls/layer/VUIManager.h"

namespace {

// The connection closed, with its closing event handled now rather than in
// the next test, and no web request left to answer. The lottery hears that
// a draw it asked for was lost, or it would ask for no other. Each test's
// clock starts at 0, so the last heartbeat's time is forgotten too: kept, it
// would lie ahead of the clock and the next connection would open with a
// heartbeat.
void closeConnections() {
  NetManager* net = NetManager::Singleton();
  net->Close();
  net->Tick();
  net->forgetHeartBeats();
  platform::HttpClient::shared().cancelAll();
  CommonLayout* layout = CommonLayout::existing();
  if (layout != nullptr && layout->m_pLottery && layout->m_pLottery->pickOutstanding()) {
    layout->m_pLottery->httpResponse(platform::HttpResponse{500, "pick", ""});
  }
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

void hide(VControl* window) {
  if (window != nullptr) {
    window->setVisible(false);
  }
}

// The item banner plays on each test's own clock: the notices a test left
// queued, and the steps of its animation, would otherwise play into the
// next test, and a new notice would wait behind the old ones unseen.
void emptyItemPopup(WGetTheProps* popup) {
  if (popup == nullptr) {
    return;
  }
  while (!popup->queue().empty()) {
    popup->LateOverComplete();
  }
  popup->onBtnCloseBoxClick(nullptr, {});
  // Stops the actions of the banner and of its parts.
  popup->cleanup();
  popup->setVisible(false);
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
  // Those a scene's layer does not list itself: the shops inside the shop
  // centre, and the windows made on first use.
  hide(layout->m_pShop.get());
  hide(layout->m_pGameShop.get());
  hide(layout->m_pExchange.get());
  hide(layout->m_pSetup.get());
  hide(layout->m_pMerchantDlg.get());
  layout->hideMiniGameWindows();
  emptyItemPopup(layout->m_pGetTheProps.get());
  layout->m_bAutoQuickStart = false;
}

// The avatar set as the layout read it; tests try others.
struct AvatarSet {
  std::string path;
  int count = 0;
};

AvatarSet& readAvatars() {
  static AvatarSet avatars;
  return avatars;
}

void restoreAvatars() {
  if (CommonLayout* layout = CommonLayout::existing()) {
    layout->m_sFacePath = readAvatars().path;
    layout->m_nFaceCount = readAvatars().count;
  }
}

// Seat tests draw on a back window of their own; the table's hooks go back
// to the table scene's, or to none before the table is made.
void restoreTableHooks() {
  SceneGame* table = SceneGame::sceneOfType(table::kGameFourSeat);
  table::setBackWindow(table != nullptr ? table->backWindow() : nullptr);
}

// The lobby's own windows as they are made. The more-games window lies in
// the lobby's background, outside its layer and the shared windows, and
// stays open until it is closed itself: the room chooser's more-games tab
// opens it. The personal centre keeps the tab it was closed on; its bank
// tab, hidden when the centre next opens on its first tab, would take down
// a waiting box shown meanwhile.
void closeLobbyWindows() {
  SceneHall* hall = SceneHall::singleton();
  hall->moreGames()->setVisible(false);
  hall->personalCentre()->bankPane()->setVisible(false);
}

// The room as a fresh one is: no flags and no match.
void resetRoom() {
  SceneRoom* room = SceneRoom::singleton();
  room->m_wRoomFlags = 0;
  room->m_wMatchID = 0;
  room->m_btMatchState = 0;
  room->m_btMatchFlag = 0;
}

// The open scene is left last, so that what was shown in its layer (a
// message box's keys) is taken out of that layer.
void restoreProcessState() {
  platform::FrameQueue::shared().drain();
  closeConnections();
  closeSharedWindows();
  leaveScenes();
  apptest::clearPlayers();
  restoreAvatars();
  closeLobbyWindows();
  resetRoom();
  restoreTableHooks();
  resetToolkit();
  platform::AudioEngine::shared().stopBackgroundMusic();
  platform::AudioEngine::shared().stopAllEffects();
  UIConfig::setDefaults();
  UIConfig::discardLoadedLists();
  VSpriteEngine::singleton()->deadAll();
  platform::AutoreleasePool::current().drain();
}

// The process-kept scenes and shared windows read their layouts once, when
// they are made. They are made before the first test, in the client world
// every test starts from, rather than in whatever world the first test to
// touch them happens to set up (a toolkit test's own pictures, a tablet's
// frame).
class KeptObjectsMaker : public apptest::AppTestEnvironment {
 public:
  void make() {
    SetUp();
    SceneLogin::singleton();
    if (CommonLayout* layout = CommonLayout::singleton()) {
      readAvatars() = AvatarSet{layout->m_sFacePath, layout->m_nFaceCount};
    }
    SceneHall::singleton();
    SceneRoom::singleton();
    TearDown();
  }

 private:
  void TestBody() override {}
};

class FreshStart : public ::testing::EmptyTestEventListener {
 public:
  void OnTestProgramStart(const ::testing::UnitTest&) override {
    KeptObjectsMaker maker;
    maker.make();
  }
  void OnTestStart(const ::testing::TestInfo&) override { restoreProcessState(); }
};
// Registered before main runs the tests; the framework owns it.
[[maybe_unused]] const bool kRegistered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
  return true;
}();

}  // namespace
