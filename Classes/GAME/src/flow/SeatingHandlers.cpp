// The table's entry, seating and ready messages, and the player values the
// table shows.
#include <cstdio>
#include <string>

#include "ClientCore/app/SceneManager.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/protocol/LoginMessages.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "GAME/flow/TableFlow.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/seat/WPlayerInfo.h"
#include "GAME/table/ScenePlay.h"
#include "Platform/core/Log.h"

namespace {

constexpr int kChangeTablePauseMs = 1000;

}  // namespace

namespace Packets {

int SCEnterTableHandle::Execute(SCEnterTable* message, Player*) {
  // The player manager is updated before the hold ends, so what follows finds the new seating. The
  // other seating handlers keep the same order.
  PlayerManager::Singleton()->enterTable(message->m_nTable, message->m_User);
  flow::endHold(SCEnterTable::kId);
  return EXECUTE_DONE;
}

int SCLeaveTableHandle::Execute(SCLeaveTable* message, Player*) {
  PlayerManager::Singleton()->leaveTable(message->m_nChrId);
  flow::endHold(SCLeaveTable::kId);
  return EXECUTE_DONE;
}

int SCChangeTableHandle::Execute(SCChangeTable* message, Player*) {
  PlayerManager::Singleton()->changeTable(message->m_nTable, message->m_btSeat);
  flow::endHold(SCChangeTable::kId);
  // The message's own hold ends first; then a new hold of one second begins.
  flow::hold(kChangeTablePauseMs);
  return EXECUTE_DONE;
}

int SCChangeNewTableHandle::Execute(SCChangeNewTable* message, Player*) {
  PlayerManager::Singleton()->changeNewTable(message->m_nChrId, message->m_nTable, message->m_btSeat);
  flow::endHold(SCChangeNewTable::kId);
  return EXECUTE_DONE;
}

int SCReturnTableHandle::Execute(SCReturnTable* message, Player*) {
  if (GamePlayer* player = flow::playerById(message->m_nChrId)) {
    // Set before returnTable, so the flag is already in place when that runs.
    player->m_bWasReady = true;
    player->returnTable(false);
  }
  flow::endHold(SCReturnTable::kId);
  return EXECUTE_DONE;
}

int SCPlayerStartHandle::Execute(SCPlayerStart* message, Player*) {
  ScenePlay* table = flow::scene();
  // Without a table the loop still covers kMaxSeats bits, and without a player of mine seat 0
  // serves as the reference.
  int seats = table != nullptr ? table->getMaxTableSeat() : ScenePlay::kMaxSeats;
  GamePlayer* me = flow::myself();
  int mySeat = me != nullptr ? me->m_User.m_btSeat : 0;
  for (int bit = 0; bit < seats; ++bit) {
    // Each set bit names one seat that is ready: a mask of 5, binary 101, takes bits 0 and 2 and
    // skips bit 1.
    if ((message->m_btMask & (1U << bit)) == 0) {
      continue;
    }
    int relative = flow::relativeSeatOfMaskBit(bit, mySeat, seats);
    // The mask counts table seats, while seatPlayer takes the seat relative to mine. A result
    // outside 0 to seats - 1 is treated like an empty seat: it is logged, and the remaining bits
    // are still handled.
    GamePlayer* player = relative >= 0 && relative < seats ? flow::seatPlayer(relative) : nullptr;
    if (player == nullptr) {
      platform::Log::write("SCPlayerStartHandle::Execute error,座位号%d没有人。", relative);
      continue;
    }
    player->doReady();
  }
  flow::endHold(SCPlayerStart::kId);
  return EXECUTE_DONE;
}

int SCTurnHandle::Execute(SCTurn* message, Player*) {
  ScenePlay* table = flow::scene();
  if (table != nullptr) {
    // curPlayerTurnOff is given no player, so it runs before setCurrentPlayer replaces the one the
    // table holds.
    table->curPlayerTurnOff();
    GamePlayer* player = flow::playerById(message->m_nChrId);
    // An unknown id passes null on, and then no new turn is started.
    table->setCurrentPlayer(player);
    if (player != nullptr) {
      player->turnOutCard(message->m_btValue);
    }
  }
  flow::endHold(SCTurn::kId);
  return EXECUTE_DONE;
}

int SCAskRoomFeeHandle::Execute(SCAskRoomFee* message, Player*) {
  // Flag 0 leaves both the hint and the stored fee as they are.
  if (message->m_btFlag == 0) {
    return EXECUTE_DONE;
  }
  platform::Log::write("SCAskRoomFeeHandle %d", message->m_nFee);
  ScenePlay* table = flow::scene();
  if (table != nullptr) {
    // The wording takes 24 bytes in UTF-8 and a 32-bit number at most 11, so the text fits with
    // room to spare.
    char text[96];
    std::snprintf(text, sizeof text, "本房间每局服务费%d", message->m_nFee);
    table->showMshHint(text);
    table->m_nRoomFee = message->m_nReserve;
  }
  return EXECUTE_DONE;
}

int SCCharmChangedHandle::Execute(SCCharmChanged* message, Player*) {
  Player* player = PlayerManager::Singleton()->getPlayer(message->m_nChrId);
  if (player == nullptr) {
    return EXECUTE_DONE;
  }
  // Stored before the table is looked at, so the new value is kept even when no table is on
  // screen.
  player->m_User.m_nCharm = message->m_nCharm;
  ScenePlay* table = flow::scene();
  // The table can exist while another scene is the current one; then there is no pop-up to
  // refresh.
  if (table == nullptr || SceneManager::singleton()->scene() != table) {
    return EXECUTE_DONE;
  }
  WPlayerInfo* info = table->playerInfo();
  // The shown player is asked for only while the pop-up is visible, so a closed pop-up is not
  // opened by this message.
  GamePlayer* shown = info != nullptr && info->isVisible() ? info->getShownPlayer() : nullptr;
  // Showing the same player again closes the pop-up, so it is hidden first
  // and comes back refreshed at the same place.
  if (shown != nullptr && std::string(shown->m_User.m_sNickName) == player->m_User.m_sNickName) {
    platform::Point at = info->getPosition();
    info->setVisible(false);
    info->showPlayer(shown, at);
  }
  return EXECUTE_DONE;
}

}  // namespace Packets
