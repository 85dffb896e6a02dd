// The handlers of the match messages: the list and its prizes, the rounds,
// the room's match record, the ranking, the relive offer and the diploma.
#include <cstdio>
#include <string>
#include <vector>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/protocol/MatchMessages.h"
#include "ClientCore/time/TimeManager.h"
#include "GAME/table/SceneGame.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/match/WDiploma.h"
#include "Lobby/match/WMatchInfo.h"
#include "Lobby/match/WMatchList.h"
#include "Lobby/match/WMatchPlayerList.h"
#include "Lobby/room/SceneRoom.h"
#include "Lobby/room/WRoomDesc.h"
#include "Platform/core/Log.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VCheckBox.h"

namespace {

// Turns match messages from the server into changes of the hall, the room, the table and the match
// windows. The room scene holds the shared match record: SCMatchInfo fills it through storeMatch,
// and later handlers and window layouts go by its match id and state. Handlers look up the running
// scene where a display depends on it. A ranking that arrives after the end while the player is
// away from the room is kept in the player's message queue, and applyKeptLists replays it through
// the same applyList as a live one.
constexpr int kMatchInfoHoldMs = 300;
constexpr std::uint8_t kFlagNotKept = 0x08;

std::int64_t epochNow() { return static_cast<std::int64_t>(TimeManager::singleton()->GetANSITime()); }

bool roomIsRunning() { return SceneManager::singleton()->scene() == SceneRoom::singleton(); }

// The cast also accepts scenes derived from SceneGame, and gives false when no scene is running.
bool tableIsRunning() { return dynamic_cast<SceneGame*>(SceneManager::singleton()->scene()) != nullptr; }

// A place of the room's layout section ("ccp..." entries).
platform::Point roomPoint(const SceneRoom& room, const char* key, platform::Point fallback) {
  // Any missing step, from the layout itself down to the "pos" entry, yields the fallback. Callers
  // pass the control's current position, so an incomplete layout leaves the control where it is.
  platform::Dictionary* layout = UIConfig::sharedDict();
  platform::Dictionary* section = layout != nullptr ? layout->dictionary(room.sectionName()) : nullptr;
  platform::Dictionary* entry = section != nullptr ? section->dictionary(key) : nullptr;
  if (entry == nullptr) {
    return fallback;
  }
  return entry->point("pos").value_or(fallback);
}

void storeMatch(SceneRoom* room, const Packets::SCMatchInfo& message) {
  room->m_wMatchID = message.m_wMatchID;
  room->m_sMatchName = message.m_sName;
  room->m_btMatchState = static_cast<std::uint8_t>(message.m_matchState);
  room->m_nMatchNeed = message.m_nNeeded;
  room->m_nRate = message.m_nRate;
  // One flag bit is masked out before the flags are stored: 0x0B arrives, 0x03 is kept.
  room->m_btMatchFlag = message.m_btFlags & static_cast<std::uint8_t>(~kFlagNotKept);
  // The message carries a span of time, the room a point in time. With the clock at 1000 and a
  // span of 120, a running match stores 880, counted back from now, and a sign-up stores 1120,
  // counted ahead. Other states have no time and store 0.
  std::int64_t epoch = epochNow();
  if (message.m_matchState == SceneRoom::kMatchRunning) {
    room->m_nMatchTime = epoch - message.m_nTime;
  } else if (message.m_matchState == SceneRoom::kMatchSignUp) {
    room->m_nMatchTime = epoch + message.m_nTime;
  } else {
    room->m_nMatchTime = 0;
  }
}

// The description panel, the room name and the tips follow the kind of
// match; the ranking and the queue box's place follow whether the room plays
// a match at all.
void placeForMatch(SceneRoom* room) {
  std::uint16_t id = room->m_wMatchID;
  bool running = room->m_btMatchState == SceneRoom::kMatchRunning;
  // Rooms with ids above the first match room id show the panel in any state. A lower id other
  // than 0 shows it just while its match runs. The top bar is the panel's opposite, so one of the
  // two is showing.
  bool panel = id > SceneRoom::kFirstMatchRoomId || (id != 0 && running);
  room->descPanel()->setVisible(panel);
  room->showTopBar(!panel);
  if (panel) {
    room->roomNameLabel()->setPosition(roomPoint(*room, "ccpRoomName", room->roomNameLabel()->getPosition()));
    room->tipsLabel()->setPosition(roomPoint(*room, "ccpTips", room->tipsLabel()->getPosition()));
  }
  bool noMatch = id == 0 || (id < SceneRoom::kFirstMatchRoomId && !running);
  // Without a match the hint and the queue box go to their "ccp...Room" places. With one they
  // return to the places of their own layout entries, so a room can switch both ways.
  if (noMatch) {
    WMatchPlayerList::singleton()->setVisible(false);
    room->roomHint()->setPosition(roomPoint(*room, "ccpHintRoom", room->roomHint()->getPosition()));
    room->queueBox()->setPosition(roomPoint(*room, "ccpQueueRoom", room->queueBox()->getPosition()));
    return;
  }
  // The ranking is not opened while a table is on screen. It is left as it was, not hidden.
  if (!tableIsRunning()) {
    WMatchPlayerList::singleton()->setVisible(true);
  }
  room->roomHint()->setPosition(roomPoint(*room, "lbRoomHint", room->roomHint()->getPosition()));
  room->queueBox()->setPosition(roomPoint(*room, "chkQueue", room->queueBox()->getPosition()));
}

}  // namespace

