/*
 * Keeps one seat's hand, melds and discards in step with its sprites on the table while game
 * events arrive. An event changes the tile bytes and counts, moves or rebuilds the matching
 * sprites, and often makes the message queue wait for the animation. A hand whose tiles are
 * unknown is tracked by its count alone and drawn face down. The last two discards, the last
 * discarder and the current player are shared by the seats through table::marks(), so a claim at
 * one seat can take a tile out of another seat's discards.
 */
#include "GAME/seat/GamePlayer.h"

#include <algorithm>
#include <cstring>

#include "AppFrame/config/UIConfig.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/PlayerManager.h"
#include "GAME/messages/TableContext.h"
#include "GAME/rules/CardChecker.h"
#include "GAME/rules/CardSort.h"
#include "GAME/rules/Tiles.h"
#include "GAME/seat/SeatTableHooks.h"
#include "GAME/seat/TableMarks.h"
#include "GAME/seat/WMJPlayerFace.h"
#include "GAME/table/MJCardLayout.h"
#include "GAME/table/MJCardSprite.h"
#include "GAME/widgets/TableEffectHooks.h"
#include "GAME/widgets/WCPGBar.h"
#include "Platform/actions/PositionActions.h"
#include "Platform/core/Log.h"
#include "Platform/scene/Node.h"
#include "Platform/storage/UserDefault.h"

namespace {

// What each start-hand kind of the server adds to the flags.
const char* startHandVoice(unsigned char flag) {
  switch (flag) {
    case GamePlayer::kStartFourOfAKind:
      return "hu/sixi";
    case GamePlayer::kStartSuitMissing:
      return "hu/queyise";
    case GamePlayer::kStartTwoTriplets:
      return "hu/liuliushun";
    default:
      return "hu/banbanhu";
  }
}

// The server numbers the kinds 1 to 4, which are not the flag values themselves. An unknown kind
// gives 0, which adds nothing to m_btStartHu and shows no icon.
unsigned char startHandFlag(unsigned char kind) {
  switch (kind) {
    case 1:
      return GamePlayer::kStartFourOfAKind;
    case 2:
      return GamePlayer::kStartNoTwoFiveEight;
    case 3:
      return GamePlayer::kStartSuitMissing;
    case 4:
      return GamePlayer::kStartTwoTriplets;
    default:
      return 0;
  }
}

// Concealed tiles a claim takes from a hand whose tiles I cannot see.
int hiddenTilesTaken(unsigned char kind, bool addedKong) {
  switch (kind) {
    case seat::kClaimChow:
    case seat::kClaimPung:
      // The third tile of the meld is the claimed discard, which never was in this hand.
      return 2;
    case seat::kClaimKong:
      // An extended pung already has three tiles on the table, so one leaves the hand; a claimed
      // kong takes three, the fourth being the discard.
      return addedKong ? 1 : 3;
    case seat::kClaimConcealedKong:
      return 4;
    default:
      return 0;
  }
}

bool hasPungOf(const EATCARD* melds, int meldCount, unsigned char tile) {
  for (int i = 0; i < meldCount; ++i) {
    if (melds[i].m_btKind == kEatPung && melds[i].m_btFirst == tile) {
      return true;
    }
  }
  return false;
}

constexpr float kNearMeldScale = 0.9F;
// After a kong's replacement a fifteen-tile hand leaves a gap before the
// fourteenth tile.
constexpr int kGapBeforeTile = 13;
constexpr int kHandWithGap = 15;

// A drawn tile drops into its place from one tile's height.
constexpr float kDrawDropSeconds = 0.1F;

// How long the message queue waits for each animation, in ms.
constexpr int kHoldDraw = 300;
constexpr int kHoldReplacementDraw = 500;
constexpr int kHoldDiscard = 700;
constexpr int kHoldStartHand = 3100;
constexpr int kHoldWin = 1000;
// The claim message's id, whose block a meld ends.
constexpr std::uint16_t kEatMessageId = 157;

void holdQueue(int ms) { NetManager::Singleton()->BlockProcess(ms); }

// Discards fly through the show slot, past the hand's slots.
constexpr int kShowSlot = 14;

// Only the last two discards carry the yellow tint; older ones lose it.
void untint(CardSprite* sprite) {
  if (sprite != nullptr) {
    sprite->setColor(platform::colors::kWhite);
  }
}

}  // namespace

