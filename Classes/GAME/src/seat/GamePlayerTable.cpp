/*
 * Puts the table's surroundings in step with a seat: turn timer, dice, face, voices, win effects
 * and the full rebuild from a snapshot. Most methods turn the seat into a screen direction with
 * getDir and pass it to the table hooks, and several first give up when the seat index is
 * negative. On a reconnection one seat's call rebuilds each seat named in the message, and then
 * the table's banker, turn and last discard. That order matters, because the marks shared through
 * table::marks() point at players and sprites the seat rebuild has prepared.
 */
#include <algorithm>
#include <cstdio>
#include <string>

#include "AppFrame/config/UIConfig.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/PlayerManager.h"
#include "GAME/messages/SnapshotMessages.h"
#include "GAME/messages/TableContext.h"
#include "GAME/rules/CardSort.h"
#include "GAME/rules/Tiles.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/seat/SeatTableHooks.h"
#include "GAME/seat/TableMarks.h"
#include "GAME/seat/WMJPlayerFace.h"
#include "GAME/table/MJCardSprite.h"
#include "GAME/widgets/TableEffectHooks.h"
#include "GAME/widgets/VDiceSprite.h"
#include "GAME/widgets/VTimer.h"
#include "GAME/widgets/WCPGBar.h"
#include "Platform/audio/AudioEngine.h"
#include "Platform/core/Log.h"
#include "Platform/core/Random.h"
#include "Platform/scene/Node.h"
#include "VKControls/base/VBaseSprite.h"

// The seat's part of the table's timer, dice, faces, voices and the
// reconnection snapshot.

namespace {

constexpr int kDiceDepth = 2000;
constexpr int kHoldDice = 2000;
constexpr const char* kDiceLayoutSection = "game";
constexpr int kStartHandShownMs = 3000;
constexpr int kWinVoices = 3;
constexpr int kVibrateMs = 300;
// The table's full-screen animations of a win.
constexpr int kAnimationWin = 4;
constexpr int kAnimationDiscardWin = 5;

// The cast yields null both for an unknown id and for a player of another class, so callers test
// the result before using it.
GamePlayer* gamePlayer(int chrId) { return dynamic_cast<GamePlayer*>(PlayerManager::Singleton()->getPlayer(chrId)); }

// The third suit is dots in the four-seat game and honours in the other.
const char* suitFolder(unsigned char tile, bool twoPlayer) {
  // A tile outside the three suits gives null, which playDiscardVoice takes as a reason to stay
  // silent.
  switch (getMJColor(tile)) {
    case kColorCharacters:
      return "wan/";
    case kColorBamboos:
      return "tiao/";
    case kColorDotsOrHonours:
      return twoPlayer ? "feng/" : "tong/";
    default:
      return nullptr;
  }
}

}  // namespace

void GamePlayer::showTimer(int seconds) {
  VTimer* timer = table::turnTimer();
  if (timer == nullptr || table::tableState() == table::kTableIdle || m_nSeatIndex < 0) {
    return;
  }
  // The timer hides itself in the four-seat game only; in the two-player game it stays up.
  timer->setAutoHide(table::gameType() != table::kGameTwoPlayer);
  timer->setDir(getDir());
  timer->show(seconds);
}

// The turn timer belongs to the table; a seat leaves it running.
void GamePlayer::hideTimer() {}

void GamePlayer::turnOff() {
  Player::turnOff();
  if (isMyself()) {
    lowerAllTiles();
    removeDragCopy();
  }
  table::hideLastTileBox();
}

void GamePlayer::tableChanged() {
  // A seat that has just emptied has no player to find its face by.
  table::hideSeatFaces();
  if (m_nSeatIndex < 0) {
    return;
  }
  if (WMJPlayerFace* face = table::seatFace(getDir())) {
    face->setPlayer(this);
  }
}

void GamePlayer::doReady() {
  Player::doReady();
  if (isMyself()) {
    table::setReadyButtonVisible(false);
  }
}

