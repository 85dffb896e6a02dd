// The end of a hand: the win, the shown hands, birds, the bonus pool and the
// game over.
#include <algorithm>
#include <cstdio>

#include "AppFrame/dialogs/CommonLayout.h"
#include "ClientCore/players/PlayerManager.h"
#include "GAME/flow/TableFlow.h"
#include "GAME/messages/EndMessages.h"
#include "GAME/messages/FourSeatMessages.h"
#include "GAME/rules/CardSort.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/seat/SeatTableHooks.h"
#include "GAME/seat/SeatTiles.h"
#include "GAME/table/ScenePlay.h"
#include "GAME/tablewin/WAutoOutCard.h"
#include "GAME/tablewin/WHandselPool.h"
#include "GAME/widgets/BirdSprite.h"
#include "GAME/widgets/VTimer.h"
#include "Platform/actions/KeyframeAnimation.h"
#include "Platform/core/Log.h"
#include "Platform/scene/Node.h"

namespace {

constexpr int kBirdHoldMs = 500;
constexpr int kPoolWinHoldMs = 4000;
constexpr int kBirdDepth = 700;

}  // namespace

namespace Packets {

int SCCallHuHandle::Execute(SCCallHu* message, Player*) {
  GamePlayer* winner = flow::playerById(message->m_nChrId);
  // This is the one path that ends the hold in this handler; when the winner is found, it returns
  // right after callHu without touching the hold.
  if (winner == nullptr) {
    flow::endHold(SCCallHu::kId);
    return EXECUTE_DONE;
  }
  // A self-drawn win, or a discarder who has left, names no one.
  GamePlayer* discarder = flow::playerById(message->m_nOutChrId);
  // Both counts come from the message, so each is cut to the size of its array before callHu gets
  // it; a count above kMelds becomes kMelds.
  int melds = std::min<int>(message->m_btEatCount, SCCallHu::kMelds);
  int groups = std::min<int>(message->m_btGroupCount, SCCallHu::kGroups);
  winner->callHu(discarder, message->m_btHuFlag, static_cast<unsigned char>(melds), message->m_aEatCards,
                 static_cast<unsigned char>(groups), message->m_aGroups);
  return EXECUTE_DONE;
}

int SCShowCardsHandle::Execute(SCShowCards* message, Player*) {
  GamePlayer* player = flow::playerById(message->m_nChrId);
  if (player != nullptr) {
    player->m_bCardsKnown = true;
    // Only the hand and the melds are filled in; the discard fields keep their defaults. Both
    // counts are limited to the message's arrays.
    flow::SnapshotTiles tiles;
    tiles.hand = message->m_abtCards;
    tiles.handCount = std::min<int>(message->m_btCardCount, SCShowCards::kCards);
    tiles.melds = message->m_aEatCards;
    tiles.meldCount = std::min<int>(message->m_btEatCount, SCShowCards::kMelds);
    // Flag 0 sets m_bHu and plays carddown below; any other value clears m_bHu and shows the hand
    // without the sound. The player's flags are in place before applyShownHand runs.
    player->m_bHu = message->m_btFlag == 0;
    flow::applyShownHand(player, tiles);
    if (message->m_btFlag == 0) {
      player->playSound("carddown", nullptr);
    }
  }
  flow::endHold(SCShowCards::kId);
  return EXECUTE_DONE;
}

int SCBirdCardHandle::Execute(SCBirdCard* message, Player*) {
  GamePlayer* player = flow::playerById(message->m_nChrId);
  ScenePlay* table = flow::scene();
  if (player != nullptr && table != nullptr) {
    int seat = player->m_nSeatIndex;
    // A seat outside the table is logged and gets no bird, but the hold at the end still applies.
    if (seat < 0 || seat >= table->getMaxTableSeat()) {
      platform::Log::write("扎鸟位置错误：%d", seat);
    } else if (player->m_nBirdCount >= BirdSprite::kSlots) {
      platform::Log::write("SCBirdCard: seat %d already shows %d birds; this one is left out", seat,
                           player->m_nBirdCount);
    } else {
      BirdSprite* bird = BirdSprite::create(static_cast<unsigned char>(player->getDir()),
                                            static_cast<unsigned char>(player->m_nBirdCount), message->m_btHit != 0,
                                            message->m_btCard);
      if (bird != nullptr && table::backWindow() != nullptr) {
        table::backWindow()->addChild(bird, kBirdDepth);
      }
      // The slot counts as used even when no sprite was made or there was no window to add it to,
      // so later birds keep their own places.
      ++player->m_nBirdCount;
    }
  }
  flow::hold(kBirdHoldMs);
  return EXECUTE_DONE;
}

int SCJSWinningHandle::Execute(SCJSWinning* message, Player*) {
  ScenePlay* table = flow::scene();
  // An amount of 0 or less shows nothing and sets no hold, so the four-second pause comes only
  // with the animation.
  if (message->m_nAmount <= 0 || table == nullptr) {
    return EXECUTE_DONE;
  }
  // Kind and amount are stored on the table first, so they are in place when the pool-win
  // animation starts.
  table->m_nPoolWinKind = message->m_btKind;
  table->m_nPoolWinAmount = message->m_nAmount;
  // The animation plays where m_pAniTesupaixin stands, or at a default Point when there is no such
  // node.
  platform::Point at = table->m_pAniTesupaixin != nullptr ? table->m_pAniTesupaixin->getPosition() : platform::Point{};
  table->StartAnimotion(ScenePlay::kAniPoolWin, at, 0);
  flow::hold(kPoolWinHoldMs);
  return EXECUTE_DONE;
}

int SCJCDataHandle::Execute(SCJCData* message, Player*) {
  ScenePlay* table = flow::scene();
  WHandselPool* pool = table != nullptr ? table->handselPool() : nullptr;
  if (pool == nullptr) {
    return EXECUTE_DONE;
  }
  // Only the upper end is limited. The 16 bytes below hold any 32-bit number, which takes at most
  // 11 characters and the closing zero.
  int amount = std::min(message->m_nAmount, ScenePlay::kMaxPoolAmount);
  table->readHandselPoolLayout();
  char text[16];
  std::snprintf(text, sizeof text, "%d", amount);
  pool->setPoolMonyNum(text);
  // The value the pool announces each million of growth by.
  pool->setCurrentValue(amount);
  pool->setHandselPoolState(true);
  pool->ActionForRadioForHandselPool(amount);
  return EXECUTE_DONE;
}

int SCGameOverHandle::Execute(SCGameOver* message, Player*) {
  platform::Log::write("SCGameOverHandle----");
  ScenePlay* table = flow::scene();
  if (table == nullptr) {
    return EXECUTE_DONE;
  }
  // The seats finish first, then the auto-play window and the turn timer are hidden, and only
  // after that is the result handed to the table. Empty seats are passed over.
  for (int seat = 0; seat < table->getMaxTableSeat(); ++seat) {
    if (GamePlayer* player = flow::seatPlayer(seat)) {
      player->gameOver();
    }
  }
  if (WAutoOutCard* autoPlay = CommonLayout::singleton()->m_pAutoOutCard.get()) {
    autoPlay->hide();
  }
  if (table->turnTimer() != nullptr) {
    table->turnTimer()->hide();
  }
  // The message has a separate result for each kind of game, and the game type decides which one
  // is read: four-seat tables use m_result, all others m_ermjResult.
  if (table->gameType() != table::kGameFourSeat) {
    table->gameOverERMJ(message->m_ermjResult);
  } else {
    table->gameOver(message->m_result);
  }
  return EXECUTE_DONE;
}

}  // namespace Packets