void GamePlayer::endSprites(std::vector<platform::Ref<CardSprite>>& sprites) {
  for (platform::Ref<CardSprite>& sprite : sprites) {
    if (sprite) {
      sprite->removeFromParent();
      sprite->dead();
    }
  }
  sprites.clear();
}

// With clearChoice false the bar is hidden but keeps its choice marks. Without a bar there is
// nothing to do.
void GamePlayer::hideClaimBar(bool clearChoice) {
  WCPGBar* bar = table::claimBar();
  if (bar == nullptr) {
    return;
  }
  bar->setVisible(false);
  if (clearChoice && bar->hasChoiceMarks()) {
    bar->clearChoice();
  }
}

GamePlayer* GamePlayer::create(CLIENTUSER* user) {
  auto* player = new GamePlayer();
  // A failed init() is deleted directly, because the player has not been handed to autorelease()
  // yet.
  if (!player->init()) {
    delete player;
    return nullptr;
  }
  if (user != nullptr) {
    player->setUserData(*user);
  }
  player->autorelease();
  // The extra reference keeps the player alive after the autorelease has taken effect, so whoever
  // drops the player has to release it.
  player->retain();
  return player;
}

GamePlayer::GamePlayer() { m_vecCPGCards.reserve(kMeldSpritesReserved); }

int GamePlayer::getDir() const { return seat::seatDirection(m_nSeatIndex, table::gameType()); }

void GamePlayer::gameStart() {
  if (isMyself()) {
    table::setReadyButtonVisible(false);
  }
  m_nCardCount = 0;
  std::memset(m_btCards, 0, sizeof(m_btCards));
  m_btPiao = kNoPiao;
  // From here the hand counts as hidden: discards and claims change only m_nCardCount until
  // m_bCardsKnown is set.
  m_bCardsKnown = false;
  m_nEatCount = 0;
  m_bInGame = true;
  m_nOutCount = 0;
  m_btStartHu = 0;
  // The old hand's tiles leave the table with their lists; a list emptied
  // alone would leave them drawn with no owner.
  endSprites(m_vecCards);
  endSprites(m_vecCPGCards);
  endSprites(m_vecCards2);
  m_nBirdCount = 0;
  m_bHu = false;
  m_bTing = false;
  m_bDeclaredTing = false;
  m_btDoubling = 0;
  hideTimer();
  // The direction is worked out from the seat index, so a player without a seat has no face to
  // clear.
  if (m_nSeatIndex != kNoSeat) {
    if (WMJPlayerFace* face = table::seatFace(getDir())) {
      face->clearIcon();
    }
  }
  if (m_nSeatIndex != kNoSeat && table::gameType() == table::kGameTwoPlayer) {
    setTotalFan(0);
    setTingFlag(false, false);
  }
  m_bDragged = false;
}

// This override leaves the tile lists alone, so the final hands can stay in view; gameStart() or
// leaveTable() ends the sprites.
void GamePlayer::gameOver() {
  Player::gameOver();
  m_bInGame = false;
  if (m_nSeatIndex != kNoSeat && table::gameType() == table::kGameTwoPlayer) {
    setTotalFan(0);
    setTingFlag(false, false);
  }
}

void GamePlayer::leaveTable() {
  endSprites(m_vecCards);
  endSprites(m_vecCPGCards);
  endSprites(m_vecCards2);
  forgetTableMarks();
  Player::leaveTable();
}

// A player who leaves is no longer the one whose turn it is, nor the last
// discarder, nor the one the info pop-up shows.
void GamePlayer::forgetTableMarks() {
  TableMarks& marks = table::marks();
  for (platform::Weak<GamePlayer>* mark : {&marks.currentPlayer, &marks.lastDiscarder, &marks.popupPlayer}) {
    if (mark->get() == this) {
      *mark = nullptr;
    }
  }
}

