// What the table's emotions, gifts and jackpot ask of the shared windows,
// the table scene and the room list.
#include "AppFrame/dialogs/CommonLayout.h"
#include "GAME/table/ScenePlay.h"
#include "GAME/widgets/SocialTableHooks.h"
#include "GAME/widgets/WEmotion.h"
#include "GAME/widgets/WJackPot.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/room/SceneRoom.h"
#include "Lobby/room/WRoomList.h"

namespace table {

WEmotion* emotionPanel() { return CommonLayout::singleton()->m_pEmotion.get(); }

WJackPot* jackPotPanel() { return CommonLayout::singleton()->m_pJackPot.get(); }

void setEmotionButtonEnabled(bool enabled) {
  if (ScenePlay* scene = ScenePlay::singleton()) {
    scene->setbtnEmotionEnable(enabled);
  }
}

int roomMinimumGold() {
  ScenePlay* scene = ScenePlay::singleton();
  if (scene != nullptr && scene->isMatch()) {
    return 0;
  }
  WRoomList* rooms = SceneHall::singleton()->roomList();
  return rooms != nullptr ? rooms->getRoomMingold(SceneRoom::singleton()->m_nRoomIndex) : 0;
}

void showMessageHint(const std::string& text) {
  if (ScenePlay* scene = ScenePlay::singleton()) {
    scene->showMshHint(text.c_str());
  }
}

// The mahjong table plays no animation for a gift; the gift window's own
// list and the senders' gold show it.
void playGameGiftAni(const std::string&, int, int) {}

}  // namespace table
