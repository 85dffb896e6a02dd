/*
 * Keeps a match's ranking as a list of owned player records and carries the ranks on to the room's
 * labels and the table's seats. A ranking message enters through matchPlayerListHandle, which
 * removes, merges, clears or replaces records depending on what it holds, and then ends in
 * refreshTableOrd, which rewrites the rank text and the seat ranks. Records are matched by
 * nickname, and a change to one of them goes through shiftRanks so that the others close up or
 * make room. Changes to the list raise m_bPlayersChanged instead of rebuilding rows on the spot.
 * The controls are built in init, before any layout is read into them.
 */
#include "Lobby/match/WMatchPlayerList.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/scene/GameScene.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "ClientCore/time/TimeManager.h"
#include "GAME/table/SceneGame.h"
#include "Lobby/match/KeptWindow.h"
#include "Lobby/match/WMatchWaiting.h"
#include "Lobby/room/SceneRoom.h"
#include "Platform/core/Log.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VImage.h"

namespace {

constexpr const char* kNameFont = "sans";

// A null name matches nothing, not even another null, so lookups with a missing nickname simply
// find no record.
bool sameName(const char* a, const char* b) { return a != nullptr && b != nullptr && std::strcmp(a, b) == 0; }

// The result points into the player object and is null while there is no own player; sameName and
// find accept that null.
const char* myNickname() {
  Player* myself = PlayerManager::Singleton()->Myself();
  return myself != nullptr ? myself->m_User.m_sNickName : nullptr;
}

// An empty list only shows or hides the room's match caption; its text and
// the rest clock stay as the match information left them.
void showRoomCaptionAfterEmptyList(SceneRoom* room) {
  // A running match needs only a nonzero id. A sign-up also needs an id from kFirstMatchRoomId up
  // and a match time still ahead; at the exact second of that time the caption already goes.
  bool running = room->m_wMatchID != 0 && room->m_btMatchState == SceneRoom::kMatchRunning;
  bool signUpLeft = room->m_btMatchState == SceneRoom::kMatchSignUp &&
                    room->m_wMatchID >= SceneRoom::kFirstMatchRoomId &&
                    room->m_nMatchTime > static_cast<std::int64_t>(TimeManager::singleton()->GetANSITime());
  room->matchStateLabel()->setVisible(running || signUpLeft);
}

}  // namespace

WMatchPlayerList* WMatchPlayerList::singleton() { return keptWindow<WMatchPlayerList>(); }

WMatchPlayerList* WMatchPlayerList::create() { return platform::createAutoreleased<WMatchPlayerList>(); }

WMatchPlayerList::WMatchPlayerList() = default;
WMatchPlayerList::~WMatchPlayerList() = default;

bool WMatchPlayerList::init() {
  if (!VWindow::init()) {
    return false;
  }
  // readFromPlist uses the controls without checking them, so they have to exist before any layout
  // is read.
  buildControls();
  setFitScreen(true);
  // The qualified call goes past this class's own setVisible, so only the base window is hidden
  // during set-up.
  VWindow::setVisible(false);
  return true;
}

void WMatchPlayerList::buildControls() {
  m_pOrdTitle = VImage::create();
  addChild(m_pOrdTitle.get());
  m_pTableTitle = VImage::create();
  addChild(m_pTableTitle.get());
  m_pLvPlayers = VListView::create();
  addChild(m_pLvPlayers.get());
  m_pLvTables = VListView::create();
  // The tables list starts hidden, leaving the ranking as the list in view.
  m_pLvTables->setVisible(false);
  addChild(m_pLvTables.get());
  m_pCbxOrd = VCheckBox::create(this, &WMatchPlayerList::onCbxOrdListClicked);
  m_pCbxOrd->m_pfnOnFocusOn = VSenderCallback(this, &WMatchPlayerList::onCbFocusOnEvent);
  addChild(m_pCbxOrd.get());
  m_pCbxTable = VCheckBox::create(this, &WMatchPlayerList::onCbxTableListClicked);
  m_pCbxTable->m_pfnOnFocusOn = VSenderCallback(this, &WMatchPlayerList::onCbFocusOnEvent);
  addChild(m_pCbxTable.get());
  m_pLbMyOrd = VLabelTTF::create("", kNameFont, 20);
  addChild(m_pLbMyOrd.get());
  m_pImgSplit = VImage::create();
  addChild(m_pImgSplit.get());
}