// Adds one drawn tile to the hand and the table. A nonzero replacement marks a draw that stands
// apart from the hand and holds the queue longer. False means that the byte or the count was
// refused and nothing has changed.
bool GamePlayer::getCard(unsigned char tile, char replacement) {
  if (tile != kFaceDownTile && !seat::isTile(tile)) {
    platform::Log::write("seat: drawn tile byte %d is no tile, skipped", tile);
    return false;
  }
  // The count is the index written below, so it has to lie inside m_btCards.
  if (m_nCardCount < 0 || m_nCardCount >= seat::kMaxConcealed) {
    platform::Log::write("seat: a draw onto %d concealed tiles, skipped", m_nCardCount);
    return false;
  }
  hideClaimBar(true);
  // Tested before the new tile joins, because canTing() judges a hand that is one tile short of a
  // win.
  if (isMyself() && m_bCardsKnown && tilesInPlay() == seat::kFullHand) {
    setTingFlag(waitsForATile(), false);
  }
  // Picked after the test above, so a hand that has just become ready already gets the ready
  // sound.
  table::playTableEffect(m_bTing ? "tingget" : "get");
  // The count is read before the new tile raises it, so it names the slot just behind the hand; a
  // replacement tile stands one slot further on.
  int slot = (replacement != 0 ? 1 : 0) + tilesInPlay();
  platform::Ref<CardSprite> sprite = placeTile(tile, slot, CARDSPRITETYPE_HAND);
  if (sprite) {
    m_vecCards.push_back(sprite);
  }
  // Appended without sorting, so the drawn tile stays last until sortConcealed() runs.
  m_btCards[m_nCardCount] = tile;
  ++m_nCardCount;
  if (sprite && isMyself()) {
    showDrawnTile(sprite.get());
  }
  holdQueue(replacement != 0 ? kHoldReplacementDraw : kHoldDraw);
  table::showRemainCards(table::remainCards() - 1);
  return true;
}

void GamePlayer::showDrawnTile(CardSprite* sprite) {
  prepareHandTile(sprite);
  if (VControl::AllowNavigate && m_vecCards.size() > 1) {
    raiseOnly(sprite);
    return;
  }
  auto* tile = static_cast<MJCardSprite*>(sprite);
  // The final place is read before the tile is lifted by its own height, so the drop ends exactly
  // in its slot.
  platform::Point place = tile->getPosition();
  float height = tile->getContentSize().height;
  tile->setPosition(platform::Point{place.x, place.y + height});
  tile->runAction(platform::MoveTo::create(kDrawDropSeconds, place));
}

// Works on a checker filled from the hand and thrown away afterwards, so the search cannot disturb
// the seat's own tiles and counts.
bool GamePlayer::waitsForATile() const {
  CardChecker checker;
  checker.setCards(m_btCards, m_nCardCount);
  checker.setEatCards(m_EatCards, m_nEatCount);
  return checker.canTing() != 0;
}

// Plays one discard: only cards[0] is read, whatever the count. The old discards lose their tint
// first, then the tile leaves the hand, gets its sprite and becomes the new last discard.
void GamePlayer::outCards(unsigned char* cards, int count, CARDTYPE kind, unsigned char from) {
  (void)count;
  (void)kind;
  (void)from;
  if (cards == nullptr) {
    return;
  }
  TableMarks& marks = table::marks();
  untint(marks.lastDiscard.get());
  untint(marks.previousDiscard.get());
  hideClaimBar(false);
  hideTimer();
  table::playTableEffect("send");
  if (seat::isTile(cards[0])) {
    playDiscardVoice(cards[0]);
  }
  // Measured before takeDiscard() shrinks the hand; true when the player holds one tile more than
  // the resting size.
  bool fullHand = tilesInPlay() == seat::kFullHand + 1;
  bool known = m_bCardsKnown;
  // A refused tile leaves hand and marks as they were, although the claim bar and the timer are
  // already hidden.
  if (!takeDiscard(cards[0])) {
    return;
  }
  showDiscard(cards[0], known, fullHand);
  marks.lastTile = cards[0];
  marks.lastDiscarder = this;
  // Back at the resting size, the hand is sorted and drawn anew, which moves a drawn tile from the
  // end to its place and closes the hole the discard left.
  if (known && tilesInPlay() == seat::kFullHand) {
    sortConcealed();
    makeCardSprites();
  }
  table::showOutcardHint(false);
  holdQueue(kHoldDiscard);
}

