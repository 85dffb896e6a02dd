/*
 * Keeps the list of player records and seven relative seats that point into it. Entering, leaving
 * and changing tables update the list, the seat pointers, a player's own seat index and the table
 * scene together. The list holds counted references, while the seats and the pointer to myself are
 * bare, so a record that leaves the list must be cleared from both, as delPlayer does. My own
 * server seat has to be known before others are added, since their places in the view are worked
 * out from it.
 */
#include "ClientCore/players/PlayerManager.h"

#include <algorithm>
#include <cstring>

#include "ClientCore/app/SceneManager.h"
#include "ClientCore/players/Player.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/table/SceneGame.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/match/WMatchPlayerList.h"
#include "Lobby/room/SceneRoom.h"
#include "Platform/core/Log.h"

namespace {

// Lies outside 0 to 6, so the range checks on seat indexes pass over it. Zero could not serve,
// being my own place.
constexpr int kNotSeated = -1;
// Timer kinds shown on a seat: waiting to get ready, and ready again after a hand.
constexpr int kTimerWaitReady = 21;
constexpr int kTimerReadyAgain = 11;
constexpr int kFirstRankShown = 1;
constexpr int kLastRankShown = 99998;

}  // namespace

PlayerManager* PlayerManager::Singleton() {
  // Created on the first call. Only a pointer is static, so program exit does not run the
  // manager's destructor.
  static PlayerManager* manager = new PlayerManager();
  return manager;
}

PlayerManager::PlayerManager() { m_vecPlayers.reserve(kFirstCapacity); }

PlayerManager::~PlayerManager() = default;

Player* PlayerManager::newPlayer(CLIENTUSER* user) {
  Player* player = GamePlayer::create(user);
  if (player == nullptr) {
    return nullptr;
  }
  if (m_pMyself == nullptr) {
    m_pMyself = player;
  }
  addPlayer(player);
  player->release();  // the list holds it now
  return player;
}

Player* PlayerManager::getPlayer(int id) const {
  for (const auto& player : m_vecPlayers) {
    if (player->m_User.m_nChrId == id) {
      // The pointer is borrowed from the list, which may drop its reference in delPlayer. Take a
      // Ref to keep the record beyond that.
      return player.get();
    }
  }
  return nullptr;
}

Player* PlayerManager::getPlayer(const char* nickname) const {
  if (nickname == nullptr) {
    return nullptr;
  }
  for (const auto& player : m_vecPlayers) {
    // An exact comparison of bytes, with the first match winning. The caller's text must be
    // terminated.
    if (std::strcmp(player->m_User.m_sNickName, nickname) == 0) {
      return player.get();
    }
  }
  return nullptr;
}

Player* PlayerManager::getPlayerByAccount(const char* account) const {
  if (account == nullptr) {
    return nullptr;
  }
  for (const auto& player : m_vecPlayers) {
    if (std::strcmp(player->m_User.m_sAccount, account) == 0) {
      return player.get();
    }
  }
  return nullptr;
}

// Searches by the server's seat number, whereas seat() takes a relative one. Zero stands for no
// seat, so asking for it returns the first listed player without a seat.
Player* PlayerManager::getPlayerByOrd(unsigned char seat) const {
  for (const auto& player : m_vecPlayers) {
    if (player->m_User.m_btSeat == seat) {
      return player.get();
    }
  }
  return nullptr;
}

Player* PlayerManager::seat(int relativeSeat) const {
  return relativeSeat >= 0 && relativeSeat < kSeats ? m_apSeat[relativeSeat] : nullptr;
}

void PlayerManager::run() {
  // A player's run may not add or remove players; walk a copy all the same.
  std::vector<platform::Ref<Player>> players = m_vecPlayers;
  for (const auto& player : players) {
    player->run();
  }
}

int PlayerManager::relativeSeatOf(int serverSeat, int mySeat, int tableSeats) const {
  int relative = kNotSeated;
  int limit = kSeats;
  if (mySeat != 0) {
    relative = serverSeat - mySeat;
    if (relative < 0) {
      relative += tableSeats;
    }
  } else {
    // Watching: the view starts at server seat 1.
    relative = serverSeat - 1;
    limit = tableSeats;
  }
  // The last test keeps the result inside m_apSeat even at a larger table: watching a table of 9,
  // server seat 9 gives 8, which passes the limit of 9 but not the seven seats, so it becomes -1.
  return relative >= 0 && relative < limit && relative < kSeats ? relative : kNotSeated;
}