void WMatchPlayerList::readFromPlist(platform::Dictionary* dict, const char* key) {
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  // Kept because readLists, called at the end and again from showInMatchInfo, takes its layouts
  // from this section.
  m_pSection = section;
  VWindow::readFromPlist(dict, key);
  // The position is taken after the base class has read the section, so it is the laid-out room
  // position; it also stands in for ccpPlayScene when the layout has none.
  m_ptRoom = getPosition();
  m_ccpPlayScene = section->point("ccpPlayScene").value_or(m_ptRoom);
  m_firstColor = section->color("firstColor").value_or(platform::Color3B{0, 0, 0});
  m_pOrdTitle->readFromPlist(section, "ordTitle");
  m_pTableTitle->readFromPlist(section, "tableTitle");
  m_pCbxOrd->readFromPlist(section, "cbxOrd");
  m_pCbxTable->readFromPlist(section, "cbxTable");
  m_pLbMyOrd->readFromPlist(section, "lbMyOrd");
  m_pImgSplit->readFromPlist(section, "imgSplit");
  readLists("lvPlayers", "lvTables");
}

void WMatchPlayerList::readLists(const char* players, const char* tables) {
  m_pLvPlayers->readFromPlist(m_pSection.get(), players);
  m_pLvTables->readFromPlist(m_pSection.get(), tables);
  m_pLvPlayers->resize();
  m_pLvTables->resize();
}

void WMatchPlayerList::showInMatchInfo(bool inPanel) {
  // Set before the layout checks, so the rows count as outdated even when no section is found.
  m_bPlayersChanged = true;
  // The layout is read on first use only. If the section is still missing afterwards, the row
  // style and both lists stay as they were.
  if (!m_pSection) {
    readFromPlist(UIConfig::sharedDict(), kSection);
  }
  if (!m_pSection) {
    return;
  }
  if (inPanel) {
    m_sRowStyle = "listItemInRoom";
    // In the panel both lists take the same layout, so they share one place there.
    readLists("lvInRoom", "lvInRoom");
  } else {
    m_sRowStyle = "listItem";
    readLists("lvPlayers", "lvTables");
  }
}

void WMatchPlayerList::registeControls() {
  if (!VControl::AllowNavigate) {
    return;
  }
  GameScene* scene = SceneManager::singleton()->scene();
  VUIManager* layer = scene != nullptr ? scene->controlLayer() : nullptr;
  if (layer == nullptr) {
    return;
  }
  layer->RegisterControl("cbxOrdList", m_pCbxOrd.get());
  layer->RegisterControl("cbxTableList", m_pCbxTable.get());
  layer->RegisterControl("lvPlayers", m_pLvPlayers.get());
  layer->RegisterControl("lvTables", m_pLvTables.get());
}

void WMatchPlayerList::raiseInLayer() {
  GameScene* scene = SceneManager::singleton()->scene();
  VUIManager* layer = scene != nullptr ? scene->controlLayer() : nullptr;
  if (layer == nullptr || !layer->hasControl(this)) {
    return;
  }
  // Each bringToFront puts its control above the earlier ones, so the order of the calls gives the
  // stacking: ranking, then waiting panel, then message box.
  layer->bringToFront(this);
  // The waiting panel of a running match stays over the ranking.
  WMatchWaiting* waiting = SceneRoom::singleton()->matchWaiting();
  if (waiting != nullptr && waiting->isVisible() && layer->hasControl(waiting)) {
    layer->bringToFront(waiting);
  }
  CommonLayout* common = CommonLayout::singleton();
  if (common != nullptr && common->m_pMsgBox && layer->hasControl(common->m_pMsgBox.get())) {
    layer->bringToFront(common->m_pMsgBox.get());
  }
}

bool WMatchPlayerList::inRoomScene() const {
  // The cast of a null scene gives null, so this is false when no scene is set; inTableScene works
  // the same way.
  return dynamic_cast<SceneRoom*>(SceneManager::singleton()->scene()) != nullptr;
}

bool WMatchPlayerList::inTableScene() const {
  return dynamic_cast<SceneGame*>(SceneManager::singleton()->scene()) != nullptr;
}

// --- the records ---------------------------------------------------------------------------------

MATCHPLAYERORD* WMatchPlayerList::find(const char* nickname) const {
  // The first match wins. Records are held by pointer, so a result stays good while the list grows
  // or is sorted, and ends when its record is deleted or the list is cleared or replaced.
  for (const auto& record : m_apPlayers) {
    if (sameName(record->m_sNickName, nickname)) {
      return record.get();
    }
  }
  return nullptr;
}