void GamePlayer::showDiscard(unsigned char tile, bool known, bool fullHand) {
  platform::Ref<CardSprite> sprite = takeDiscardSprite(tile, known);
  if (!sprite) {
    return;
  }
  auto* mj = static_cast<MJCardSprite*>(sprite.get());
  // takeDiscard() has already counted this tile, so its place is the count less one: the first
  // discard gets 0.
  mj->hitCard(static_cast<unsigned char>(m_nOutCount - 1));
  m_vecCards2.push_back(sprite);
  TableMarks& marks = table::marks();
  // The old last discard moves down one place before it is overwritten. With a hand of another
  // size the previous mark stays as it was.
  if (fullHand) {
    marks.previousDiscard = marks.lastDiscard.get();
  }
  marks.lastDiscard = sprite.get();
}

// Finds the sprite that becomes the discard. The result can be empty when no tile could be placed,
// and the caller then shows nothing.
platform::Ref<CardSprite> GamePlayer::takeDiscardSprite(unsigned char tile, bool known) {
  if (!known) {
    // takeDiscard() has already lowered m_nCardCount, so the count is the index of the surplus
    // sprite: with 14 sprites and 13 tiles left, it is m_vecCards[13]. That sprite is reused and
    // given the discarded tile's value.
    if (!m_vecCards.empty() && static_cast<int>(m_vecCards.size()) > m_nCardCount) {
      platform::Ref<CardSprite> last = m_vecCards[m_nCardCount];
      m_vecCards.erase(m_vecCards.begin() + m_nCardCount);
      last->setCard(tile);
      return last;
    }
    return placeTile(tile, kShowSlot, CARDSPRITETYPE_HAND);
  }
  auto shows = [tile](const platform::Ref<CardSprite>& s) { return s && s->getCard() == tile; };
  auto raised = [&shows](const platform::Ref<CardSprite>& s) { return shows(s) && s->isChecked(); };
  // Of several equal tiles the raised one is preferred, so the tile that leaves is the one the
  // player picked.
  auto it = std::find_if(m_vecCards.begin(), m_vecCards.end(), raised);
  if (it == m_vecCards.end()) {
    it = std::find_if(m_vecCards.begin(), m_vecCards.end(), shows);
  }
  if (it == m_vecCards.end()) {
    return placeTile(tile, kShowSlot, CARDSPRITETYPE_HAND);
  }
  platform::Ref<CardSprite> sprite = *it;
  m_vecCards.erase(it);
  auto* mj = static_cast<MJCardSprite*>(sprite.get());
  // The place is read before the hand sprite goes. The new sprite belongs to the show slot but
  // starts from here, so the discard seems to fly out of the hand.
  platform::Point at = mj->getPosition();
  platform::Ref<CardSprite> discard = placeTile(tile, kShowSlot, CARDSPRITETYPE_HAND);
  mj->removeFromParent();
  mj->dead();
  if (discard) {
    discard->setPosition(at);
  }
  return discard;
}

void GamePlayer::turnOutCard(unsigned char card) {
  (void)card;
  // Both discards settle into their final places. The last one stays marked because a claim or a
  // win may still take it; the one before it loses its tint and its mark.
  TableMarks& marks = table::marks();
  if (auto* last = static_cast<MJCardSprite*>(marks.lastDiscard.get())) {
    last->hitToOut();
  }
  if (auto* previous = static_cast<MJCardSprite*>(marks.previousDiscard.get())) {
    previous->hitToOut();
    untint(previous);
    marks.previousDiscard = nullptr;
  }
  showTimer(turnSeconds());
  bool dicing = table::tableState() == table::kTableDice;
  // hintOutCard is the number of hints left. It is stored at once, so a hint already shown is not
  // given again after a restart.
  if (!dicing && isMyself() && UIConfig::hintOutCard > 0) {
    table::showOutcardHint(true);
    --UIConfig::hintOutCard;
    platform::UserDefault::shared().setIntegerForKey("hintOutCard", UIConfig::hintOutCard);
    platform::UserDefault::shared().flush();
  }
  if (VControl::AllowNavigate && isMyself() && marks.currentPlayer.get() == this && !m_vecCards.empty()) {
    // The highlight is cleared on the whole hand first, so only the last tile stands out
    // afterwards.
    for (platform::Ref<CardSprite>& tile : m_vecCards) {
      if (tile) {
        tile->setHighLight(false);
      }
    }
    raiseOnly(m_vecCards.back().get());
  }
}

