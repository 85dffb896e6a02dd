/*
 * Tests whether a kong would leave the hand ready, and turns a claim with several solutions into
 * numbered boxes to pick from. selectEatCard decodes the offer's flag bytes into a mode and tile
 * lists, fills m_btChoices, m_nChoiceCount and claimedPosition, and then has showQuestEatBar show
 * them. Layout, drawing and clicks later read that shared state by box index, so it must be filled
 * before they run. The ting handlers work on m_vecShownButtons instead: one click swaps those
 * buttons for the give-up button and highlights unsuitable discards, the other undoes it.
 */
#include <algorithm>

#include "ClientCore/players/PlayerManager.h"
#include "GAME/messages/TableContext.h"
#include "GAME/rules/CardChecker.h"
#include "GAME/rules/Tiles.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/seat/SeatTiles.h"
#include "GAME/seat/TableMarks.h"
#include "GAME/table/MJCardSprite.h"
#include "GAME/widgets/WCPGBar.h"
#include "Platform/core/Log.h"
#include "Platform/render/DrawContext.h"
#include "Platform/render/QuadBuilder.h"

// The claim bar's choices: which kongs keep the hand ready, the boxes of a
// claim that can be made in several ways, and the ting-discard choice.

namespace {

constexpr int kBoxGap = 20;
constexpr int kBoxRowGap = 10;
// A minimum: sizeChoiceBack widens the padding when the cancel button and its margin need more.
constexpr int kBackPadding = 95;
constexpr int kCancelMargin = 20;
constexpr float kCancelRaiseOnTwoRows = 50;
// The fourth tile of a kong lies on the second, this much higher.
constexpr float kFourthTileRise = 18;
constexpr platform::Color3B kClaimedTint = {255, 255, 0};
// Upper end of the search for concealed kongs; added kongs are found from the pungs already laid
// down and have no such limit.
constexpr int kHighestSuitedTile = 29;
constexpr int kTilesOfAKind = 4;

// Null when there is no local player or it is not a GamePlayer, so every caller tests the result
// first.
GamePlayer* myself() { return dynamic_cast<GamePlayer*>(PlayerManager::Singleton()->Myself()); }

// The clamps keep an out-of-range count from reading past the player's arrays. The kong tests pass
// false because they set a meld list of their own that already holds the trial kong.
CardChecker checkerOf(const GamePlayer& player, bool withMelds) {
  CardChecker checker;
  checker.setCards(player.concealed(), std::clamp(player.handCount(), 0, seat::kMaxConcealed));
  if (withMelds) {
    checker.setEatCards(player.melds(), std::clamp(player.meldCount(), 0, seat::kMaxMelds));
  }
  return checker;
}

// Counts concealed tiles only; copies lying in melds are not included, which is what tells a held
// fourth tile from the pung it may join.
int countOf(const GamePlayer& player, unsigned char tile) {
  int n = std::clamp(player.handCount(), 0, seat::kMaxConcealed);
  return static_cast<int>(std::count(player.concealed(), player.concealed() + n, tile));
}

// Width 0 when the frame sprite is missing, so the layout still runs, with boxes of no width.
float tileFrameWidth() {
  platform::Sprite* frame = MJCardSprite::getHandDownData(0, nullptr);
  return frame != nullptr ? frame->getContentSize().width : 0;
}

}  // namespace

void WCPGBar::checkKong() {
  GamePlayer* me = myself();
  if (me == nullptr) {
    hideButton(m_pBtnGang.get());
    return;
  }
  // The tests write a trial kong into this local copy, so the player's own melds stay as they are.
  EATCARD melds[seat::kMaxMelds] = {};
  int meldCount = std::clamp(me->meldCount(), 0, seat::kMaxMelds);
  std::copy(me->melds(), me->melds() + meldCount, melds);
  // The number of tiles in play decides the case: at kFullHand the fourth tile would be the
  // table's last discard, otherwise it is already in my hand.
  if (me->tilesInPlay() == seat::kFullHand) {
    checkKongOnDiscard(*me, melds, meldCount);
  } else {
    checkKongOnMyTurn(*me, melds, meldCount);
  }
}