void GamePlayer::showCallPoint(unsigned char dice) {
  if (m_nSeatIndex < 0) {
    return;
  }
  table::hideDiceBoard();
  table::hidePiaoChooser();
  // The thrower stands in as last discarder, replacing whatever the mark held before.
  table::marks().lastDiscarder = this;
  hideTimer();
  // Both dice travel in one byte: 0x53 shows a 5 and a 3.
  VDiceSprite* sprite = VDiceSprite::create(getDir(), dice >> 4, dice & 0x0F);
  if (sprite != nullptr) {
    // The dice's pictures and roads sit in the four-seat table's "dice".
    platform::Dictionary* layout = UIConfig::sharedDict();
    sprite->readFromPlist(layout != nullptr ? layout->dictionary(kDiceLayoutSection) : nullptr, "dice");
    if (platform::Node* window = table::backWindow()) {
      window->addChild(sprite, kDiceDepth, 0);
    }
  }
  // The hold is requested even when no dice sprite could be made, so the pacing does not depend on
  // the picture.
  NetManager::Singleton()->BlockProcess(kHoldDice);
  table::playTableEffect("bones");
}

// Runs for the sprite created at the end of showStartHandTiles. Calls before 3000 ms change
// nothing; the first at or after it ends that sprite and redraws the hand from the concealed
// tiles.
void GamePlayer::onStartHuFrame(VControl* sprite, int elapsedMs) {
  if (elapsedMs < kStartHandShownMs) {
    return;
  }
  if (auto* timed = dynamic_cast<VBaseSprite*>(sprite)) {
    timed->dead();
  }
  makeCardSprites();
}

// Redraws the hand with the start-hand tiles face up at its right end. With 13 tiles and a count
// of 4, the other nine take slots 0 to 8 and the shown four take slots 9 to 12. The count is
// capped at the hand size, so no slot goes negative.
void GamePlayer::showStartHandTiles(unsigned char count, const unsigned char* tiles) {
  int shown = std::min<int>(count, m_nCardCount);
  endSprites(m_vecCards);
  // The shown tiles are taken out of a copy, since they stay in the hand and m_btCards must keep
  // them for the later redraw.
  unsigned char rest[kHandBytes] = {};
  int restCount = 0;
  if (m_bCardsKnown) {
    std::copy(m_btCards, m_btCards + m_nCardCount, rest);
    restCount = m_nCardCount;
    for (int i = 0; i < shown; ++i) {
      // One copy goes per shown tile, so a hand with three equal tiles that shows two keeps one in
      // the rest. A shown tile that is not found removes nothing; the drawing loop is bounded by
      // the hand count, so the number of slots stays right.
      unsigned char* found = std::find(rest, rest + restCount, tiles[i]);
      if (found != rest + restCount) {
        std::copy(found + 1, rest + restCount, found);
        --restCount;
      }
    }
  }
  for (int i = 0; i < m_nCardCount - shown; ++i) {
    unsigned char face = m_bCardsKnown && i < restCount ? rest[i] : kFaceDownTile;
    int kind = m_bCardsKnown ? CARDSPRITETYPE_HAND : CARDSPRITETYPE_HANDBACK;
    if (platform::Ref<CardSprite> sprite = placeTile(face, i, kind)) {
      m_vecCards.push_back(sprite);
    }
  }
  for (int i = 0; i < shown; ++i) {
    if (platform::Ref<CardSprite> sprite = placeTile(tiles[i], m_nCardCount - shown + i, CARDSPRITETYPE_DOWN)) {
      m_vecCards.push_back(sprite);
    }
  }
  sortConcealed();
  VBaseSprite::create(nullptr, this, &GamePlayer::onStartHuFrame);
}

