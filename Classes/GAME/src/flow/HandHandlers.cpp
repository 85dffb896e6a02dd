// The start of a hand, the dice, the deal and each turn's draw and discard.
#include <algorithm>

#include "ClientCore/players/PlayerManager.h"
#include "GAME/flow/TableFlow.h"
#include "GAME/messages/HandMessages.h"
#include "GAME/messages/TurnMessages.h"
#include "GAME/rules/CardChecker.h"
#include "GAME/rules/Tiles.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/seat/SeatTableHooks.h"
#include "GAME/seat/SeatTiles.h"
#include "GAME/table/ScenePlay.h"
#include "GAME/tablewin/WPiao.h"
#include "GAME/widgets/VDiceSprite.h"
#include "Platform/core/Log.h"
#include "Platform/scene/Node.h"

namespace {

constexpr int kSecondsToMs = 1000;
constexpr int kFullHand = 13;

}  // namespace

namespace Packets {

int SCStartGameHandle::Execute(SCStartGame* message, Player*) {
  if (ScenePlay* table = flow::scene()) {
    table->startHand(message->m_nBankerChrId);
  }
  return EXECUTE_DONE;
}

int SCCallPointHandle::Execute(SCCallPoint* message, Player*) {
  if (GamePlayer* player = flow::playerById(message->m_nChrId)) {
    player->showCallPoint(message->m_btDice);
  }
  return EXECUTE_DONE;
}

int SCWaitHandle::Execute(SCWait* message, Player*) {
  flow::hold(message->m_btSeconds * kSecondsToMs);
  return EXECUTE_DONE;
}

int SCDealHandle::Execute(SCDeal* message, Player*) {
  ScenePlay* table = flow::scene();
  if (table == nullptr) {
    return EXECUTE_DONE;
  }
  table->setTableState(TABLE_PLAYING);
  for (int seat = 0; seat < table->getMaxTableSeat(); ++seat) {
    if (GamePlayer* player = flow::seatPlayer(seat)) {
      player->m_nCardCount = 0;
      std::fill(std::begin(player->m_btCards), std::end(player->m_btCards), kFaceDownTile);
    }
  }
  GamePlayer* me = flow::myself();
  if (me != nullptr && me->m_nSeatIndex >= 0) {
    int count = std::min<int>(message->m_btCount, SCDeal::kCards);
    for (int index = 0; index < count; ++index) {
      unsigned char tile = message->m_abtCards[index];
      me->m_btCards[index] = seat::isTile(tile) ? tile : kFaceDownTile;
      if (!seat::isTile(tile)) {
        platform::Log::write("SCDeal: byte %d is no tile; shown face down", tile);
      }
    }
  }
  if (WPiao* piao = table->piaoChooser()) {
    piao->setVisible(false);
  }
  table->showDeal();
  return EXECUTE_DONE;
}

int SCStartCardsHandle::Execute(SCStartCards*, Player*) {
  flow::endHold(SCStartCards::kId);
  return EXECUTE_DONE;
}

int SCGetCardHandle::Execute(SCGetCard* message, Player*) {
  GamePlayer* player = flow::playerById(message->m_nChrId);
  if (player != nullptr) {
    player->getCard(message->m_btCard, static_cast<char>(message->m_btReplace));
  }
  // The seat player holds the queue and counts the wall down.
  return EXECUTE_DONE;
}

int SCOutCardHandle::Execute(SCOutCard* message, Player*) {
  GamePlayer* player = flow::playerById(message->m_nChrId);
  ScenePlay* table = flow::scene();
  // The seat names itself the last discarder, and the tile the last
  // discarded one, only when it took the discard: a byte that is no tile,
  // or a full discard row, leaves the table's last discard as it was.
  if (player != nullptr) {
    unsigned char tile = message->m_btCard;
    player->outCards(&tile, 1, CARDTYPE{}, 0);
  }
  GamePlayer* me = flow::myself();
  if (table == nullptr || me == nullptr || me->tilesInPlay() != kFullHand) {
    return EXECUTE_DONE;
  }
  if (table->gameType() == table::kGameTwoPlayer) {
    CardChecker checker;
    checker.setCards(me->concealed(), me->handCount());
    checker.setEatCards(me->melds(), me->meldCount());
    me->setTingFlag(checker.canTing() != 0, false);
  }
  table->showTingCardSprits(true, 1, -1);
  return EXECUTE_DONE;
}

}  // namespace Packets
