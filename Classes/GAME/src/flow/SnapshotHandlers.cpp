// Snapshots of a running table: watching (34) and coming back after a cut
// connection (41). Each replaces every seat's tiles and sprites.
#include <algorithm>
#include <cstdio>

#include "GAME/flow/TableFlow.h"
#include "GAME/messages/SnapshotMessages.h"
#include "GAME/messages/TableContext.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/seat/TableMarks.h"
#include "GAME/seat/WMJPlayerFace.h"
#include "GAME/table/ScenePlay.h"
#include "GAME/tablewin/WHandselPool.h"
#include "GAME/tablewin/WTableControlPanel.h"
#include "Platform/core/Log.h"
#include "VKControls/widgets/VButton.h"

namespace {

// Seconds given to showTurnTimer after a two-player reconnection: the first for a started table,
// the second for a hand in play.
constexpr int kStartedTimerSeconds = 5;
constexpr int kTwoPlayerTimerSeconds = 8;

// Goes through the known values one by one instead of casting, so a byte that names no state is
// logged and read as idle and never becomes an invalid TABLESTATE.
TABLESTATE tableStateOf(unsigned char state) {
  switch (state) {
    case TABLE_STARTED:
      return TABLE_STARTED;
    case TABLE_PLAYING:
      return TABLE_PLAYING;
    case TABLE_CLOSED:
      return TABLE_CLOSED;
    case TABLE_IDLE:
      return TABLE_IDLE;
    default:
      platform::Log::write("snapshot: table state %d is unknown; read as idle", state);
      return TABLE_IDLE;
  }
}

// Puts a seat record into the common form that applySnapshot takes. Each count comes from the
// message and is cut to the size of its array, so no reader runs past the end.
flow::SnapshotTiles tilesOf(const SeatTiles& seat) {
  flow::SnapshotTiles tiles;
  tiles.hand = seat.hand;
  tiles.handCount = std::min<int>(seat.handCount, SeatTiles::kHand);
  tiles.melds = seat.melds;
  tiles.meldCount = std::min<int>(seat.meldCount, SeatTiles::kMelds);
  tiles.discards = seat.discards;
  tiles.discardCount = std::min<int>(seat.discardCount, SeatTiles::kMostDiscards);
  return tiles;
}

// The same conversion with the two-player record's own limits, which lets both kinds of table
// share applySnapshot.
flow::SnapshotTiles tilesOf(const TwoPlayerSeat& seat) {
  flow::SnapshotTiles tiles;
  tiles.hand = seat.hand;
  tiles.handCount = std::min<int>(seat.handCount, TwoPlayerSeat::kHand);
  tiles.melds = seat.melds;
  tiles.meldCount = std::min<int>(seat.meldCount, TwoPlayerSeat::kMelds);
  tiles.discards = seat.discards;
  tiles.discardCount = std::min<int>(seat.discardCount, TwoPlayerSeat::kDiscards);
  return tiles;
}

void clearSeatIcons(ScenePlay* table) {
  for (int seat = 0; seat < table->getMaxTableSeat(); ++seat) {
    WMJPlayerFace* face = table->seatFace(seat);
    // Only a seat that has both a face and a player is cleared.
    if (face != nullptr && flow::seatPlayer(seat) != nullptr) {
      face->clearIcon();
    }
  }
}

// The newest discard of the last discarder is the one still in play.
void markLastDiscard(ScenePlay* table, GamePlayer* player) {
  // Needs setLastDiscarder and the player's applySnapshot to have run: the first decides whose
  // discard counts, the second rebuilds m_vecCards2. The table receives a plain pointer to an item
  // of that list, so marking before the rebuild would point at an old one.
  if (player != nullptr && player == table->lastDiscarder() && !player->m_vecCards2.empty()) {
    table->setLastDiscard(player->m_vecCards2.back().get());
  }
}

// Brings a seat to a plain running state before the snapshot's values are applied, so no win or
// ting flag from earlier stays behind.
void startSeatRecord(GamePlayer* player) {
  player->m_bInGame = true;
  player->m_bHu = false;
  player->setTingFlag(false, false);
}

// A two-player snapshot, as the reconnection and the spectator both read it:
// no dice are thrown for it.
void applyTwoPlayerTable(ScenePlay* table, const TwoPlayerTableHead& head, const TwoPlayerSeat* seats, int count) {
  clearSeatIcons(table);
  table->setTableState(tableStateOf(head.tableState));
  table->setCurrentPlayer(flow::playerById(head.curChrId));
  // Set before the loop over the seats, because markLastDiscard compares each player with the
  // table's last discarder.
  table->setLastDiscarder(flow::playerById(head.lastOutChrId));
  table->markBanker(flow::playerById(head.bankerChrId));
  for (int index = 0; index < count; ++index) {
    GamePlayer* player = flow::playerById(seats[index].chrId);
    // A record whose id matches no player is skipped, which is why the reconnection can pass all
    // its records without a seat count.
    if (player == nullptr) {
      continue;
    }
    startSeatRecord(player);
    // Set before applySnapshot, so the tiles are rebuilt with the player's new face-up state
    // already known.
    player->m_bCardsKnown = seats[index].faceUp != 0;
    player->m_btDoubling = seats[index].doubleCount;
    flow::applySnapshot(player, tilesOf(seats[index]));
    markLastDiscard(table, player);
  }
  table->setDealDone(true);
  // The last discarded tile and the remaining tiles are taken over only for a hand in play; in any
  // other state the table keeps what it had.
  if (head.tableState == TABLE_PLAYING) {
    table->setLastDiscardedTile(head.lastOutCard);
    table->showRemainCards(head.remainCards);
  }
}

}  // namespace

