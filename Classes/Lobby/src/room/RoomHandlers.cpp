// The enter-room reply and the messages of the room scene.
#include <string>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/login/WLogin.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "ClientCore/protocol/TITLEMATCHINFO.h"
#include "GAME/table/SceneGame.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/match/WMatchInfo.h"
#include "Lobby/match/WMatchPlayerList.h"
#include "Lobby/room/SceneRoom.h"
#include "Lobby/room/WRoomList.h"
#include "Platform/core/Log.h"
#include "ShopRewards/share/Share.h"
#include "VKControls/base/VControl.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VCheckBox.h"

namespace {

using Packets::SCEnterRoom;

constexpr int kVariantWithoutShare = 7;
constexpr int kShareOkImage = 3;
constexpr int kRoomHintKind = 13;
constexpr int kMarqueeKind = 14;
constexpr int kKindMask = 0x0F;
constexpr int kMarqueeFrom = 128;
constexpr const char* kShareText =
    "       恭喜您成功报名了<C=$0000FF>%s</>比赛，希望你能取得好的比赛成绩哦。\n\n       "
    "独自比赛太孤单，让好友来应战！";

// Skips the change when the lobby is already the current scene, so it is not opened a second time.
void showLobby() {
  SceneHall* hall = SceneHall::singleton();
  if (SceneManager::singleton()->scene() != hall) {
    SceneManager::singleton()->changeScene(hall);
  }
}

// Brings the lobby up before the dialog and clears the sign-up and login redirect for every
// refusal. Codes outside the four listed cases end in the lobby without a message. That includes a
// reply with an invalid room number, which arrives here carrying kResultEntered.
void refuseEntry(std::uint8_t result) {
  showLobby();
  WMatchInfo::singleton()->signUpRefused();
  if (WLogin* login = WLogin::shared()) {
    login->m_bRedirect = false;
  }
  switch (result) {
    case SCEnterRoom::kResultFull:
    case SCEnterRoom::kResultTooPoor:
    case SCEnterRoom::kResultTooRich:
    case SCEnterRoom::kResultNoRoom:
      SceneHall::singleton()->showScEnterRoomInfo(result);
      break;
    default:
      break;
  }
}

// Also drops the match data, because SceneRoom is a singleton and would otherwise still hold the
// old match id the next time it opens.
void leftRoom() {
  showLobby();
  WMatchPlayerList::singleton()->clearMatchPlayers();
  SceneRoom::singleton()->m_wMatchID = 0;
}

// Offers sharing after a fee sign-up; a match that has left the match list
// has no title to show, and then no box is shown.
void offerMatchShare() {
  if (UIConfig::closeShare || UIConfig::verType == kVariantWithoutShare || !WMatchInfo::singleton()->m_bShareOffer) {
    return;
  }
  // The share point is set before the navigation test, so it changes even when the remote-control
  // mode suppresses the box.
  Share::singleton()->setSharePoint(0);
  if (VControl::AllowNavigate) {
    return;
  }
  const TITLEMATCHINFO* match = SceneHall::singleton()->getTitleMatchInfo(WMatchInfo::singleton()->m_wMatchID);
  const char* title = match != nullptr ? match->m_sTitle : nullptr;
  if (title == nullptr) {
    platform::Log::write("the signed-up match is no longer listed; no share offer");
    return;
  }
  char text[512];
  std::snprintf(text, sizeof text, kShareText, title);
  CommonLayout::singleton()->m_pMsgBox->showMsg(text, true, true, CommonLayout::singleton(), &CommonLayout::doShare, 0,
                                                kShareOkImage);
}

void enterOrdinaryRoom(SceneRoom* room, int roomId, bool changed) {
  WRoomList* list = SceneHall::singleton()->m_pRoomList;
  list->setLastRoomId(roomId);
  // A room missing from the list leaves the name and rate as they were; entry still goes on.
  if (const ROOMINFO* info = list->getRoom(roomId)) {
    room->m_sRoomName = info->m_sName;
    room->m_nRate = info->m_nRate;
  }
  room->setSectionName(SceneRoom::kSectionRoom);
  SceneGame::singleton()->setSectionName("game");
  // Calls the queue box's click handler directly, as if it had been pressed. It is limited to a
  // change of room so that a repeated reply for the same room does not trigger it again.
  if (changed) {
    room->onChkQueueClick(room->queueBox(), {});
  }
}

// The name and rate are cleared because match rooms have no record in the room list, and the
// values of the last ordinary room would otherwise show.
void enterMatchRoom(SceneRoom* room) {
  room->m_sRoomName.clear();
  room->m_nRate = 0;
  room->setSectionName(SceneRoom::kSectionMatch);
  SceneGame::singleton()->setSectionName("gameMatch");
  offerMatchShare();
}

void showRoom(SceneRoom* room, bool ordinary) {
  // The section name must already be set by enterOrdinaryRoom or enterMatchRoom, since
  // SceneRoom::openScene loads its layout by that name.
  SceneManager::singleton()->changeScene(room);
  // Hidden first, then shown again just when the match runs, the player has a seat (an index other
  // than -1) and the table is a match table. A window left from an earlier entry therefore cannot
  // linger.
  room->showMatchWaiting(false);
  Player* myself = PlayerManager::Singleton()->Myself();
  bool seated = myself != nullptr && myself->m_nSeatIndex != -1;
  if (room->m_btMatchState == SceneRoom::kMatchRunning && seated && SceneGame::singleton()->isMatch()) {
    room->showMatchWaiting(true);
  }
  if (ordinary) {
    SceneGame::singleton()->showMatchInfo();
  }
  room->showMatchCaption(SceneRoom::kEntryRunningCaption);
  room->roomNameLabel()->setCaption(room->m_sRoomName);
  room->rateLabel()->setCaption("倍率: " + std::to_string(room->m_nRate));
  if (room->m_wMatchID < SceneRoom::kFirstMatchRoomId) {
    room->queueBox()->setChecked(false);
  }
}

void enterRoom(SCEnterRoom* message) {
  SceneRoom* room = SceneRoom::singleton();
  int roomId = message->m_nRoomId;
  CommonLayout::singleton()->m_pMsgBox->setVisible(false);
  room->m_wRoomFlags = message->m_wFlags;
  // Compared before m_nRoomIndex is overwritten. Re-entering the same room keeps its match id,
  // match texts and table states; a different room starts with these reset and the table states
  // taken from the message.
  bool changed = roomId != room->m_nRoomIndex;
  if (changed) {
    room->m_wMatchID = 0;
    room->m_nRoomIndex = roomId;
    room->m_sMatchName.clear();
    room->m_sMatchRule.clear();
    room->m_sMatchRule2.clear();
    room->m_abRoomData.assign(message->m_abTableState, message->m_abTableState + message->m_nTableCount);
  }
  // Room numbers index the room list, so with 5 rooms the ids 0 to 4 are ordinary and 5 or more
  // are match rooms.
  bool ordinary = roomId < SceneHall::singleton()->m_pRoomList->getRoomCount();
  if (ordinary) {
    enterOrdinaryRoom(room, roomId, changed);
  } else {
    enterMatchRoom(room);
  }
  showRoom(room, ordinary);
}

}  // namespace