// Expects an index already checked by relativeSeatOf. An earlier occupant is logged and loses the
// place, but stays in the player list.
void PlayerManager::takeSeat(Player* player, int relativeSeat, int serverSeat) {
  if (m_apSeat[relativeSeat] != nullptr) {
    platform::Log::write("原来座位号有人:%d", serverSeat);
  }
  m_apSeat[relativeSeat] = player;
}

void PlayerManager::addPlayer(Player* player) {
  if (player == nullptr) {
    return;
  }
  m_vecPlayers.emplace_back(player);
  int serverSeat = player->m_User.m_btSeat;
  // Server seat 0 is a player without a seat: he is in the list but in none of the relative seats.
  if (serverSeat == 0) {
    player->m_nSeatIndex = kNotSeated;
    return;
  }
  int mySeat = m_pMyself != nullptr ? m_pMyself->m_User.m_btSeat : 0;
  int relative = relativeSeatOf(serverSeat, mySeat, SceneGame::singleton()->getMaxTableSeat());
  if (relative != kNotSeated) {
    takeSeat(player, relative, serverSeat);
    bool atTable = SceneManager::singleton()->scene() == SceneGame::singleton();
    if (mySeat != 0 && atTable) {
      player->showTimer(kTimerWaitReady);
    }
  }
  // A seat outside the view is not stored: a later index would leave the
  // seven seats.
  player->m_nSeatIndex = relative;
}

void PlayerManager::delPlayer(Player* player) {
  if (player == nullptr) {
    return;
  }
  // Erasing the list entry may drop the last other reference; this one keeps the record alive
  // until the method ends.
  platform::Ref<Player> keep(player);
  int seatIndex = player->m_nSeatIndex;
  if (seatIndex >= 0 && seatIndex < kSeats) {
    m_apSeat[seatIndex] = nullptr;
    SceneGame::singleton()->showPlayerFace(seatIndex, false);
  }
  // The seat index may not tell where the record is still held, for example after it was set to
  // -1, so every slot is searched and no bare pointer to it is left behind. The cast gives both
  // values the same type, which std::replace requires.
  std::replace(m_apSeat.begin(), m_apSeat.end(), player, static_cast<Player*>(nullptr));
  auto found = std::find_if(m_vecPlayers.begin(), m_vecPlayers.end(),
                            [player](const platform::Ref<Player>& held) { return held.get() == player; });
  if (found != m_vecPlayers.end()) {
    m_vecPlayers.erase(found);
  }
  if (m_pMyself == player) {
    m_pMyself = nullptr;
  }
}

void PlayerManager::clearOtherPlayer() {
  // Runs backwards because delPlayer erases from the list: removing entry 2 leaves entries 0 and 1
  // where they were. Without a myself the whole list is emptied.
  for (std::size_t i = m_vecPlayers.size(); i > 0; --i) {
    Player* player = m_vecPlayers[i - 1].get();
    if (player != m_pMyself) {
      delPlayer(player);
    }
  }
  m_apSeat.fill(nullptr);
  if (m_pMyself != nullptr && m_pMyself->m_nSeatIndex >= 0) {
    m_apSeat[0] = m_pMyself;
  }
}

void PlayerManager::applyRoomRate() {
  SceneRoom* room = SceneRoom::singleton();
  SceneHall* hall = SceneHall::singleton();
  // A room index outside the hall's list leaves the earlier rate in force.
  if (room->m_nRoomIndex >= 0 && room->m_nRoomIndex < hall->roomCount()) {
    room->m_nRate = hall->roomRate(room->m_nRoomIndex);
  }
}

void PlayerManager::showTable() {
  SceneGame* table = SceneGame::singleton();
  if (SceneManager::singleton()->scene() == table) {
    table->openScene();
  } else {
    SceneManager::singleton()->changeScene(table);
  }
}

// Needs a myself, and needs the new user data already stored, since the server seat in it decides
// between sitting and watching. Whatever that seat's number, my relative seat is 0.
void PlayerManager::seatMyselfAtTable() {
  Player* myself = m_pMyself;
  if (myself->m_User.m_btSeat != 0) {
    myself->m_nSeatIndex = 0;
    m_apSeat[0] = myself;
    if (!myself->m_bReady) {
      myself->showTimer(myself->m_bWasReady ? kTimerReadyAgain : kTimerWaitReady);
    }
  } else {
    leaveSeatZero(myself);
  }
  SceneGame* table = SceneGame::singleton();
  table->setReadyButtonVisible(myself->m_nSeatIndex == 0 && !myself->m_bReady);
  if (myself->m_nSeatIndex >= 0) {
    table->onBtnReady(table->readyButton(), {});
  }
}

