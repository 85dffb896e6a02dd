// What the settlement and the table windows ask of the table scene.
#include "GAME/table/ScenePlay.h"
#include "GAME/tablewin/TableWindowHooks.h"
#include "Lobby/casino/WMiniTiger.h"
#include "Lobby/room/SceneRoom.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/windows/VWindow.h"

namespace table {

namespace {

// The table scene once it has been asked for; the windows never make it.
ScenePlay* madeScene() { return ScenePlay::singleton(); }

}  // namespace

bool isMatch() { return madeScene() != nullptr && madeScene()->isMatch(); }

void pressReady() {
  if (ScenePlay* scene = madeScene()) {
    scene->onBtnReady(scene->readyButton(), {});
  }
}

void hideTablePicture() {
  if (ScenePlay* scene = madeScene(); scene != nullptr && scene->m_pMJTable != nullptr) {
    scene->m_pMJTable->setVisible(false);
  }
}

int piaoStake(int seat) {
  ScenePlay* scene = madeScene();
  if (scene == nullptr || seat < 0 || seat >= ScenePlay::kMaxSeats) {
    return 0;
  }
  return scene->m_anPiao[static_cast<std::size_t>(seat)];
}

// The rate the room entered last was given; it multiplies piao stakes.
int roomRate() { return SceneRoom::singleton()->m_nRate; }

WTableControlPanel* controlPanel() { return madeScene() != nullptr ? madeScene()->controlPanel() : nullptr; }

VControl* autoOutCardButton() { return madeScene() != nullptr ? madeScene()->autoOutCardButton() : nullptr; }

void autoOutCardState(int state) {
  if (ScenePlay* scene = madeScene()) {
    scene->autoOutCardState(static_cast<unsigned char>(state));
  }
}

void giveTouchesBack(VControl* button) {
  if (ScenePlay* scene = madeScene()) {
    scene->btnClickCallback(button, nullptr);
  } else if (button != nullptr) {
    button->setCanTouch(true);
  }
}

bool closeMiniTiger() {
  ScenePlay* scene = madeScene();
  if (scene == nullptr || scene->m_pMiniTiger == nullptr) {
    return true;
  }
  if (scene->m_pMiniTiger->isVisible()) {
    scene->m_pMiniTiger->closeAction();
  }
  return !scene->m_pMiniTiger->isVisible();
}

void shareToQQ(const char* title, const char* text, const char* picKind, const char* picUrl, const char* link) {
  if (ScenePlay* scene = madeScene()) {
    scene->shareToQQ(title, text, picKind, picUrl, link);
  }
}

}  // namespace table
