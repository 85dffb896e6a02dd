/*
 * Judges a mahjong hand: whether it wins and in what form, which tiles it waits for, and which
 * claims it may make. setCards stores the concealed tiles and tallies them by value in
 * m_btCardCount, setEatCards stores the melds, and the tests work from these. canHu tries the
 * special shapes first and the split into groups and a pair only when none fits; canTing runs
 * canHu on one candidate tile after another. The static game type selects between rules, so it has
 * to be right before a test is run.
 */
#include "GAME/rules/CardChecker.h"

#include <algorithm>
#include <cstring>

#include "GAME/rules/HuTable.h"
#include "GAME/rules/Tiles.h"

namespace {

// The same values as table::kGameFourSeat and table::kGameTwoPlayer. Any other type gets the rules
// that neither comparison below singles out.
constexpr unsigned char kFourSeatGame = 0;
constexpr unsigned char kTwoPlayerGame = 2;
constexpr int kHighestSuitedTile = 29;
constexpr int kFirstHonour = 21;
constexpr int kLastTileSlot = CardChecker::kTileSlots - 1;
constexpr int kSevenPairsTiles = 14;
constexpr int kCountedSuits = 3;
constexpr int kQuad = 4;

constexpr int kPointsPerSuit = 10;

// The tile byte split again here, so that the search loops inline it.
int pointOf(int tile) { return tile % kPointsPerSuit; }
// Tile 25, for example, splits into suit 2 and point 5.
int suitOf(int tile) { return tile / kPointsPerSuit; }

bool isPoint258(int tile) {
  const int point = pointOf(tile);
  return point == 2 || point == 5 || point == 8;
}

// The lowest value from `from` on that still has tiles, or 0.
int lowestHeld(const unsigned char* counts, int from) {
  for (int tile = from; tile <= kLastTileSlot; ++tile) {
    if (counts[tile] != 0) {
      return tile;
    }
  }
  return 0;
}

}  // namespace

// One value shared by all checkers: changing it changes the rules for hands already set in other
// instances.
unsigned char CardChecker::m_btGameType = kFourSeatGame;

void CardChecker::setGameType(unsigned char gameType) { m_btGameType = gameType; }

// Guards the count array: a tile that passes is a valid index into m_btCardCount.
bool CardChecker::takesTile(unsigned char tile) const { return tile != kNoTile && tile <= kLastTileSlot; }

void CardChecker::setCards(const unsigned char* cards, int n) {
  std::memset(m_btCardCount, 0, sizeof(m_btCardCount));
  std::memset(m_btColorCount, 0, sizeof(m_btColorCount));
  m_btJiangCount = 0;
  m_nCardCount = 0;
  // A null pointer or a negative n gives an empty hand, and anything beyond kMaxHand tiles is
  // ignored.
  const int wanted = cards == nullptr ? 0 : std::clamp(n, 0, kMaxHand);
  for (int i = 0; i < wanted; ++i) {
    if (takesTile(cards[i])) {
      ++m_btCardCount[cards[i]];
    }
  }
  // Written back from the counts: the same ascending order a sort gives.
  for (int tile = 1; tile <= kLastTileSlot; ++tile) {
    for (int copy = 0; copy < m_btCardCount[tile]; ++copy) {
      m_btCards[m_nCardCount++] = static_cast<unsigned char>(tile);
    }
    if (isPoint258(tile)) {
      m_btJiangCount = static_cast<unsigned char>(m_btJiangCount + m_btCardCount[tile]);
    }
    if (suitOf(tile) < kCountedSuits) {
      m_btColorCount[suitOf(tile)] = static_cast<unsigned char>(m_btColorCount[suitOf(tile)] + m_btCardCount[tile]);
    }
  }
}