const MATCHPLAYERORD* WMatchPlayerList::getMatchPlayer(const char* nickname) const { return find(nickname); }

bool WMatchPlayerList::playerIsOut(const char* nickname) const {
  const MATCHPLAYERORD* record = find(nickname);
  // A player who is not listed does not count as out.
  return record != nullptr && record->isOut();
}

void WMatchPlayerList::clearMatchPlayers() {
  m_apPlayers.clear();
  m_bPlayersChanged = true;
}

void WMatchPlayerList::addMatchPlayer(const MATCHPLAYERORD* record) {
  if (record == nullptr) {
    return;
  }
  // Stores a copy with the rank it came with: unlike the overload taking a nickname, it neither
  // looks for a record of the same name nor shifts the others.
  m_apPlayers.push_back(std::make_unique<MATCHPLAYERORD>(*record));
  m_bPlayersChanged = true;
}

// Moves by step every record other than `except` whose rank lies in
// [from, to] (ranks compared as unsigned 16-bit values).
void WMatchPlayerList::shiftRanks(std::uint16_t from, std::uint16_t to, int step, const MATCHPLAYERORD* except) {
  for (const auto& record : m_apPlayers) {
    // Both ends are included. The excepted record is the one being moved, whose new rank may lie
    // inside the range.
    if (record.get() != except && record->m_wRank >= from && record->m_wRank <= to) {
      record->m_wRank = static_cast<std::uint16_t>(record->m_wRank + step);
    }
  }
}

void WMatchPlayerList::addMatchPlayer(const char* nickname, const char* secondName, std::uint16_t rank,
                                      std::int32_t points, std::uint8_t state) {
  m_bPlayersChanged = true;
  MATCHPLAYERORD* listed = find(nickname);
  if (listed == nullptr) {
    // Rank 0 means removal, and for a player who is not listed there is nothing to remove.
    if (rank == 0) {
      return;
    }
    // Makes room before the new record joins the list, so it is not shifted itself. Inserting at 2
    // into ranks 1, 2, 3 gives 1, 3, 4 and then the new 2.
    shiftRanks(rank, 0xFFFF, 1, nullptr);
    auto record = std::make_unique<MATCHPLAYERORD>();
    *record = MATCHPLAYERORD{};
    std::snprintf(record->m_sNickName, sizeof record->m_sNickName, "%s", nickname != nullptr ? nickname : "");
    std::snprintf(record->m_sExtra, sizeof record->m_sExtra, "%s", secondName != nullptr ? secondName : "");
    record->m_wRank = rank;
    record->m_nScore = points;
    record->m_btState = state;
    m_apPlayers.push_back(std::move(record));
    return;
  }
  std::uint16_t old = listed->m_wRank;
  listed->m_nScore = points;
  listed->m_btState = state;
  if (rank == 0) {
    // The record must still hold its old rank here, because delMatchPlayer closes the gap from
    // that rank; this is why m_wRank is assigned only below.
    delMatchPlayer(nickname);
    return;
  }
  listed->m_wRank = rank;
  // Only the ranks between the old and the new place move. Going from 2 to 5 turns 3, 4, 5 into 2,
  // 3, 4; going from 5 to 2 turns 2, 3, 4 into 3, 4, 5. An equal rank moves nobody.
  if (old < rank) {
    shiftRanks(static_cast<std::uint16_t>(old + 1), rank, -1, listed);
  } else if (rank < old) {
    shiftRanks(rank, static_cast<std::uint16_t>(old - 1), 1, listed);
  }
}

void WMatchPlayerList::delMatchPlayer(const char* nickname) {
  for (auto it = m_apPlayers.begin(); it != m_apPlayers.end(); ++it) {
    if (!sameName((*it)->m_sNickName, nickname)) {
      continue;
    }
    // Read before the erase destroys the record. The nickname is not used after the erase either,
    // so it may point into that same record.
    std::uint16_t rank = (*it)->m_wRank;
    m_apPlayers.erase(it);
    // An unranked record held no place, so its removal leaves no gap to close. Otherwise removing
    // 2 from 1, 2, 3 turns the 3 into 2.
    if (rank != kUnranked) {
      shiftRanks(static_cast<std::uint16_t>(rank + 1), 0xFFFF, -1, nullptr);
    }
    m_bPlayersChanged = true;
    return;
  }
}