// A bamboo 3 plays "tiao/3_pt" in the two-player game, and "tiao/3" or "tiao/33" at random
// otherwise.
void GamePlayer::playDiscardVoice(unsigned char tile) {
  bool twoPlayer = table::gameType() == table::kGameTwoPlayer;
  const char* folder = suitFolder(tile, twoPlayer);
  if (folder == nullptr) {
    return;
  }
  int point = getMJPoint(tile);
  char name[32];
  if (twoPlayer) {
    std::snprintf(name, sizeof name, "%s%d_pt", folder, point);
  } else if ((platform::Random::next() & 1) != 0) {
    std::snprintf(name, sizeof name, "%s%d%d", folder, point, point);
  } else {
    std::snprintf(name, sizeof name, "%s%d", folder, point);
  }
  playSound(name, nullptr);
}

void GamePlayer::playWinVoice(bool fromDiscard) {
  bool twoPlayer = table::gameType() == table::kGameTwoPlayer;
  // The four-seat game picks one of three recordings, such as "hu1" to "hu3"; the two-player game
  // has just number 1 with the "_pt" ending.
  int which = twoPlayer ? 1 : 1 + static_cast<int>(platform::Random::below(kWinVoices));
  char name[32];
  std::snprintf(name, sizeof name, "%s%d%s", fromDiscard ? "hu" : "zimo", which, twoPlayer ? "_pt" : "");
  playSound(name, nullptr);
}

void GamePlayer::showWinAnimations(GamePlayer* discarder, unsigned char winKind) {
  table::startAnimotion(kAnimationWin, table::seatFacePoint(getDir(), "aniPos"), 0);
  bool twoPlayer = table::gameType() == table::kGameTwoPlayer;
  // The two-player game tells a discard win by its kind, 1 or 3; the four-seat game tells it by a
  // discarder being given.
  bool discardWin = twoPlayer ? (winKind == 1 || winKind == 3) : discarder != nullptr;
  // A discarder who left the table, or none named, has no face to mark.
  if (!discardWin || discarder == nullptr || discarder->m_nSeatIndex < 0) {
    return;
  }
  table::startAnimotion(kAnimationDiscardWin, table::seatFacePoint(discarder->getDir(), "aniPos"), 0);
  table::addSeatFaceIcon(discarder->getDir(), "pao.png");
  if (discarder->isMyself() && UIConfig::vibrat) {
    platform::AudioEngine::shared().vibrate(kVibrateMs);
  }
}

void GamePlayer::reconnect(Packets::SCReconnect* message) {
  if (message == nullptr) {
    return;
  }
  table::setReadyButtonVisible(false);
  TableMarks& marks = table::marks();
  // Cleared before the seats are rebuilt, because the mark is a plain pointer to a sprite the
  // seats own, and reconnectSeat sets it again only if the last discarder has a discard sprite.
  marks.lastDiscard = nullptr;
  if (message->m_bFourSeat) {
    for (const ReconnectSeat& record : message->m_aSeats) {
      reconnectSeat(record, record.chrId == message->m_nLastOutChrId);
    }
    restoreTableHead(*message);
  } else {
    platform::Log::write("seat: a two-player snapshot is rebuilt by the table, not by the seats");
  }
  Player::reconnect(message);
}

// Works on the player named in the record, not on the seat it is called on. gameStart comes first
// so that the snapshot's values are written after it, and the sprites come last because they are
// built from the restored melds and tiles.
void GamePlayer::reconnectSeat(const ReconnectSeat& record, bool lastDiscarder) {
  GamePlayer* player = gamePlayer(record.chrId);
  if (player == nullptr) {
    return;
  }
  player->gameStart();
  player->m_btPiao = record.piao;
  player->m_bCardsKnown = record.faceUp != 0;
  player->m_btStartHu = record.startHuFlags;
  player->showStartHu(record.startHuFlags);
  player->restoreTiles(record.tiles);
  if (lastDiscarder && !player->m_vecCards2.empty()) {
    // Discards are restored in snapshot order, so the back of the row is the latest one.
    table::marks().lastDiscard = player->m_vecCards2.back().get();
  }
  player->makeCPGSprites();
  player->sortConcealed();
  player->makeCardSprites();
}