// Melds are kept apart from the tile counts. Each one takes a whole group out of the concealed
// hand, so the remainder test in structureFlags holds with or without melds.
void CardChecker::setEatCards(const EATCARD* melds, int n) {
  m_nEatCount = 0;
  const int wanted = melds == nullptr ? 0 : std::clamp(n, 0, kMaxMelds);
  for (int i = 0; i < wanted; ++i) {
    m_EatCards[i] = melds[i];
  }
  m_nEatCount = static_cast<std::int16_t>(wanted);
}

void CardChecker::addCard(unsigned char tile) {
  if (!takesTile(tile) || m_nCardCount >= kMaxHand) {
    return;
  }
  // Appended without sorting. canHu depends on this: it takes its trial tile off again by
  // shortening the hand by one.
  m_btCards[m_nCardCount++] = tile;
  ++m_btCardCount[tile];
}

// Removes the first matching copy only and closes the gap, so the order of the other tiles is
// kept. A tile that is not held changes nothing.
void CardChecker::delCard(unsigned char tile) {
  for (int i = 0; i < m_nCardCount; ++i) {
    if (m_btCards[i] != tile) {
      continue;
    }
    std::memmove(m_btCards + i, m_btCards + i + 1, m_nCardCount - i - 1);
    --m_nCardCount;
    if (m_btCardCount[tile] > 0) {
      --m_btCardCount[tile];
    }
    return;
  }
}

// Gives the number of copies held, not the point of the tile. Values outside the table read as 0,
// which lets canEat ask about neighbours without a bounds check of its own.
int CardChecker::getPoint(int tile) const {
  if (tile < 0 || tile > kLastTileSlot) {
    return 0;
  }
  return m_btCardCount[tile];
}

// With kNoTile the hand is judged as it stands; otherwise the tile is added for the test and
// removed before returning, so the caller's hand is unchanged. A hand that is already full cannot
// take a trial tile and gives 0.
unsigned short CardChecker::canHu(unsigned char tile) {
  if (tile != kNoTile) {
    if (!takesTile(tile) || m_nCardCount >= kMaxHand) {
      return 0;
    }
    addCard(tile);
  }
  unsigned short flags = shapeFlags();
  if (flags != 0) {
    if (isQingYiSe()) {
      flags |= kHuOneSuit;
    }
  } else {
    // Reached only when no special shape fits, so kHuPlain is not combined with a shape flag.
    // structureFlags makes its own one-suit test.
    flags = structureFlags();
  }
  if (tile != kNoTile) {
    // The tile added is the last one: taking it off restores the hand's order too.
    --m_nCardCount;
    --m_btCardCount[tile];
  }
  return flags;
}

unsigned short CardChecker::shapeFlags() const {
  unsigned short flags = 0;
  // A value held once rules out both all pungs and seven pairs.
  if (lowestSingle() == 0) {
    if (isPengPengHu()) {
      flags |= kHuAllPungs;
    }
    flags |= is7Duizi();
  }
  if (m_btGameType == kFourSeatGame && isJiangJiangHu()) {
    flags |= kHuAll258;
  }
  if (isQuanQiuRen()) {
    flags |= kHuOnlyPairLeft;
  }
  return flags;
}

int CardChecker::lowestSingle() const {
  for (int i = 0; i < m_nCardCount; ++i) {
    if (m_btCardCount[m_btCards[i]] == 1) {
      return m_btCards[i];
    }
  }
  return 0;
}

// True when no tile the tile could share a chow with, nor the tile itself, is
// held: it then completes no group, and only the all-2/5/8 shape could still
// take it.
bool CardChecker::isolated(int tile) const {
  if (m_btCardCount[tile] != 0) {
    return false;
  }
  // The window stays within the tile's own suit. For tile 11 it runs from 11 to 13, so a held 9 is
  // not taken for a neighbour; for tile 19 it runs from 17 to 19.
  const int suitStart = suitOf(tile) * kPointsPerSuit + 1;
  const int low = std::max(tile - 2, suitStart);
  const int high = std::min(tile + 2, suitStart + 8);
  for (int near = low; near <= high; ++near) {
    if (m_btCardCount[near] != 0) {
      return false;
    }
  }
  return true;
}