namespace Packets {

// --- the lobby's list --------------------------------------------------------------------------

int SCTitleMatchListHandle::Execute(SCTitleMatchList* message, Player*) {
  SceneHall::singleton()->matchList()->setMatchList(message->m_Matches);
  return EXECUTE_DONE;
}

int SCUpdateMatchInfoHandle::Execute(SCUpdateMatchInfo* message, Player*) {
  SceneHall::singleton()->updateMatchInfo(&message->m_Match);
  return EXECUTE_DONE;
}

int SCMatchPrizeHandle::Execute(SCMatchPrize* message, Player*) {
  SceneHall::singleton()->matchList()->addMatchPrize(message->m_wMatchID, message->m_Lines);
  // Prizes of another match are only kept for when it is shown.
  WMatchInfo* window = WMatchInfo::singleton();
  if (window->m_wMatchID == message->m_wMatchID) {
    window->showMatchPrize(message->m_Lines);
  }
  if (roomIsRunning()) {
    SceneRoom::singleton()->showMatchPrize(message->m_Lines);
  }
  return EXECUTE_DONE;
}

int SCMatchRoomListHandle::Execute(SCMatchRoomList* message, Player*) {
  SceneHall::singleton();
  // An empty vector may still return a pointer from data(), so no rounds are passed on plainly as
  // null with a count of 0.
  const MATCHROOMINFO* rounds = message->m_Rounds.empty() ? nullptr : message->m_Rounds.data();
  WMatchInfo::singleton()->showMatchRoomList(message->m_wMatchID, static_cast<int>(message->m_Rounds.size()), rounds);
  return EXECUTE_DONE;
}

// --- the room's match --------------------------------------------------------------------------

int SCMatchInfoHandle::Execute(SCMatchInfo* message, Player*) {
  SceneRoom* room = SceneRoom::singleton();
  // The record is stored first because the calls below read the match from the room, not from the
  // message.
  storeMatch(room, *message);
  platform::Log::write("SCMatchInfoHandle2 m_wMatchID: %d m_matchState: %d", room->m_wMatchID, room->m_btMatchState);
  if (room->m_btMatchState != SceneRoom::kMatchRunning) {
    room->showMatchWaiting(false);
  }
  room->showMatchCaption(SceneRoom::kInfoRunningCaption);
  placeForMatch(room);
  // In these rooms the match gives the room its name, and the queue box is ticked for the player.
  if (room->m_wMatchID >= SceneRoom::kFirstMatchRoomId) {
    room->m_sRoomName = room->m_sMatchName;
    room->roomNameLabel()->setCaption(room->m_sRoomName);
    room->queueBox()->setChecked(true);
  }
  SceneGame::singleton()->showMatchInfo();
  if (roomIsRunning()) {
    room->showMoney();
  }
  // The sign-up's share offer (offered by the room entry, and behind the
  // quit question) lasts while sign-up does; once the match runs, entering
  // its room again offers nothing more.
  if (room->m_btMatchState == SceneRoom::kMatchRunning || room->m_btMatchState == SceneRoom::kMatchEnded) {
    WMatchInfo::singleton()->m_bShareOffer = false;
  }
  WMatchPlayerList::singleton()->refreshTableOrd();
  room->needShowMatchPrize();
  // The diploma window learns its match here. SCDiplomaHandle shows the window without setting an
  // id, so it relies on the one noted at the end of the match.
  if (room->m_btMatchState == SceneRoom::kMatchEnded) {
    WDiploma::singleton()->m_wMatchID = room->m_wMatchID;
  }
  NetManager::Singleton()->BlockProcess(kMatchInfoHoldMs);
  return EXECUTE_DONE;
}

int SCMatchRuleInfoHandle::Execute(SCMatchRuleInfo* message, Player*) {
  SceneRoom* room = SceneRoom::singleton();
  room->m_sMatchRule = message->m_sRuleName;
  room->m_sMatchRule2 = message->m_sRuleText;
  // The name comes from the match stored by SCMatchInfo, not from this message. Other rooms keep
  // their name, and the caption is set again in both cases.
  if (room->m_wMatchID >= SceneRoom::kFirstMatchRoomId) {
    room->m_sRoomName = room->m_sMatchName;
  }
  room->roomNameLabel()->setCaption(room->m_sRoomName);
  SceneGame::singleton()->showRuleInfo();
  return EXECUTE_DONE;
}

int SCMatchTableInfoHandle::Execute(SCMatchTableInfo* message, Player*) {
  SceneRoom* room = SceneRoom::singleton();
  room->m_btRound = message->m_btTable;
  room->m_nRate = message->m_nRate;
  room->m_sTableInfo = message->m_sText;
  SceneGame::singleton()->showMatchTableInfo();
  return EXECUTE_DONE;
}

int SCMatchPointHandle::Execute(SCMatchPoint* message, Player*) {
  Player* player = PlayerManager::Singleton()->getPlayer(message->m_sNickName);
  // A nickname the player manager does not know is skipped, and the message still counts as
  // handled.
  if (player == nullptr) {
    return EXECUTE_DONE;
  }
  player->m_nMatchScore = message->m_nPoints;
  // The score is stored for whichever player is named, but the money label, which doubles as the
  // score display, follows the own score alone.
  if (player == PlayerManager::Singleton()->Myself()) {
    // In UTF-8 the prefix takes 7 bytes, the longest int 11 and the end mark 1, so 19 of the 48
    // are the most that is used.
    char text[48];
    std::snprintf(text, sizeof text, "积分:%d", message->m_nPoints);
    SceneRoom::singleton()->moneyLabel()->setCaption(text);
  }
  return EXECUTE_DONE;
}

// --- the ranking -------------------------------------------------------------------------------

int SCMatchPlayerListHandle::Execute(SCMatchPlayerList* message, Player* myself) {
  SceneRoom* room = SceneRoom::singleton();
  // Both parts are needed: a room below the first match room id has its ranking applied at once,
  // even after its match has ended.
  bool ended = room->m_wMatchID >= SceneRoom::kFirstMatchRoomId && room->m_btMatchState == SceneRoom::kMatchEnded;
  if (ended && !roomIsRunning() && myself != nullptr) {
    // After the end, away from the room: the room applies the last one
    // kept when it opens.
    WMatchPlayerList::forgetKeptLists(myself);
    // Older rankings are dropped before this one is queued, so at most one waits. The other way
    // round, this one would be thrown out as well. The result then says that the message is kept
    // instead of done with.
    myself->sendMsg(message);
    return EXECUTE_KEEP;
  }
  return WMatchPlayerList::singleton()->applyList(*message);
}

// --- relive and diploma ------------------------------------------------------------------------

int SCReliveMsgHandle::Execute(SCReliveMsg* message, Player*) {
  // The fee count is not passed on by itself: the length of the name list tells how many entries
  // of the fee array count.
  std::vector<std::string> names;
  for (int i = 0; i < message->m_btFeeCount; ++i) {
    names.emplace_back(message->m_asFeeName[i]);
  }
  CommonLayout::singleton()->showReliveMsg(message->m_btSeconds, message->m_btCount, message->m_anFee, names);
  return EXECUTE_DONE;
}

int SCReliveHandle::Execute(SCRelive* message, Player*) {
  CommonLayout::singleton()->hideReliveMsg(message->m_btResult);
  return EXECUTE_DONE;
}

int SCDiplomaHandle::Execute(SCDiploma* message, Player*) {
  SceneRoom* room = SceneRoom::singleton();
  // The diploma marks the match as ended whether or not there is something to show. With m_nShow
  // at 0 just the state and the waiting notice change.
  room->m_btMatchState = SceneRoom::kMatchEnded;
  room->showMatchWaiting(false);
  if (message->m_nShow != 0) {
    WDiploma::singleton()->show(message->m_sText.c_str());
  }
  return EXECUTE_DONE;
}

}  // namespace Packets