void WMatchPlayerList::replacePlayers(const std::vector<MATCHPLAYERORD>& records) {
  // Drops all old records, and with them any pointer find or getMatchPlayer gave out. The changed
  // flag is left to the caller.
  m_apPlayers.clear();
  m_apPlayers.reserve(records.size());
  for (const MATCHPLAYERORD& record : records) {
    m_apPlayers.push_back(std::make_unique<MATCHPLAYERORD>(record));
  }
}

int WMatchPlayerList::matchPlayerListHandle(int count, std::uint16_t ownRank, std::uint16_t entrants, std::uint16_t,
                                            const std::vector<MATCHPLAYERORD>& records) {
  SceneRoom* room = SceneRoom::singleton();
  // This rank value is a command, not a place: the branch returns before it could be stored as my
  // rank, and the entrant count stays untouched.
  if (ownRank == kRemoveFirst) {
    // A removal names its player in the first record; a message without
    // one has nobody to remove.
    if (!records.empty()) {
      delMatchPlayer(records.front().m_sNickName);
    } else {
      platform::Log::write("WMatchPlayerList::matchPlayerListHandle except code:%d", 1);
    }
    refreshTableOrd();
    return EXECUTE_DONE;
  }
  // Taken before the list changes, to tell below whether this message filled an empty list.
  std::size_t before = m_apPlayers.size();
  if (Player* myself = PlayerManager::Singleton()->Myself()) {
    // A full list may overwrite this through applyToMyself with the rank in my own record; with a
    // single record the message's value stands.
    myself->m_nMatchOrd = ownRank;
  }
  room->m_nMatchCount = entrants;
  if (count == 0 || records.empty()) {
    m_apPlayers.clear();
    // Clearing the id of such a match has to come before the caption is worked out: with id 0
    // neither case there holds, and the caption is hidden.
    if (room->m_wMatchID < SceneRoom::kFirstMatchRoomId) {
      room->m_wMatchID = 0;
      room->m_btMatchState = SceneRoom::kMatchEnded;
    }
    showRoomCaptionAfterEmptyList(room);
    // A lone record is a change to one player and is merged with rank shifting, while two or more
    // are taken as the complete ranking.
    SceneGame::singleton()->showMatchInfo();
  } else if (records.size() == 1) {
    const MATCHPLAYERORD& record = records.front();
    addMatchPlayer(record.m_sNickName, record.m_sExtra, record.m_wRank, record.m_nScore, record.m_btState);
  } else {
    replacePlayers(records);
    if (inTableScene()) {
      applyToSeats();
    }
    applyToMyself();
  }
  m_bPlayersChanged = true;
  // The window opens by itself only when the list goes from empty to filled, so later updates do
  // not reopen one that was hidden.
  if (before == 0 && !m_apPlayers.empty() && !inTableScene()) {
    setVisible(true);
  }
  refreshTableOrd();
  return EXECUTE_DONE;
}

void WMatchPlayerList::applyToSeats() {
  SceneGame* table = SceneGame::singleton();
  for (int seat = 0; seat < table->getMaxTableSeat(); ++seat) {
    Player* player = PlayerManager::Singleton()->seat(seat);
    const MATCHPLAYERORD* record = player != nullptr ? find(player->m_User.m_sNickName) : nullptr;
    // Players at the table without a record keep the score and rank they had.
    if (record != nullptr) {
      player->m_nMatchScore = record->m_nScore;
      player->m_nMatchOrd = record->m_wRank;
    }
  }
}

void WMatchPlayerList::applyToMyself() {
  Player* myself = PlayerManager::Singleton()->Myself();
  const MATCHPLAYERORD* record = myself != nullptr ? find(myself->m_User.m_sNickName) : nullptr;
  if (record == nullptr) {
    return;
  }
  myself->m_nMatchScore = record->m_nScore;
  myself->m_nMatchOrd = record->m_wRank;
  char text[48];
  std::snprintf(text, sizeof text, "积分:%d", record->m_nScore);
  SceneRoom::singleton()->moneyLabel()->setCaption(text);
}