int GamePlayer::turnSeconds() {
  // The dice phase has its own time and is tested first, whatever the game type.
  if (table::tableState() == table::kTableDice) {
    return kDiceTurnSeconds;
  }
  return table::gameType() == table::kGameTwoPlayer ? kTwoPlayerTurnSeconds : kFourSeatTurnSeconds;
}

void GamePlayer::takeClaimedDiscard(unsigned char kind, const unsigned char* tiles) {
  TableMarks& marks = table::marks();
  CardSprite* last = marks.lastDiscard.get();
  untint(last);
  // In a chow the claimed tile is the middle byte: tiles 3, 5, 4 claim the 5 with 3 and 4 from the
  // hand. The other kinds carry the same tile in tiles[2].
  unsigned char claimed = kind == seat::kClaimChow ? tiles[1] : tiles[2];
  // A kong made from the player's own tiles claims no discard. The tiles then differ, and the
  // discard stays on the table, losing only its tint and its mark.
  if (last != nullptr && last->getCard() == claimed) {
    if (GamePlayer* discarder = marks.lastDiscarder.get()) {
      discarder->forgetDiscard(last);
    }
    last->removeFromParent();
    last->dead();
  }
  marks.lastDiscard = nullptr;
}

void GamePlayer::forgetDiscard(CardSprite* sprite) {
  auto it = std::find_if(m_vecCards2.begin(), m_vecCards2.end(),
                         [sprite](const platform::Ref<CardSprite>& s) { return s.get() == sprite; });
  // A sprite this seat did not discard must not lower its discard count.
  if (it == m_vecCards2.end()) {
    return;
  }
  m_vecCards2.erase(it);
  if (m_nOutCount > 0) {
    --m_nOutCount;
    m_btOutCards[m_nOutCount] = 0;
  }
}

// Moves the tile from the hand to the discards. Both checks come before any change, so after false
// the seat is as it was.
bool GamePlayer::takeDiscard(unsigned char tile) {
  if (!seat::isTile(tile)) {
    platform::Log::write("seat: discarded tile byte %d is no tile, skipped", tile);
    return false;
  }
  if (m_nOutCount < 0 || m_nOutCount >= kDiscardBytes) {
    platform::Log::write("seat: discard count %d is out of range, skipped", m_nOutCount);
    return false;
  }
  // A known hand loses this very tile, a hidden one only a number. If a known hand lacks the tile,
  // it keeps its size, yet the discard is still recorded.
  if (m_bCardsKnown) {
    removeFirstConcealed(tile);
  } else if (m_nCardCount > 0) {
    --m_nCardCount;
  }
  m_btOutCards[m_nOutCount] = tile;
  ++m_nOutCount;
  return true;
}

void GamePlayer::removeFirstConcealed(unsigned char tile) {
  // Clamping first keeps the end of the search inside the hand's array.
  clampHandCount();
  unsigned char* end = m_btCards + m_nCardCount;
  unsigned char* found = std::find(m_btCards, end, tile);
  if (found == end) {
    platform::Log::write("seat: tile %d is not in the hand", tile);
    return;
  }
  // The later tiles shift left over the found one: taking 5 from 3 5 5 8 leaves 3 5 8, and the
  // freed slot is zeroed. The ranges overlap, which a forward copy allows because the target
  // starts before the source.
  std::copy(found + 1, end, found);
  --m_nCardCount;
  m_btCards[m_nCardCount] = 0;
  sortConcealed();
}

// Removes however many copies the hand holds, so it serves a kong that takes one, three or four
// tiles. From 2 7 7 7 9 with tile 7 it leaves 2 9 and three zeroed slots.
void GamePlayer::removeAllConcealed(unsigned char tile) {
  clampHandCount();
  unsigned char* end = m_btCards + m_nCardCount;
  unsigned char* kept = std::remove(m_btCards, end, tile);
  std::fill(kept, end, 0);
  m_nCardCount = static_cast<int>(kept - m_btCards);
  sortConcealed();
}