unsigned short CardChecker::structureFlags() {
  // Must be cleared before the search, since splitFrom takes a non-zero value to mean that the
  // pair has been chosen. After a successful search it holds the pair's tile.
  m_btJiang = 0;
  // Groups of three plus one pair leave a remainder of two.
  if (m_nCardCount % 3 != 2 || !checkHu(m_btCardCount)) {
    return 0;
  }
  if (isQingYiSe()) {
    return kHuOneSuit;
  }
  // A plain four-seat win needs a pair of 2, 5 or 8: a pair of 13 is refused here, one of 15
  // passes. One-suit hands have already returned above, whatever their pair.
  if (m_btGameType == kFourSeatGame && !isPoint258(m_btJiang)) {
    return 0;
  }
  return kHuPlain;
}

// In the two-player game the values from 21 up are honours and form no chows. The limit of point 7
// keeps tile + 1 and tile + 2 in the same suit.
bool CardChecker::chowStartsAt(int tile) const {
  if (tile > kHighestSuitedTile) {
    return false;
  }
  if (m_btGameType == kTwoPlayerGame && tile >= kFirstHonour) {
    return false;
  }
  const int point = pointOf(tile);
  return point >= 1 && point <= 7;
}

bool CardChecker::checkHu(unsigned char* counts) { return splitFrom(counts, 1); }

// Backtracking over the counts: the lowest tile left must start a pung, be the
// pair, or start a chow. Every change is undone before returning, so the
// counts are as given afterwards. Tiles below `from` are all used up.
bool CardChecker::splitFrom(unsigned char* counts, int from) {
  const int tile = lowestHeld(counts, from);
  if (tile == 0) {
    // Every tile is used up, so the split is complete if a pair was set aside on the way.
    return m_btJiang != 0;
  }
  // Holding three does not force a pung. With 1 1 1 2 3, taking the pung leaves 2 3, which fails;
  // the counts are restored, the pair of 1 is tried, and the chow 1 2 3 finishes the hand.
  if (counts[tile] >= 3) {
    counts[tile] -= 3;
    // Continues from the same tile, not the next, because a fourth copy may still be left.
    const bool found = splitFrom(counts, tile);
    counts[tile] += 3;
    if (found) {
      return true;
    }
  }
  if (m_btJiang == 0 && counts[tile] >= 2) {
    m_btJiang = static_cast<unsigned char>(tile);
    counts[tile] -= 2;
    const bool found = splitFrom(counts, tile);
    counts[tile] += 2;
    if (found) {
      return true;
    }
    // Clears the failed choice, so that a later tile can be the pair once this one has gone into a
    // chow.
    m_btJiang = 0;
  }
  if (!chowStartsAt(tile) || counts[tile + 1] == 0 || counts[tile + 2] == 0) {
    return false;
  }
  --counts[tile];
  --counts[tile + 1];
  --counts[tile + 2];
  const bool found = splitFrom(counts, tile);
  ++counts[tile];
  ++counts[tile + 1];
  ++counts[tile + 2];
  return found;
}

bool CardChecker::isPengPengHu() const {
  int pairs = 0;
  for (int tile = 1; tile <= kLastTileSlot; ++tile) {
    const int count = m_btCardCount[tile];
    if (count == 2) {
      // Exactly one pair is allowed, and every other held value must be a pung; four concealed
      // copies of a tile fail the test.
      ++pairs;
    } else if (count != 0 && count != 3) {
      return false;
    }
  }
  if (pairs != 1) {
    return false;
  }
  for (int i = 0; i < m_nEatCount; ++i) {
    if (m_EatCards[i].m_btKind == kEatChow || m_EatCards[i].m_btKind > kEatConcealedKong) {
      return false;
    }
  }
  return true;
}

