// What the seat faces read from the table scene and the room.
#include "GAME/seat/SeatFaceHooks.h"
#include "GAME/seat/SeatTableHooks.h"
#include "GAME/table/ScenePlay.h"
#include "Lobby/room/SceneRoom.h"

namespace table {

namespace {

// Where the shipped table pictures are when the layout names no folder.
constexpr const char* kDefaultPictureFolder = "pic/game/";

}  // namespace

// Chat bubbles go on the table's back window, above the tiles.
platform::Node* overlayNode() { return backWindow(); }

std::string pictureFolder() {
  ScenePlay* scene = ScenePlay::singleton();
  if (scene == nullptr || scene->m_sIconPath.empty()) {
    return kDefaultPictureFolder;
  }
  return scene->m_sIconPath;
}

bool nicknamesHidden() { return (SceneRoom::singleton()->m_wRoomFlags & SceneRoom::kHideNicknames) != 0; }

int roomMatchId() { return SceneRoom::singleton()->m_wMatchID; }

}  // namespace table
