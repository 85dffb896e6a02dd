// What the settlement and the table windows ask of the room, the lobby and
// the shared windows.
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/protocol/ROOMINFO.h"
#include "GAME/table/ScenePlay.h"
#include "GAME/tablewin/TableWindowHooks.h"
#include "GAME/widgets/SocialTableHooks.h"
#include "GAME/widgets/WEmotion.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/room/SceneRoom.h"
#include "Lobby/room/WRoomList.h"

namespace table {

int roomId() { return SceneRoom::singleton()->m_nRoomIndex; }

void askLeavePlay() { SceneRoom::singleton()->askLeavePlay(); }

// Copies the id and the minimum gold out of each room, so the caller holds no pointers into the
// list. Without a list the result is empty.
std::vector<LobbyRoom> lobbyRooms() {
  std::vector<LobbyRoom> rooms;
  WRoomList* list = SceneHall::singleton()->roomList();
  if (list == nullptr) {
    return rooms;
  }
  for (int index = 0; index < list->getRoomCount(); ++index) {
    // Null entries are skipped, so a position in the result can be lower than the room's index in
    // the list.
    if (const ROOMINFO* room = list->getRoom(index)) {
      rooms.push_back(LobbyRoom{room->m_nRoomId, room->m_nMinGold});
    }
  }
  return rooms;
}

// Gives 0 when there is no own player, which the caller cannot tell from a player without gold.
std::int64_t myGold() {
  Player* myself = PlayerManager::Singleton()->Myself();
  return myself != nullptr ? myself->m_User.m_nGold : 0;
}

// This and the next three functions call the shared layout's button handlers directly, with a null
// sender and a default point, as no button was touched.
void openSetup() { CommonLayout::singleton()->onBtnSetupClick(nullptr, {}); }

void openShop() { CommonLayout::singleton()->onBtnShopClick(nullptr, {}); }

void openBag() { CommonLayout::singleton()->onBtnBagClick(nullptr, {}); }

void openEmotion() { CommonLayout::singleton()->onBtnEmotionClick(nullptr, {}); }

void doQuickStart() { CommonLayout::singleton()->doQuickStart(); }

// The two windows are tested separately, since either may be missing or already hidden. setVisible
// is called just for a window that is showing.
void hideMessageBoxAndEmotion() {
  WMsgBox* box = CommonLayout::singleton()->m_pMsgBox.get();
  if (box != nullptr && box->isVisible()) {
    box->setVisible(false);
  }
  WEmotion* emotions = emotionPanel();
  if (emotions != nullptr && emotions->isVisible()) {
    emotions->setVisible(false);
  }
}

}  // namespace table