void WCPGBar::checkKongOnDiscard(const GamePlayer& me, EATCARD* melds, int meldCount) {
  CardSprite* last = table::marks().lastDiscard.get();
  // With the discard no longer on the table there is nothing to test it
  // with: the offer stands as the server made it.
  if (last == nullptr) {
    return;
  }
  bool ready = false;
  // With every meld slot taken there is no room for the kong: ready stays false and the button is
  // hidden. The test also keeps the write to melds[meldCount] inside the array.
  if (meldCount < seat::kMaxMelds) {
    unsigned char tile = last->getCard();
    CardChecker checker = checkerOf(me, false);
    // Three copies leave the hand and the discard is the fourth. With 13 concealed tiles and no
    // melds, for example, the checker judges the 10 that remain beside one kong.
    for (int i = 0; i < kTilesOfAKind - 1; ++i) {
      checker.delCard(tile);
    }
    melds[meldCount] = {kEatExposedKong, tile, tile};
    checker.setEatCards(melds, meldCount + 1);
    ready = checker.canTing() != 0;
  }
  m_pBtnGang->setVisible(ready);
  m_pBtnGang->setEnabled(ready);
}

void WCPGBar::checkKongOnMyTurn(const GamePlayer& me, EATCARD* melds, int meldCount) {
  // Hidden first because kongKeepsReady only ever turns the button on; if no kong passes, it stays
  // hidden. The search ends at the first kong that passes, since one is enough to offer the
  // button.
  hideButton(m_pBtnGang.get());
  // A concealed kong of four held tiles adds a meld; an added kong turns
  // the pung it joins, so the meld count stays.
  for (int tile = 1; tile <= kHighestSuitedTile; ++tile) {
    auto t = static_cast<unsigned char>(tile);
    // Passing meldCount as the slot means "append". The test against kMaxMelds has to come before
    // the call, which writes to that slot.
    if (countOf(me, t) == kTilesOfAKind && meldCount < seat::kMaxMelds &&
        kongKeepsReady(me, t, kTilesOfAKind, melds, meldCount, meldCount)) {
      return;
    }
  }
  for (int m = 0; m < meldCount; ++m) {
    unsigned char t = melds[m].m_btFirst;
    // Only the one held tile leaves the hand, and slot m makes the kong replace its own pung.
    if (melds[m].m_btKind == kEatPung && countOf(me, t) == 1 && kongKeepsReady(me, t, 1, melds, meldCount, m)) {
      return;
    }
  }
}

// Tries one kong on the shared meld array and puts the array back afterwards. A slot equal to
// meldCount appends, a lower one replaces: with 2 melds, slot 2 shows the checker 3 melds, while
// slot 1 still shows it 2. The slot must be below kMaxMelds.
bool WCPGBar::kongKeepsReady(const GamePlayer& me, unsigned char tile, int copies, EATCARD* melds, int meldCount,
                             int slot) {
  CardChecker checker = checkerOf(me, false);
  for (int i = 0; i < copies; ++i) {
    checker.delCard(tile);
  }
  EATCARD kept = melds[slot];
  melds[slot] = {kEatExposedKong, tile, tile};
  int count = slot == meldCount ? meldCount + 1 : meldCount;
  checker.setEatCards(melds, count);
  bool ready = checker.canTing() != 0;
  // The callers try several kongs on the same array, so each try has to start from the real melds.
  if (slot < meldCount) {
    melds[slot] = kept;
  } else {
    melds[slot] = {};
  }
  if (ready) {
    m_pBtnGang->setVisible(true);
    m_pBtnGang->setEnabled(true);
  }
  return ready;
}