namespace Packets {

int SCLookonDataHandle::Execute(SCLookonData* message, Player*) {
  ScenePlay* table = flow::scene();
  if (table == nullptr) {
    // The snapshot is dropped without a table, but its hold still has to end.
    flow::endHold(SCLookonData::kId);
    return EXECUTE_DONE;
  }
  if (table->gameType() == table::kGameTwoPlayer) {
    // The seat count is limited to the records the message has room for, since the loop indexes
    // them directly.
    int count = std::min<int>(message->m_btSeatCount, SCLookonData::kTwoPlayerSeats);
    applyTwoPlayerTable(table, message->m_head, message->m_aTwoPlayerSeats, count);
  } else {
    clearSeatIcons(table);
    table->setCurrentPlayer(flow::playerById(message->m_nCurChrId));
    table->markBanker(flow::playerById(message->m_nBankerChrId));
    table->setTableState(tableStateOf(message->m_btTableState));
    table->showRemainCards(message->m_btRemainCards);
    table->setDealDone(true);
    for (const LookonSeat& record : message->m_aSeats) {
      GamePlayer* player = flow::playerById(record.chrId);
      if (player == nullptr) {
        continue;
      }
      startSeatRecord(player);
      player->m_btPiao = record.piao;
      player->m_bCardsKnown = record.faceUp != 0;
      flow::applySnapshot(player, tilesOf(record.tiles));
      player->m_btStartHu = record.startHuFlags;
      // Comes after applySnapshot, which replaces the seat's tiles, so the start hand is shown on
      // the rebuilt seat.
      player->showStartHu(record.startHuFlags);
    }
  }
  table->showReadyBtn(false);
  // Runs for both game types once all seats are rebuilt. The value is 0 here, where SCTurn passes
  // the one from its message.
  if (GamePlayer* current = table->currentPlayer()) {
    current->turnOutCard(0);
  }
  flow::endHold(SCLookonData::kId);
  return EXECUTE_DONE;
}

int SCReconnectHandle::Execute(SCReconnect* message, Player*) {
  ScenePlay* table = flow::scene();
  GamePlayer* me = flow::myself();
  // Both are needed: the table takes the shared values and my player finishes the work. This early
  // return ends the hold itself; the full path closes with me->reconnect instead.
  if (table == nullptr || me == nullptr) {
    platform::Log::write("SCReconnect: no table or no player of mine yet; the snapshot is left");
    flow::endHold(SCReconnect::kId);
    return EXECUTE_DONE;
  }
  if (me->m_User.m_btSeat != 0) {
    // A nonzero table seat puts me at index 0 before any part of the snapshot is applied.
    me->m_nSeatIndex = 0;
  }
  platform::Log::write("SCReconnect: the %s table comes back", message->m_bFourSeat ? "four-seat" : "two-player");
  if (message->m_bFourSeat) {
    table->reconnectFourSeat(*message);
  } else {
    int count = static_cast<int>(SCReconnect::kTwoPlayerSeats);
    applyTwoPlayerTable(table, message->m_head, message->m_aTwoPlayerSeats, count);
    GamePlayer* current = table->currentPlayer();
    // In the started state my own turn brings up the call board, while anyone else's turn shows
    // the timer. current can be null here when the snapshot's id names no player, and that also
    // leads to the timer.
    if (message->m_head.tableState == TABLE_STARTED) {
      if (current != nullptr && flow::isMe(current)) {
        table->showCallBoard();
      } else {
        table->showTurnTimer(current, kStartedTimerSeconds);
      }
    } else if (message->m_head.tableState == TABLE_PLAYING) {
      table->showTurnTimer(current, kTwoPlayerTimerSeconds);
      table->enablePanelWhenSeated();
    }
  }
  // Runs last for both kinds of table, when the table state and the current player are already
  // set.
  me->reconnect(message);
  return EXECUTE_DONE;
}

}  // namespace Packets