// A claim that cannot apply (a fifth meld, a reveal without a concealed
// kong, an unknown kind) changes no tiles, but the meld's message still ends
// as every other: the sprites are drawn again and the queue goes on.
void GamePlayer::CPG(unsigned char kind, unsigned char* tiles) {
  if (tiles == nullptr) {
    // The queue is held for this message, so it has to be released even when there is no meld to
    // apply.
    NetManager::Singleton()->UnblockProcess(kEatMessageId);
    return;
  }
  hideClaimBar(true);
  takeClaimedDiscard(kind, tiles);
  // Asked before applyClaim() gets the melds to change: a hidden hand gives one tile to a pung it
  // extends, but three to a claimed kong.
  bool addedKong = kind == seat::kClaimKong && hasPungOf(m_EatCards, m_nEatCount, tiles[0]);
  if (!seat::applyClaim(m_EatCards, m_nEatCount, kind, tiles)) {
    platform::Log::write("seat: claim kind %d with %d melds cannot apply, skipped", kind, m_nEatCount);
  } else if (m_bCardsKnown) {
    takeClaimedTiles(kind, tiles);
  } else {
    // A hidden hand of 13 that claims a pung drops to 11. The lower limit keeps a count that is
    // already too small from going negative.
    m_nCardCount = std::max(0, m_nCardCount - hiddenTilesTaken(kind, addedKong));
  }
  makeCPGSprites();
  makeCardSprites();
  NetManager::Singleton()->UnblockProcess(kEatMessageId);
  table::playTableEffect("send");
}

void GamePlayer::takeClaimedTiles(unsigned char kind, const unsigned char* tiles) {
  switch (kind) {
    case seat::kClaimChow:
    case seat::kClaimPung:
      // The claimed discard was never in the hand, so only two tiles leave it. For a chow these
      // are the bytes on either side of the claimed one; in a pung all three are equal.
      removeFirstConcealed(tiles[0]);
      removeFirstConcealed(tiles[2]);
      break;
    case seat::kClaimKong:
    case seat::kClaimConcealedKong:
      removeAllConcealed(tiles[2]);
      break;
    default:
      break;
  }
}

// Shows the win. The melds and groups passed in replace what the seat had tracked, so a hidden
// hand is revealed here. Without groups the concealed tiles stay as they were.
void GamePlayer::callHu(GamePlayer* discarder, unsigned char winKind, unsigned char meldCount, EATCARD* melds,
                        unsigned char groupCount, EATCARD* groups) {
  table::marks().lastWin = winKind != 0;
  hideClaimBar(false);
  hideTimer();
  if (Player* myself = PlayerManager::Singleton()->Myself()) {
    myself->hideTimer();
  }
  playWinVoice(discarder != nullptr);
  table::playTableEffect("carddown");
  int kept = std::min<int>(meldCount, seat::kMaxMelds);
  if (meldCount > seat::kMaxMelds) {
    platform::Log::write("seat: a win with %d melds, only %d kept", meldCount, seat::kMaxMelds);
  }
  // A count without an array would make the copy below read from null.
  if (melds == nullptr) {
    kept = 0;
  }
  std::memset(m_EatCards, 0, sizeof(m_EatCards));
  std::copy(melds, melds + kept, m_EatCards);
  m_nEatCount = kept;
  if (groups != nullptr) {
    std::memset(m_btCards, 0, sizeof(m_btCards));
    // The winning group comes last in the breakdown, and clearWonDiscards() relies on this by
    // taking the last tile as the winning one. Sorting the hand before that call would break it.
    m_nCardCount = seat::tilesFromGroups(groups, groupCount, m_btCards, seat::kMaxConcealed);
  }
  makeCPGSprites();
  clearWonDiscards(winKind);
  // Both flags have to be set before makeCardSprites(), which reads them to lay the tiles down and
  // to show their faces.
  m_bHu = true;
  m_bCardsKnown = true;
  makeCardSprites();
  showWinAnimations(discarder, winKind);
  holdQueue(kHoldWin);
}