// Does nothing without a first tile list. Otherwise the high bits of the flag give the mode and
// the low bits the tile count, with a different split for two players and four seats. A four-seat
// flag of 0x40 gives mode (0x40 >> 5) + 1 = 3; flag2 holds the length of the second list and, in
// its low bits, that list's claimed tile.
void WCPGBar::selectEatCard(unsigned char flag, const unsigned char* tiles, unsigned char flag2,
                            const unsigned char* tiles2) {
  if (tiles == nullptr) {
    return;
  }
  unsigned char mode = kChoiceNone;
  int n = 0;
  int m = 1;
  if (table::gameType() == table::kGameTwoPlayer) {
    n = flag & kTwoPlayerCountBits;
    // This range asks for the ting discard, which is already known from m_btTingCard, so it is
    // answered at once and no boxes are shown.
    if (flag >= kAskTingTileFirst && flag <= kAskTingTileLast) {
      sendSelectCard(m_btTingCard);
      return;
    }
    bool groups = flag >= kGroupChoiceFirst && flag <= kGroupChoiceLast;
    mode = groups ? static_cast<unsigned char>(kChoiceGroupAgain) : static_cast<unsigned char>((flag >> 4) + 1);
  } else {
    n = flag & kFourSeatCountBits;
    mode = static_cast<unsigned char>((flag >> 5) + 1);
    m = flag2 < kSecondListFirst ? 1 : flag2 >> 5;
  }
  // A length of 1 yields no pairs, so a missing second list adds nothing to the chow count.
  if (tiles2 == nullptr) {
    m = 1;
  }
  // Both lengths come out of the flag bytes; the limit bounds how far the lists are read.
  n = std::min(n, kMostChoiceTiles);
  m = std::min(m, kMostChoiceTiles);
  highlightUnchoosable(n, tiles);
  m_btChoiceMode = mode;
  if (mode == kChoiceChow) {
    fillChowChoices(n, tiles, m, tiles2, static_cast<unsigned char>(flag2 & kFourSeatCountBits));
  } else {
    fillSameTileChoices(n, tiles, mode == kChoiceSingle ? 1 : kTilesPerChoice);
  }
  showQuestEatBar(kShowChoices);
}

// Highlights each hand tile that is not among the first n offered and clears the highlight on
// those that are, so marks from an earlier offer do not linger.
void WCPGBar::highlightUnchoosable(int n, const unsigned char* tiles) {
  GamePlayer* me = myself();
  if (me == nullptr) {
    return;
  }
  for (const platform::Ref<CardSprite>& sprite : me->m_vecCards) {
    if (sprite) {
      bool choosable = std::find(tiles, tiles + n, sprite->getCard()) != tiles + n;
      sprite->setHighLight(!choosable);
    }
  }
}

// One box per offered tile, holding that tile once or repeated. Boxes beyond kChoiceBoxes are
// dropped and logged.
void WCPGBar::fillSameTileChoices(int n, const unsigned char* tiles, int copies) {
  if (n > kChoiceBoxes) {
    platform::Log::write("claim bar: %d choices offered, only %d shown", n, kChoiceBoxes);
    n = kChoiceBoxes;
  }
  m_nChoiceCount = n;
  for (int i = 0; i < n; ++i) {
    auto& choice = m_btChoices[static_cast<std::size_t>(i)];
    choice = {};
    for (int k = 0; k < copies; ++k) {
      choice[static_cast<std::size_t>(k)] = tiles[i];
    }
    // Zero means no fixed position: drawBoxTiles then tints by comparing each tile with the last
    // one played.
    m_boxes[static_cast<std::size_t>(i)].claimedPosition = 0;
  }
}

// Each list holds neighbours of its claimed tile, and every two adjacent entries make one
// candidate chow. The first list is matched with the table's last tile, the second with claimed2,
// and its boxes follow on from the first list's.
void WCPGBar::fillChowChoices(int n, const unsigned char* tiles, int m, const unsigned char* tiles2,
                              unsigned char claimed2) {
  int box = fillChowPairs(0, n - 1, tiles, table::marks().lastTile, true);
  if (tiles2 != nullptr) {
    box = fillChowPairs(box, m - 1, tiles2, claimed2, false);
  }
  // Lists of n and m tiles give (n - 1) + (m - 1) pairs: 4 and 1 give 3 boxes. An empty first list
  // would give -1, hence the floor of 0.
  int count = std::max(0, n + m - 2);
  if (count > kChoiceBoxes) {
    platform::Log::write("claim bar: %d chow choices offered, only %d shown", count, kChoiceBoxes);
    count = kChoiceBoxes;
  }
  m_nChoiceCount = count;
}