bool CardChecker::isJiangJiangHu() const {
  if (m_nCardCount == 0) {
    return false;
  }
  for (int i = 0; i < m_nCardCount; ++i) {
    if (!isPoint258(m_btCards[i])) {
      return false;
    }
  }
  for (int i = 0; i < m_nEatCount; ++i) {
    // Three consecutive values cannot all be 2, 5 or 8, so a chow is refused by its kind alone.
    if (m_EatCards[i].m_btKind == kEatChow || !isPoint258(m_EatCards[i].m_btSecond)) {
      return false;
    }
  }
  return true;
}

bool CardChecker::isQingYiSe() const {
  if (m_nCardCount == 0) {
    return false;
  }
  const unsigned char suit = suitOf(m_btCards[0]);
  // In the two-player game only the character suit counts, so a hand made up of honours is not a
  // one-suit win.
  if (m_btGameType == kTwoPlayerGame && suit != kColorCharacters) {
    return false;
  }
  for (int i = 0; i < m_nCardCount; ++i) {
    if (suitOf(m_btCards[i]) != suit) {
      return false;
    }
  }
  for (int i = 0; i < m_nEatCount; ++i) {
    if (suitOf(m_EatCards[i].m_btSecond) != suit) {
      return false;
    }
  }
  return true;
}

bool CardChecker::isQuanQiuRen() const { return m_nCardCount == 2 && m_btCards[0] == m_btCards[1]; }

unsigned short CardChecker::is7Duizi() const {
  if (m_nCardCount != kSevenPairsTiles) {
    return 0;
  }
  int quads = 0;
  for (int tile = 1; tile <= kLastTileSlot; ++tile) {
    const int count = m_btCardCount[tile];
    // A quad stands for two pairs: one quad and five pairs make 4 + 10 = 14 tiles and give
    // kHuSevenPairsQuad, while two or more quads give kHuSevenPairsQuads.
    if (count == kQuad) {
      ++quads;
    } else if (count != 0 && count != 2) {
      return 0;
    }
  }
  if (quads == 0) {
    return kHuSevenPairs;
  }
  return quads == 1 ? kHuSevenPairsQuad : kHuSevenPairsQuads;
}

// Leaves out values that name no tile in the current game: multiples of 10 in the four-seat game,
// 10 to 20 in the two-player game.
bool CardChecker::isCandidate(int tile) const {
  if (m_btGameType == kFourSeatGame) {
    return tile % 10 != 0;
  }
  if (m_btGameType == kTwoPlayerGame) {
    return tile <= 9 || tile >= kFirstHonour;
  }
  return true;
}

// Fills m_btTingCards and m_wHuFlags in step, so that entry k of one belongs to entry k of the
// other, in ascending tile order and up to kMaxWaits entries. The hand has to be one tile short of
// complete, since canHu adds each candidate to it.
int CardChecker::canTing() {
  m_nTingCount = 0;
  const bool all258 = m_btGameType == kFourSeatGame && isTingJiangJiangHu();
  for (int tile = 1; tile <= kHighestSuitedTile && m_nTingCount < kMaxWaits; ++tile) {
    // With four copies already held there is no fifth to wait for.
    if (!isCandidate(tile) || m_btCardCount[tile] >= kQuad) {
      continue;
    }
    // Skips the full search for tiles that cannot fit. The exception is a hand of nothing but 2, 5
    // and 8: it can win on a 28 even with no tile near it, because that shape needs no groups.
    if (isolated(tile) && !(all258 && isPoint258(tile))) {
      continue;
    }
    const unsigned short flags = canHu(static_cast<unsigned char>(tile));
    if (flags != 0) {
      m_btTingCards[m_nTingCount] = static_cast<unsigned char>(tile);
      m_wHuFlags[m_nTingCount] = flags;
      ++m_nTingCount;
    }
  }
  return m_nTingCount > 0 ? 1 : 0;
}

