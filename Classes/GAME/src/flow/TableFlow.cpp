/*
 * Gives the message handlers their access to the table and writes server tile data into a seat.
 * The small functions look up the scene and players or pass holds to the network queue. A snapshot
 * goes through applySnapshot, which sets the discards, lets applyShownHand set the hand and melds,
 * then rebuilds the discard sprites; a shown hand enters at applyShownHand alone. In both, bytes
 * and counts are set before the sprites built from them.
 */
#include "GAME/flow/TableFlow.h"

#include <algorithm>

#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/PlayerManager.h"
#include "GAME/rules/CardSort.h"
#include "GAME/rules/Tiles.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/seat/SeatTableHooks.h"
#include "GAME/seat/SeatTiles.h"
#include "GAME/table/MJCardSprite.h"
#include "GAME/table/ScenePlay.h"
#include "Platform/core/Log.h"
#include "Platform/scene/Node.h"

namespace flow {

ScenePlay* scene() { return ScenePlay::singleton(); }

// The cast gives null for a player of another class, as it does for a null lookup, so callers must
// check.
GamePlayer* playerById(int userId) { return dynamic_cast<GamePlayer*>(PlayerManager::Singleton()->getPlayer(userId)); }

GamePlayer* myself() { return dynamic_cast<GamePlayer*>(PlayerManager::Singleton()->Myself()); }

GamePlayer* seatPlayer(int relativeSeat) {
  return dynamic_cast<GamePlayer*>(PlayerManager::Singleton()->seat(relativeSeat));
}

// Without the null test, a null player would match while myself() is null as well.
bool isMe(const GamePlayer* player) { return player != nullptr && player == myself(); }

void hold(int ms) { NetManager::Singleton()->BlockProcess(ms); }

void endHold(std::uint16_t id) { NetManager::Singleton()->UnblockProcess(id); }

int relativeSeatOfMaskBit(int bit, int mySeatNumber, int seats) {
  if (mySeatNumber == 0) {
    return bit;
  }
  // With 4 seats and my seat number 3, bit 2 gives 0 (me), bit 3 gives 1, and bit 0 gives -2,
  // wrapped to 2.
  int relative = bit + 1 - mySeatNumber;
  return relative < 0 ? relative + seats : relative;
}

namespace {

// Copies tile bytes that name a tile (or the face-down byte) into out.
int copyTiles(const std::uint8_t* from, int count, unsigned char* out, int capacity, const char* what) {
  // Counts only accepted tiles, so a dropped byte leaves no gap and uses no capacity: 5 bytes with
  // one bad give 4. A zero or negative count gives 0.
  int kept = 0;
  for (int index = 0; index < count && kept < capacity; ++index) {
    unsigned char tile = from[index];
    if (!seat::isTile(tile) && tile != kFaceDownTile) {
      platform::Log::write("snapshot: %s byte %d is no tile; left out", what, tile);
      continue;
    }
    out[kept++] = tile;
  }
  if (count > capacity) {
    platform::Log::write("snapshot: %d %s tiles, %d kept", count, what, capacity);
  }
  return kept;
}

void rebuildDiscardSprites(GamePlayer* player) {
  for (auto& sprite : player->m_vecCards2) {
    if (sprite) {
      // A sprite without a parent is drawn by the sprite engine: it ends here.
      sprite->removeFromParent();
      sprite->dead();
    }
  }
  // Cleared before the early return, so without a window or direction the seat has no discard
  // sprites although its discard bytes remain.
  player->m_vecCards2.clear();
  platform::Node* back = table::backWindow();
  int direction = player->getDir();
  if (back == nullptr || direction < 0) {
    return;
  }
  for (int slot = 0; slot < player->m_nOutCount; ++slot) {
    unsigned char tile = player->m_btOutCards[slot];
    platform::Ref<CardSprite> sprite(MJCardSprite::create(tile, static_cast<unsigned char>(direction),
                                                          static_cast<unsigned char>(slot), CARDSPRITETYPE_OUT));
    if (!sprite) {
      continue;
    }
    sprite->setOwner(player);
    back->addChild(sprite.get());
    player->m_vecCards2.push_back(sprite);
  }
}

}  // namespace

void applyShownHand(GamePlayer* player, const SnapshotTiles& tiles) {
  if (player == nullptr) {
    return;
  }
  int melds = std::clamp(tiles.meldCount, 0, seat::kMaxMelds);
  player->m_nEatCount = 0;
  for (int index = 0; index < melds && tiles.melds != nullptr; ++index) {
    const EATCARD& meld = tiles.melds[index];
    if (!seat::isTile(meld.m_btFirst)) {
      platform::Log::write("snapshot: a meld of tile %d is left out", meld.m_btFirst);
      continue;
    }
    // The count doubles as the write index, so a rejected meld leaves no hole.
    player->m_EatCards[player->m_nEatCount++] = meld;
  }
  player->m_nCardCount = tiles.hand != nullptr
                             ? copyTiles(tiles.hand, tiles.handCount, player->m_btCards, seat::kMaxConcealed, "hand")
                             : 0;
  sortCardB(player->m_btCards, player->m_nCardCount);
  player->makeCPGSprites();
  player->makeCardSprites();
}

void applySnapshot(GamePlayer* player, const SnapshotTiles& tiles) {
  if (player == nullptr) {
    return;
  }
  player->m_nOutCount = tiles.discards != nullptr ? copyTiles(tiles.discards, tiles.discardCount, player->m_btOutCards,
                                                              GamePlayer::kDiscardBytes, "discard")
                                                  : 0;
  applyShownHand(player, tiles);
  // Must follow the discard copy, since it draws from m_btOutCards and m_nOutCount.
  rebuildDiscardSprites(player);
}

}  // namespace flow