// Returns the next free box, so a second list can carry on from there. With 5 claimed and the list
// 3, 4, 6, 7, the pairs differ from it by -2, -1 and 1 and become 3-4-5, 4-5-6 and 5-6-7, with the
// claimed tile in position 3, 2 and 1.
int WCPGBar::fillChowPairs(int box, int pairs, const unsigned char* tiles, unsigned char claimed, bool first) {
  for (int k = 0; k < pairs; ++k, ++box) {
    if (box >= kChoiceBoxes) {
      break;
    }
    unsigned char a = tiles[k];
    unsigned char b = tiles[k + 1];
    int d = static_cast<int>(getMJPoint(a)) - static_cast<int>(getMJPoint(claimed));
    ChoiceBox& slot = m_boxes[static_cast<std::size_t>(box)];
    auto& choice = m_btChoices[static_cast<std::size_t>(box)];
    if (d == -1) {
      choice = {a, claimed, b};
      slot.claimedPosition = 2;
    } else if (d == 1) {
      choice = {claimed, a, b};
      slot.claimedPosition = 1;
    } else if (d == -2) {
      choice = {a, b, claimed};
      slot.claimedPosition = 3;
    } else {
      // No chow with the claimed tile: the box keeps its index but offers
      // nothing, so no tile of an earlier offer can be chosen from it.
      choice = {};
      slot.claimedPosition = 0;
      continue;
    }
    platform::Log::write(first ? "LASTOUT i = %d, index = %d" : "i = %d, index = %d", k, box);
  }
  return box;
}

// The first tile stands for the whole box. The index is not checked here, so callers must keep it
// within the boxes.
bool WCPGBar::offersChoice(int index) const { return m_btChoices[static_cast<std::size_t>(index)][0] != kNoTile; }

void WCPGBar::layOutChoices() {
  for (VButton* button : {m_pBtnEat.get(), m_pBtnPeng.get(), m_pBtnGang.get(), m_pBtnBu.get(), m_pBtnHu.get(),
                          m_pBtnTing.get(), m_pBtnGiveUp.get(), m_pBtnDouble.get()}) {
    hideButton(button);
  }
  for (platform::Ref<VImage>& mark : m_pMarks) {
    mark->setVisible(false);
  }
  m_pButtonBack->setVisible(false);
  m_pChoiceBack->setVisible(true);
  bool single = m_btChoiceMode == kChoiceSingle;
  float frame = tileFrameWidth();
  float boxWidth = single ? frame : kTilesPerChoice * frame;
  VWindow* first = m_boxes[0].window.get();
  // Box 0 anchors the grid. Its own column is 0, so it is set back to the same point and repeated
  // layouts do not drift.
  platform::Point origin = first->getPosition();
  float boxHeight = first->getContentSize().height;
  for (int i = 0; i < kChoiceBoxes; ++i) {
    VWindow* box = m_boxes[static_cast<std::size_t>(i)].window.get();
    if (i >= m_nChoiceCount) {
      box->setVisible(false);
      continue;
    }
    // In single mode all boxes share one row; otherwise box kTilesPerChoice starts a second row
    // above the first, at column 0.
    bool firstRow = i < kTilesPerChoice || single;
    int column = firstRow ? i : i - kTilesPerChoice;
    float y = firstRow ? origin.y : origin.y + boxHeight + kBoxRowGap;
    box->setContentSize(platform::Size{boxWidth, boxHeight});
    box->setPosition(platform::Point{origin.x + static_cast<float>(column) * (boxWidth + kBoxGap), y});
    // A box that offers nothing keeps its place in the row, unseen.
    box->setVisible(offersChoice(i));
  }
  // Must follow the loop, because the back's width is measured from the position the last box has
  // just been given.
  sizeChoiceBack(single, boxWidth);
}