void WMatchPlayerList::sortMatchPlayer() {
  // The sort is stable, so records of equal rank keep their order.
  std::stable_sort(m_apPlayers.begin(), m_apPlayers.end(),
                   [](const auto& a, const auto& b) { return a->m_wRank < b->m_wRank; });
  Player* myself = PlayerManager::Singleton()->Myself();
  const char* mine = myNickname();
  // A record found here implies a non-null nickname, and so a non-null own player.
  if (const MATCHPLAYERORD* record = find(mine)) {
    myself->m_nMatchOrd = record->m_wRank;
  }
  std::size_t front = 0;
  for (std::size_t i = 0; i < m_apPlayers.size(); ++i) {
    bool mate = false;
    for (int seat = 0; seat < PlayerManager::kSeats && !mate; ++seat) {
      Player* player = PlayerManager::Singleton()->seat(seat);
      mate = player != nullptr && sameName(player->m_User.m_sNickName, m_apPlayers[i]->m_sNickName);
    }
    if (mate) {
      // Moves record i to the end of the mates gathered so far and pushes those between back by
      // one, so both groups stay in rank order. With A, B, C, D ranked 1 to 4, B a mate and D me,
      // the final order is D, B, A, C.
      std::rotate(m_apPlayers.begin() + static_cast<std::ptrdiff_t>(front),
                  m_apPlayers.begin() + static_cast<std::ptrdiff_t>(i),
                  m_apPlayers.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      ++front;
    }
  }
  for (std::size_t i = 0; i < m_apPlayers.size(); ++i) {
    // Runs after the mates are gathered, so that my record ends up ahead of them.
    if (sameName(m_apPlayers[i]->m_sNickName, mine)) {
      std::rotate(m_apPlayers.begin(), m_apPlayers.begin() + static_cast<std::ptrdiff_t>(i),
                  m_apPlayers.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      break;
    }
  }
  m_bPlayersChanged = true;
}

// --- ranks shown elsewhere -----------------------------------------------------------------------

std::string WMatchPlayerList::rankText(std::uint16_t matchId, int state, int myRank, int records, int entrants) {
  // A single blank means there is no rank to show; refreshTableOrd compares with exactly this text
  // to decide on the frame.
  char text[64] = " ";
  if (matchId == 0) {
    return text;
  }
  if (matchId < SceneRoom::kFirstMatchRoomId) {
    // My rank must lie within the records held: with 5 records, rank 3 gives "3/∞" while rank 7 or
    // 0 gives the blank.
    if (records >= myRank && state == SceneRoom::kMatchRunning && myRank >= 1) {
      std::snprintf(text, sizeof text, "您的排名：%d/∞", myRank);
    }
    return text;
  }
  std::snprintf(text, sizeof text, "您的排名：%d/%d", myRank, entrants);
  return text;
}

void WMatchPlayerList::refreshTableOrd() {
  SceneRoom* room = SceneRoom::singleton();
  Player* myself = PlayerManager::Singleton()->Myself();
  int myRank = myself != nullptr ? myself->m_nMatchOrd : Player::kNoMatchRank;
  int records = static_cast<int>(m_apPlayers.size());
  room->showMoney();
  std::string text = rankText(room->m_wMatchID, room->m_btMatchState, myRank, records, room->m_nMatchCount);
  room->rankLabel()->setCaption(text);
  // A rest break whose ranking does not reach my rank leaves the frame as
  // it is; otherwise the frame shows exactly when there is a rank.
  bool keepFrame = room->m_wMatchID != 0 && room->m_wMatchID < SceneRoom::kFirstMatchRoomId && records < myRank;
  if (!keepFrame) {
    room->rankFrame()->setVisible(text != " ");
  }
  m_pLbMyOrd->setCaption("");
  if (!inTableScene()) {
    return;
  }
  SceneGame* table = SceneGame::singleton();
  // Below kFirstMatchRoomId only the first ten ranks are shown at the seats: rank 12 is passed as
  // 0 there, but as 12 in a match room.
  int last = room->m_wMatchID < SceneRoom::kFirstMatchRoomId ? kRestRanksShown : kMatchRanksShown;
  for (int seat = 0; seat < table->getMaxTableSeat(); ++seat) {
    Player* player = PlayerManager::Singleton()->seat(seat);
    if (player == nullptr) {
      continue;
    }
    int rank = player->m_nMatchOrd;
    bool shown = room->isMatchRunning() && rank >= 1 && rank <= last;
    table->setSeatMatchOrd(player->m_nSeatIndex, shown ? rank : 0);
  }
}

// Only marks the tables as changed; neither argument is kept.
void WMatchPlayerList::setTalbeState(int, int) { m_bTablesChanged = true; }