// --- rankings kept while the room was away ----------------------------------------------------

int WMatchPlayerList::applyList(const Packets::SCMatchPlayerList& message) {
  // The entrant count goes into the room before the list is handed on. Live and kept rankings both
  // come through here, so they leave the same state behind.
  SceneRoom::singleton()->m_nMatchCount = message.m_wEntrants;
  return matchPlayerListHandle(static_cast<int>(message.m_Players.size()), message.m_wMyRank, message.m_wEntrants,
                               message.m_wReserve, message.m_Players);
}

void WMatchPlayerList::forgetKeptLists(Player* myself) {
  // Only rankings are taken out. Other waiting messages stay in their order, and empty references
  // are left alone.
  std::erase_if(myself->m_vecMsgs, [](const platform::Ref<Packet>& kept) {
    return kept && kept->GetPacketID() == Packets::SCMatchPlayerList::kId;
  });
}

void WMatchPlayerList::applyKeptLists() {
  Player* myself = PlayerManager::Singleton()->Myself();
  if (myself == nullptr) {
    return;
  }
  // The copied references keep the packets alive once forgetKeptLists has removed them from the
  // player's queue.
  std::vector<platform::Ref<Packet>> kept;
  for (const platform::Ref<Packet>& message : myself->m_vecMsgs) {
    if (message && message->GetPacketID() == Packets::SCMatchPlayerList::kId) {
      kept.push_back(message);
    }
  }
  // The queue is cleared before the lists are applied, so a ranking is not replayed the next time,
  // and the loop below runs over a local copy that changes to the queue cannot disturb.
  forgetKeptLists(myself);
  for (const platform::Ref<Packet>& message : kept) {
    // The cast relies on the packet id compared above, since the queue holds messages of any kind.
    applyList(static_cast<const Packets::SCMatchPlayerList&>(*message));
  }
}