// Fits the back around the boxes, centres the cancel button in the right padding and places the
// bar. A button 100 wide gives padding max(95, 120) = 120 and so 10 free on either side; one 60
// wide keeps 95 and gets 17.5.
void WCPGBar::sizeChoiceBack(bool single, float boxWidth) {
  bool twoRows = !single && m_nChoiceCount > kTilesPerChoice;
  float cancelWidth = m_pBtnCancel->getContentSize().width;
  // The first row is the longer one, so its last box sets the width. With no choices, box 0 is
  // used instead of index -1.
  int lastInRow = twoRows ? kTilesPerChoice - 1 : std::max(0, m_nChoiceCount - 1);
  VWindow* last = m_boxes[static_cast<std::size_t>(lastInRow)].window.get();
  // The cancel button sits in the padding after the last box of the row, so
  // it neither covers a box nor leaves the back.
  float padding = std::max<float>(kBackPadding, cancelWidth + kCancelMargin);
  float width = last->getPositionX() + boxWidth + padding;
  float height = twoRows ? 2 * kChoiceBackHeight : kChoiceBackHeight;
  m_pChoiceBack->setContentSize(platform::Size{width, height});
  float cancelX = width - padding + (padding - cancelWidth) / 2;
  // Counted from the stored position, not the current one, so the raise for two rows does not add
  // up over several offers.
  float cancelY = m_choiceCancelPos.y + (twoRows ? kCancelRaiseOnTwoRows : 0);
  m_pBtnCancel->setPosition(platform::Point{cancelX, cancelY});
  m_pBtnCancel->setVisible(true);
  m_pBtnCancel->setEnabled(true);
  // The bar is placed from the design width, never from where the last
  // offer left it, so repeated choices keep it in one place.
  float x = std::max(0.0F, kDesignWidth - width - m_layoutPos.x - kChoiceRightGap);
  setPosition(platform::Point{x, m_layoutPos.y});
}

// The box's user value is its choice index; a hidden box or an index past the current offer draws
// nothing.
void WCPGBar::onEatBoxDraw(VControl* sender) {
  auto* box = dynamic_cast<VWindow*>(sender);
  if (box == nullptr || !box->isVisible()) {
    return;
  }
  int index = box->getUserValue();
  if (index < 0 || index >= m_nChoiceCount) {
    return;
  }
  drawBoxTiles(box, index);
}

// Centres the row of tiles in the box, working in the box's own coordinates. layOutChoices makes a
// box exactly as wide as its tiles, which puts the left edge at 0.
void WCPGBar::drawBoxTiles(VWindow* box, int index) {
  platform::Rect faceRect;
  platform::Sprite* frame = MJCardSprite::getHandDownData(0, &faceRect);
  if (frame == nullptr) {
    return;
  }
  const auto& choice = m_btChoices[static_cast<std::size_t>(index)];
  bool groups = m_btChoiceMode == kChoiceGroup || m_btChoiceMode == kChoiceGroupAgain;
  int count = m_btChoiceMode == kChoiceSingle ? 1 : kTilesPerChoice;
  platform::Size tile = frame->getContentSize();
  platform::Size size = box->getContentSize();
  float left = (size.width - static_cast<float>(count) * tile.width) / 2;
  float bottom = (size.height - tile.height) / 2;
  int claimed = m_boxes[static_cast<std::size_t>(index)].claimedPosition;
  unsigned char last = table::marks().lastTile;
  for (int i = 0; i < count; ++i) {
    unsigned char t = choice[static_cast<std::size_t>(i)];
    // claimedPosition counts from 1, so 2 tints the middle tile. When it is 0, every tile equal to
    // the last one played is tinted.
    bool tinted = m_btChoiceMode != kChoiceSingle && (claimed != 0 ? claimed == i + 1 : t == last);
    drawTileAt(frame, faceRect, t, platform::Point{left + static_cast<float>(i) * tile.width, bottom}, tinted);
  }
  // Drawn after the row so that it lies on top of the second tile.
  if (groups) {
    drawTileAt(frame, faceRect, choice[0], platform::Point{left + tile.width, bottom + kFourthTileRise},
               choice[0] == last);
  }
}

// A choice's tile is noted like a laid-down tile of the table, so that what
// a box offers can be read from the frame.
void WCPGBar::noteChoiceTile(unsigned char tile, platform::Rect local) {
  platform::DrawNote note;
  note.kind = platform::DrawNote::Kind::Tile;
  note.rect = platform::worldBounds(local);
  note.value = tile;
  note.extra = CARDSPRITETYPE_DOWN;
  platform::DrawContext::current().addNote(std::move(note));
}