namespace Packets {

// Tests the result code before the room number, as the number is used only for an accepted entry.
// An accepted reply with kBackToLobby means leaving, a smaller number is logged and treated as a
// refusal, and a larger one enters the room.
int SCEnterRoomHandle::Execute(SCEnterRoom* message, Player*) {
  CommonLayout::singleton()->hideWaiting();
  if (message->m_btResult != SCEnterRoom::kResultEntered) {
    refuseEntry(message->m_btResult);
  } else if (message->m_nRoomId == SCEnterRoom::kBackToLobby) {
    leftRoom();
  } else if (message->m_nRoomId < SCEnterRoom::kBackToLobby) {
    platform::Log::write("enter-room reply for room %d refused", message->m_nRoomId);
    refuseEntry(message->m_btResult);
  } else {
    enterRoom(message);
  }
  // Reached from every branch, so a refused or invalid reply also releases the block. A new branch
  // must not return before this line.
  NetManager::Singleton()->UnblockProcess(SCEnterRoom::kId);
  return EXECUTE_DONE;
}

int SCQueueHandle::Execute(SCQueue* message, Player*) {
  SceneRoom::singleton()->setQueued(message->m_btQueued == SCQueue::kQueued);
  return EXECUTE_DONE;
}

int SCQueueLenHandle::Execute(SCQueueLen* message, Player*) {
  SceneRoom::singleton()->setQueueLen(message->m_nLen);
  return EXECUTE_DONE;
}

int SCTableStateHandle::Execute(SCTableState* message, Player*) {
  SceneRoom::singleton()->setTableState(message->m_nIndex, message->m_wState);
  // Released after the new state is stored, so whatever waits on this message finds the table up
  // to date.
  NetManager::Singleton()->UnblockProcess(SCTableState::kId);
  return EXECUTE_DONE;
}

int SCSayHandle::Execute(SCSay* message, Player*) {
  std::string text = message->m_sText;
  if (text.empty()) {
    return EXECUTE_DONE;
  }
  int kind = message->m_btKind;
  // The low four bits choose the kind, and this test comes first. So 29 (0x1D) and 141 (0x8D) both
  // give 13 and are room hints, although 141 is also above 128. 30 gives 14 and goes to the
  // banner, 130 gives 2 but passes the 128 test, and 5 matches nothing and is dropped.
  if ((kind & kKindMask) == kRoomHintKind) {
    // Works on a copy: each backslash becomes a line break in the room hint, while the banner
    // receives the text as it came.
    std::string hint = text;
    for (char& c : hint) {
      if (c == '\\') {
        c = '\n';
      }
    }
    SceneRoom::singleton()->showRoomHint(hint);
    CommonLayout::singleton()->addBannerMsg(text.c_str());
  } else if ((kind & kKindMask) == kMarqueeKind || kind >= kMarqueeFrom) {
    CommonLayout::singleton()->addBannerMsg(text.c_str());
  }
  return EXECUTE_DONE;
}

int SCRoomNameChangedHandle::Execute(SCRoomNameChanged* message, Player*) {
  SceneRoom* room = SceneRoom::singleton();
  room->m_sRoomName = message->m_sName;
  room->m_nRate = message->m_nRate;
  room->m_wRoomFlags = message->m_wFlags;
  // Refreshes the table's display too, since the new name and rate may arrive while the player
  // sits there.
  SceneGame::singleton()->showTableInfo();
  return EXECUTE_DONE;
}

int SCQueryInputHandle::Execute(SCQueryInput*, Player*) {
  SceneRoom::singleton()->askGive();
  return EXECUTE_DONE;
}

}  // namespace Packets