// Tests the three places the tile can take in a chow: for 15 these are 13 14, 14 16 and 16 17. The
// point limits stop a chow from crossing into another suit, so for 11 only 12 13 is tried. The
// result says that a chow exists, not which one.
int CardChecker::canEat(unsigned char tile) const {
  if (!takesTile(tile)) {
    return 0;
  }
  const int point = pointOf(tile);
  if (point < 1) {
    return 0;
  }
  const bool below = point >= 3 && getPoint(tile - 2) > 0 && getPoint(tile - 1) > 0;
  const bool around = point >= 2 && point <= 8 && getPoint(tile - 1) > 0 && getPoint(tile + 1) > 0;
  const bool above = point <= 7 && getPoint(tile + 1) > 0 && getPoint(tile + 2) > 0;
  return below || around || above ? 1 : 0;
}

int CardChecker::canPeng(unsigned char tile) const { return getPoint(tile) >= 2 ? 1 : 0; }

// An offered tile needs exactly three held copies. With kNoTile the hand itself is searched for
// four of a kind, and the lowest one found is left in m_btFindCard; the offered case does not
// touch that member.
int CardChecker::canGang(unsigned char tile) {
  if (tile != kNoTile) {
    return getPoint(tile) == 3 ? 1 : 0;
  }
  for (int held = 1; held <= kHighestSuitedTile; ++held) {
    if (m_btCardCount[held] == kQuad) {
      m_btFindCard = static_cast<unsigned char>(held);
      return 1;
    }
  }
  return 0;
}

int CardChecker::canBu(unsigned char tile) { return canGang(tile); }

int CardChecker::hasCards() const { return 0; }

bool CardChecker::isTing7Duizi() const {
  int odd = 0;
  for (int tile = 1; tile <= kLastTileSlot; ++tile) {
    // Three of a kind counts as odd too: a fourth copy turns it into a quad, which is7Duizi
    // accepts.
    if (m_btCardCount[tile] % 2 != 0) {
      ++odd;
    }
  }
  return odd == 1;
}

// Looks at the concealed tiles only; the melds are checked by isJiangJiangHu when canTing tries a
// tile through canHu.
bool CardChecker::isTingJiangJiangHu() const {
  for (int i = 0; i < m_nCardCount; ++i) {
    if (!isPoint258(m_btCards[i])) {
      return false;
    }
  }
  return true;
}

bool CardChecker::isTingPengPengHu() const {
  for (int i = 0; i < m_nEatCount; ++i) {
    const unsigned char kind = m_EatCards[i].m_btKind;
    if (kind != kEatPung && kind != kEatExposedKong) {
      return false;
    }
  }
  int singles = 0;
  int pairs = 0;
  for (int tile = 1; tile <= kLastTileSlot; ++tile) {
    const int count = m_btCardCount[tile];
    if (count == kQuad) {
      return false;
    }
    singles += count == 1 ? 1 : 0;
    pairs += count == 2 ? 1 : 0;
  }
  // Either a lone tile waits to become the pair, or one of two pairs waits to become a pung while
  // the other stays the pair.
  return (singles == 1 && pairs == 0) || (singles == 0 && pairs == 2);
}

bool CardChecker::isTingQuanQiuRen() const { return m_nCardCount == 1; }

int CardChecker::getColorCount(int suit) const {
  if (suit < 0 || suit >= kCountedSuits) {
    return 0;
  }
  return m_btColorCount[suit];
}

const char* CardChecker::getHuTypeName(int fan, int index) {
  const int row = getHuTimesIndex(fan, index);
  // getHuTimesIndex also gives -1 for a column out of range, so once the row is known to be 0 or
  // more, both subscripts are valid. An empty table cell gives an empty name instead of a null
  // pointer.
  if (row < 0 || HuTypes[row][index] == nullptr) {
    return "";
  }
  return HuTypes[row][index];
}

// Finds the first row whose entry in HuTimes equals the fan exactly; a fan that is not listed
// gives -1 and is not rounded to a neighbouring row.
int CardChecker::getHuTimesIndex(int fan, int index) {
  if (index < 0 || index >= kHuTypesColumns) {
    return -1;
  }
  for (int row = 0; row < kHuTimesRows; ++row) {
    if (HuTimes[row] == fan) {
      return row;
    }
  }
  return -1;
}