void WCPGBar::drawTileAt(platform::Sprite* frame, platform::Rect faceRect, unsigned char tile, platform::Point at,
                         bool tinted) {
  platform::Color3B colour = tinted ? kClaimedTint : platform::colors::kWhite;
  frame->setAnchorPoint(platform::Point{0, 0});
  frame->setPosition(at);
  frame->setColor(colour);
  frame->visit();
  // The same frame sprite is used for the next tile, which must not inherit the tint.
  frame->setColor(platform::colors::kWhite);
  // Noted before the face is looked up, so a tile without a face image is still recorded.
  noteChoiceTile(tile, platform::Rect{at, frame->getContentSize()});
  platform::Sprite* face = MJCardSprite::getCardFace(tile);
  if (face == nullptr) {
    return;
  }
  platform::Size faceSize = face->getContentSize();
  // An empty face image would make the scales below divide by zero.
  if (faceSize.width <= 0 || faceSize.height <= 0) {
    return;
  }
  face->setAnchorPoint(platform::Point{0, 0});
  // Stretches the face to the area the frame reserves for it: a 60 wide image in a 30 wide area
  // gets scale 0.5.
  face->setScaleX(faceRect.size.width / faceSize.width);
  face->setScaleY(faceRect.size.height / faceSize.height);
  face->setPosition(at + faceRect.origin);
  face->setColor(colour);
  face->visit();
  face->setColor(platform::colors::kWhite);
  face->setScale(1);
}

// Answers with one tile that identifies the box, then hides the bar. Boxes that are empty or past
// the offer are ignored.
void WCPGBar::onEatBoxClick(VControl* sender, platform::Point) {
  if (sender == nullptr) {
    return;
  }
  int index = sender->getUserValue();
  if (index < 0 || index >= m_nChoiceCount || !offersChoice(index)) {
    return;
  }
  const auto& choice = m_btChoices[static_cast<std::size_t>(index)];
  unsigned char tile = choice[0];
  // The answer names a tile from my hand, not the claimed one: with 5 claimed, 5-6-7 sends 6 and
  // 4-5-6 sends 4. In a box of equal tiles both entries are the same, so the swap changes nothing.
  if (m_btChoiceMode != kChoiceSingle && choice[0] == table::marks().lastTile) {
    tile = choice[1];
  }
  sendSelectCard(tile);
  setVisible(false);
}

// Puts the give-up button where the ting button was and highlights the unsuitable discards.
// m_vecShownButtons is left unchanged, because onBtnGiveUpClick brings the same buttons back from
// it.
void WCPGBar::onBtnTingClick(VControl*, platform::Point) {
  for (VButton* button : m_vecShownButtons) {
    button->setVisible(false);
  }
  for (platform::Ref<VImage>& mark : m_pMarks) {
    mark->setVisible(false);
  }
  m_pBtnGiveUp->setPosition(m_pBtnTing->getPosition());
  m_pBtnGiveUp->setVisible(true);
  m_pBtnGiveUp->setEnabled(true);
  // Marks pair with the shown buttons by index, so the next one is free: with 2 buttons shown,
  // slot 2. If every mark is paired, the last one is used.
  std::size_t markSlot = std::min(m_vecShownButtons.size(), m_pMarks.size() - 1);
  VImage* mark = m_pMarks[markSlot].get();
  mark->setPosition(platform::Point{m_pBtnGiveUp->getPositionX(), mark->getPositionY()});
  mark->setVisible(true);
  markReadyDiscards();
}

void WCPGBar::markReadyDiscards() {
  GamePlayer* me = myself();
  if (me == nullptr) {
    return;
  }
  int hand = std::clamp(me->handCount(), 0, seat::kMaxConcealed);
  for (const platform::Ref<CardSprite>& sprite : me->m_vecCards) {
    if (!sprite) {
      continue;
    }
    // Only the concealed tiles matter: a discard that keeps the hand ready
    // does so whatever the melds are.
    CardChecker checker;
    checker.setCards(me->concealed(), hand);
    checker.delCard(sprite->getCard());
    sprite->setHighLight(checker.canTing() == 0);
  }
}

// Undoes onBtnTingClick: the buttons return with as many marks as there are, and the highlights
// are cleared from the hand.
void WCPGBar::onBtnGiveUpClick(VControl*, platform::Point) {
  for (std::size_t i = 0; i < m_vecShownButtons.size(); ++i) {
    m_vecShownButtons[i]->setVisible(true);
    if (i < m_pMarks.size()) {
      m_pMarks[i]->setVisible(true);
    }
  }
  m_pBtnGiveUp->setVisible(false);
  GamePlayer* me = myself();
  if (me == nullptr) {
    return;
  }
  for (const platform::Ref<CardSprite>& sprite : me->m_vecCards) {
    if (sprite) {
      sprite->setHighLight(false);
    }
  }
}