void GamePlayer::clearWonDiscards(unsigned char winKind) {
  TableMarks& marks = table::marks();
  unsigned char winning = m_nCardCount > 0 ? m_btCards[m_nCardCount - 1] : kNoTile;
  // When clearing, a marked discard equal to the winning tile leaves the table, another one
  // settles, and both marks end. With a last discard of 7, a previous one of 12 and a winning 7,
  // the 7 goes and the 12 stays. Otherwise both settle and keep their marks.
  bool clearing = winKind == 1 || marks.previousDiscard;
  for (platform::Weak<CardSprite>* mark : {&marks.lastDiscard, &marks.previousDiscard}) {
    CardSprite* sprite = mark->get();
    if (sprite == nullptr) {
      continue;
    }
    if (clearing && sprite->getCard() == winning) {
      // The winning tile may lie among another seat's discards, so its owner has to strike it from
      // the list.
      if (auto* owner = dynamic_cast<GamePlayer*>(sprite->getOwner())) {
        owner->forgetDiscard(sprite);
      }
      sprite->removeFromParent();
      sprite->dead();
    } else {
      static_cast<MJCardSprite*>(sprite)->hitToOut();
    }
    if (clearing) {
      *mark = nullptr;
    }
  }
}

void GamePlayer::startHu(unsigned char kind, unsigned char count, unsigned char* tiles) {
  holdQueue(kHoldStartHand);
  unsigned char flag = startHandFlag(kind);
  playSound(startHandVoice(flag), nullptr);
  // The flags add up, because a player can announce several start hands one after another. Only
  // the new flag is passed on, so the earlier icons are not added again.
  m_btStartHu |= flag;
  showStartHu(flag);
  hideTimer();
  if (isMyself()) {
    hideClaimBar(false);
  }
  // Without tiles the announcement still has its sound and icon.
  if (tiles == nullptr) {
    return;
  }
  unsigned char shown = count;
  if (shown > seat::kMaxConcealed) {
    platform::Log::write("seat: a start hand of %d tiles, only %d shown", shown, seat::kMaxConcealed);
    shown = seat::kMaxConcealed;
  }
  showStartHandTiles(shown, tiles);
}

void GamePlayer::showStartHu(unsigned char flags) {
  struct Icon {
    unsigned char flag;
    const char* picture;
  };
  // The seat face shows them in this order, whatever the bits' order.
  static constexpr Icon kIcons[] = {
      {kStartNoTwoFiveEight, "banbanhu.png"},
      {kStartSuitMissing, "queyise.png"},
      {kStartFourOfAKind, "sixi.png"},
      {kStartTwoTriplets, "liuliushun.png"},
  };
  for (const Icon& icon : kIcons) {
    if ((flags & icon.flag) != 0) {
      table::addSeatFaceIcon(getDir(), icon.picture);
    }
  }
}

void GamePlayer::showPiao(unsigned char stake) {
  m_btPiao = stake;
  if (isMyself()) {
    table::hidePiaoChooser();
  }
  // Widened before multiplying, so the product is not limited to int. Stake 2 at rate 50 shows
  // 100; a product below 1 shows an empty text.
  long long amount = static_cast<long long>(stake) * table::roomRate();
  table::showSeatPiao(getDir(), amount >= 1 ? std::to_string(amount) : std::string());
}

void GamePlayer::setTotalFan(int fan) {
  // In other game types the argument is ignored and the face gets the stored value again.
  if (table::gameType() == table::kGameTwoPlayer) {
    m_nTotalFan = fan;
  }
  if (WMJPlayerFace* face = seatFaceOf()) {
    face->setTotalFan(m_nTotalFan);
  }
}

// m_bTing says that the hand waits, m_bDeclaredTing that the player has announced it; only the
// latter reaches the face. A later call with true and false keeps an earlier declaration, while
// ting false always ends it, even with declared true.
void GamePlayer::setTingFlag(bool ting, bool declared) {
  m_bTing = ting;
  if (declared) {
    m_bDeclaredTing = true;
  }
  if (!ting) {
    m_bDeclaredTing = false;
  }
  if (WMJPlayerFace* face = seatFaceOf()) {
    face->setTingFlag(m_bDeclaredTing);
  }
}

WMJPlayerFace* GamePlayer::seatFaceOf() const { return m_nSeatIndex < 0 ? nullptr : table::seatFace(getDir()); }