// Copies the snapshot with each count bounded. Melds and hand are counted from zero, while
// discards continue from the m_nOutCount already there.
void GamePlayer::restoreTiles(const SeatTiles& tiles) {
  int melds = std::clamp<int>(tiles.meldCount, 0, seat::kMaxMelds);
  m_nEatCount = 0;
  for (int index = 0; index < melds; ++index) {
    const EATCARD& meld = tiles.melds[index];
    // The meld's tiles are counted and drawn from its first byte.
    if (!seat::isTile(meld.m_btFirst)) {
      platform::Log::write("seat: snapshot meld of tile %d is left out", meld.m_btFirst);
      continue;
    }
    // Accepted melds are packed together: if the second of three is left out, the third lands at
    // index 1.
    m_EatCards[m_nEatCount++] = meld;
  }
  int hand = std::min<int>(tiles.handCount, SeatTiles::kHand);
  m_nCardCount = 0;
  for (int i = 0; i < hand; ++i) {
    unsigned char tile = tiles.hand[i];
    // A hidden hand carries face-down bytes; anything else must be a tile.
    if (tile != kFaceDownTile && tile != kNoTile && !seat::isTile(tile)) {
      platform::Log::write("seat: snapshot hand byte %d is no tile, skipped", tile);
      continue;
    }
    // Face-down bytes are stored too, so a hidden hand still has its right count.
    m_btCards[m_nCardCount] = tile;
    ++m_nCardCount;
  }
  int discards = std::min<int>(tiles.discardCount, SeatTiles::kMostDiscards);
  for (int i = 0; i < discards; ++i) {
    unsigned char tile = tiles.discards[i];
    if (!seat::isTile(tile)) {
      platform::Log::write("seat: snapshot discard byte %d is no tile, skipped", tile);
      continue;
    }
    m_btOutCards[m_nOutCount] = tile;
    ++m_nOutCount;
    // The slot follows the accepted count, so a skipped byte leaves no gap in the row. A discard
    // whose sprite fails stays counted.
    if (platform::Ref<CardSprite> sprite = placeTile(tile, m_nOutCount - 1, CARDSPRITETYPE_OUT)) {
      m_vecCards2.push_back(sprite);
    }
  }
}

void GamePlayer::restoreTableHead(const Packets::SCReconnect& message) {
  TableMarks& marks = table::marks();
  if (GamePlayer* banker = gamePlayer(message.m_nBankerChrId); banker != nullptr && banker->m_nSeatIndex >= 0) {
    table::setBanker(banker->getDir());
    table::addSeatFaceIcon(banker->getDir(), "zhuang.png");
  }
  GamePlayer* current = gamePlayer(message.m_nCurChrId);
  marks.currentPlayer = current;
  marks.lastDiscarder = gamePlayer(message.m_nLastOutChrId);
  // While the dice are being thrown, the thrower gets the board if it is me, otherwise the timer
  // on that seat. The stakes, last tile and remaining count below are restored only during play.
  if (message.m_btTableState == table::kTableDice) {
    if (current != nullptr && current->isMyself()) {
      table::showCallBoard();
    } else if (current != nullptr) {
      current->showTimer(kDiceTurnSeconds);
    }
    return;
  }
  if (message.m_btTableState != table::kTablePlaying) {
    return;
  }
  if (current != nullptr) {
    current->showTimer(kFourSeatTurnSeconds);
  }
  for (const ReconnectSeat& record : message.m_aSeats) {
    GamePlayer* player = gamePlayer(record.chrId);
    // The stake appears only when its product with the room rate is positive, so a stake of 2 at
    // rate 0 shows nothing.
    if (player != nullptr && record.piao != 0 && record.piao * table::roomRate() > 0) {
      player->showPiao(record.piao);
    }
  }
  marks.lastTile = message.m_btLastOutCard;
  table::showRemainCards(message.m_btRemainCards);
  Player* myself = PlayerManager::Singleton()->Myself();
  // A user without a seat gets the panel disabled.
  table::setControlPanelEnabled(myself != nullptr && myself->m_nSeatIndex >= 0);
}