void PlayerManager::leaveSeatZero(Player* myself) {
  myself->m_nSeatIndex = kNotSeated;
  // Clearing the others put me back on seat 0 by my old place; watching,
  // seat 0 is server seat 1's and my face is not drawn there.
  if (m_apSeat[0] == myself) {
    m_apSeat[0] = nullptr;
    SceneGame::singleton()->showPlayerFace(0, false);
  }
}

void PlayerManager::placeAtTable(Player* player) {
  SceneGame* table = SceneGame::singleton();
  int seatIndex = player->m_nSeatIndex;
  // Also turns away -1, so a player without a place in the view gets no seat on the table.
  if (seatIndex < 0 || seatIndex >= table->getMaxTableSeat()) {
    return;
  }
  table->setSeatPlayer(seatIndex, player);
  if (!SceneRoom::singleton()->isMatchRunning()) {
    return;
  }
  // Match entries are found by nickname. A player without one gets the no-rank mark, while his
  // earlier score stays as it was.
  const MATCHPLAYERORD* entry = WMatchPlayerList::singleton()->getMatchPlayer(player->m_User.m_sNickName);
  if (entry != nullptr) {
    player->m_nMatchScore = entry->m_nScore;
    player->m_nMatchOrd = entry->m_wRank;
  } else {
    player->m_nMatchOrd = Player::kNoMatchRank;
  }
  int rank = player->m_nMatchOrd;
  // Ranks from 1 to 99998 are passed on; anything else, such as 99999, goes out as 0.
  table->setSeatMatchOrd(seatIndex, rank >= kFirstRankShown && rank <= kLastRankShown ? rank : 0);
}

void PlayerManager::enterTable(short table, CLIENTUSER& user) {
  Player* player = nullptr;
  if (m_pMyself != nullptr && user.m_nChrId == m_pMyself->m_User.m_nChrId) {
    clearOtherPlayer();
    SceneGame::singleton()->m_wTableId = table;
    applyRoomRate();
    showTable();
    m_pMyself->setUserData(user);
    seatMyselfAtTable();
    player = m_pMyself;
  } else {
    player = getPlayer(user.m_nChrId);
    if (player != nullptr) {
      player->setUserData(user);
    } else {
      player = newPlayer(&user);
    }
  }
  if (player != nullptr) {
    placeAtTable(player);
  }
  WMatchPlayerList::singleton()->sortMatchPlayer();
}

void PlayerManager::leaveTable(int userId) {
  Player* player = getPlayer(userId);
  if (player == nullptr) {
    platform::Log::write("未找到要离开桌子玩家id: %d", userId);
    return;
  }
  // Told before the removal below, which may free the record.
  player->leaveTable();
  if (player != m_pMyself) {
    delPlayer(player);
  } else {
    SceneManager::singleton()->changeScene(SceneRoom::singleton());
    if (player->m_nSeatIndex >= 0) {
      // Must come before clearOtherPlayer, which would put me back on seat 0 as long as my index
      // is not negative.
      player->m_nSeatIndex = kNotSeated;
      m_apSeat[0] = nullptr;
      SceneGame::singleton()->showPlayerFace(0, false);
    }
    clearOtherPlayer();
  }
  WMatchPlayerList::singleton()->sortMatchPlayer();
}

void PlayerManager::changeTable(short table, unsigned char seat) {
  clearOtherPlayer();
  if (m_pMyself != nullptr) {
    m_pMyself->tableChanging();
  }
  SceneGame* scene = SceneGame::singleton();
  scene->m_wTableId = table;
  applyRoomRate();
  if (SceneManager::singleton()->scene() == scene) {
    scene->showTableInfo();
  } else {
    SceneManager::singleton()->changeScene(scene);
  }
  if (m_pMyself != nullptr) {
    // Stored before any newcomer is added, because addPlayer places the others relative to it.
    // Seat 0 makes me a watcher.
    m_pMyself->m_User.m_btSeat = seat;
    if (seat != 0) {
      m_pMyself->m_nSeatIndex = 0;
      m_apSeat[0] = m_pMyself;
    } else {
      leaveSeatZero(m_pMyself);
    }
  }
  WMatchPlayerList::singleton()->sortMatchPlayer();
  if (m_pMyself != nullptr) {
    m_pMyself->tableChanged();
  }
}

void PlayerManager::changeNewTable(int userId, short table, unsigned char seat) {
  // changeTable carries no user id and moves me, so a change meant for another player has to stop
  // here.
  if (m_pMyself == nullptr || m_pMyself->m_User.m_nChrId != userId) {
    return;
  }
  m_pMyself->tableChanging();
  changeTable(table, seat);
  m_pMyself->tableChanged();
}