void GamePlayer::sortConcealed() {
  clampHandCount();
  sortCardB(m_btCards, m_nCardCount);
}

// Brings the count back into range before it is used as a length of m_btCards. Too large a count
// falls to kFullHand, not to kMaxConcealed.
void GamePlayer::clampHandCount() {
  if (m_nCardCount > seat::kMaxConcealed) {
    platform::Log::write("提示：手牌数量超多限制：%d", m_nCardCount);
    m_nCardCount = seat::kFullHand;
  }
  if (m_nCardCount < 0) {
    m_nCardCount = 0;
  }
}

// Creates a tile at a slot of this seat and adds it to the table window. The result is empty when
// the seat has no place or the sprite cannot be made, so callers have to test it. They also have
// to keep it in one of the lists, or endSprites() will not find it.
platform::Ref<CardSprite> GamePlayer::placeTile(unsigned char tile, int slot, int kind) {
  int dir = getDir();
  if (dir < 0 || dir >= MJCardLayout::kSeats) {
    platform::Log::write("seat: seat %d has no place on the table, tile %d not shown", m_nSeatIndex, tile);
    return nullptr;
  }
  MJCardSprite* sprite = MJCardSprite::create(tile, static_cast<unsigned char>(dir), static_cast<unsigned char>(slot),
                                              static_cast<CARDSPRITETYPE>(kind));
  if (sprite == nullptr) {
    platform::Log::write("错误：生成麻将牌出错，点数：%d", tile);
    return nullptr;
  }
  // clearWonDiscards() uses the owner to find the seat a discard belongs to.
  sprite->setOwner(this);
  if (platform::Node* window = table::backWindow()) {
    window->addChild(sprite);
  }
  return platform::Ref<CardSprite>(sprite);
}

void GamePlayer::makeCPGSprites() {
  endSprites(m_vecCPGCards);
  bool near = isMyself() || m_nSeatIndex == 0;
  for (int m = 0; m < m_nEatCount && m < seat::kMaxMelds; ++m) {
    unsigned char tiles[seat::kTilesPerMeldSlot] = {};
    int n = seat::meldTiles(m_EatCards[m], tiles);
    for (int i = 0; i < n; ++i) {
      // A meld starts at a fixed multiple of kTilesPerMeldSlot, however many tiles it shows, so a
      // pung growing into a kong does not shift its neighbours.
      platform::Ref<CardSprite> sprite = placeTile(tiles[i], seat::kTilesPerMeldSlot * m + i, CARDSPRITETYPE_MELD);
      if (!sprite) {
        continue;
      }
      if (near) {
        static_cast<MJCardSprite*>(sprite.get())->setCardScal(kNearMeldScale);
      }
      m_vecCPGCards.push_back(sprite);
    }
  }
}

// Rebuilds the concealed tiles from the bytes, so the sprites follow the order of m_btCards. Code
// that changes the bytes has to call it for the table to match.
void GamePlayer::makeCardSprites() {
  endSprites(m_vecCards);
  clampHandCount();
  int total = tilesInPlay();
  int slot = seat::firstHandSlot(m_nCardCount, m_nEatCount);
  bool twoPlayer = table::gameType() == table::kGameTwoPlayer;
  int kind = m_bHu ? CARDSPRITETYPE_DOWN : CARDSPRITETYPE_HAND;
  for (int i = 0; i < m_nCardCount; ++i, ++slot) {
    // With the first tile in slot s, tile 12 stands in s + 12 and tile 13 in s + 14.
    if (i == kGapBeforeTile && total == kHandWithGap) {
      ++slot;
    }
    unsigned char tile = m_btCards[i];
    // An empty byte is drawn face down in the two-player game. Elsewhere it is skipped, but its
    // slot still counts, so the tiles behind it do not move up.
    if (tile == kNoTile && !twoPlayer) {
      continue;
    }
    unsigned char shown = (m_bCardsKnown && tile != kNoTile) ? tile : kFaceDownTile;
    platform::Ref<CardSprite> sprite = placeTile(shown, slot, kind);
    if (sprite) {
      prepareHandTile(sprite.get());
      m_vecCards.push_back(sprite);
    }
  }
}