// Takes over only the values that belong to the whole table: piao, state, pool, current player,
// banker id and whether the deal is done. It must run before my player's reconnect, which builds
// the seats on top of them.
void ScenePlay::reconnectFourSeat(Packets::SCReconnect& message) {
  m_bPiao = message.m_btPiaoFlag != 0;
  setTableState(tableStateOfSnapshot(message.m_btTableState));
  // Any state other than idle puts every seated player in the game; idle leaves their flags
  // unchanged.
  if (message.m_btTableState != TABLE_IDLE) {
    for (int seat = 0; seat < getMaxTableSeat(); ++seat) {
      if (GamePlayer* player = flow::seatPlayer(seat)) {
        player->m_bInGame = true;
      }
    }
  }
  if (m_pHandselPool != nullptr) {
    char text[16];
    // Capped at the same limit as in the SCJCData handler, so the text and the stored value agree.
    int amount = std::min(message.m_nPoolAmount, kMaxPoolAmount);
    std::snprintf(text, sizeof text, "%d", amount);
    m_pHandselPool->setPoolMonyNum(text);
    // The value the pool announces each million of growth by.
    m_pHandselPool->setCurrentValue(amount);
  }
  // The seats, the banker, the timers and the dice are rebuilt once, by my
  // seat player's reconnection after this.
  setCurrentPlayer(flow::playerById(message.m_nCurChrId));
  // The fan preview of the ting panel counts the banker by this id.
  GamePlayer* banker = flow::playerById(message.m_nBankerChrId);
  // -1 means that the banker's id matches no player.
  m_nBankerId = banker != nullptr ? banker->m_User.m_nChrId : -1;
  // Only a hand in play has been dealt, and a deal cut off half-way is over
  // now; before the deal its animation is still to come.
  bool dealt = message.m_btTableState == TABLE_PLAYING;
  setDealDone(dealt);
  if (dealt) {
    m_btDealStep = 0;
  }
  if (m_pHandselPool != nullptr) {
    m_pHandselPool->setHandselPoolState(true);
    // Passes 0, unlike the SCJCData handler, which passes the amount; the amount itself was
    // already stored by setCurrentValue above.
    m_pHandselPool->ActionForRadioForHandselPool(0);
  }
}

// tableStateOf is local to its source file, so this member gives other code the same reading of a
// state byte, unknown values included.
TABLESTATE ScenePlay::tableStateOfSnapshot(unsigned char state) { return tableStateOf(state); }
