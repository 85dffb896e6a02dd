#pragma once

#include <cstdint>

#include "GAME/rules/EatCard.h"

// Shapes a winning hand can have; canHu() ORs them.
enum HUFLAG : unsigned short {
  kHuPlain = 1,             // pungs and chows plus one pair (game type 0: a 2/5/8 pair)
  kHuAllPungs = 2,          // every group a pung or kong
  kHuAll258 = 4,            // game type 0: every tile of point 2, 5 or 8
  kHuOneSuit = 8,           // every tile of one suit (game type 2: characters)
  kHuOnlyPairLeft = 16,     // the hand is down to one pair
  kHuSevenPairs = 32,       // seven pairs, no quad
  kHuSevenPairsQuad = 64,   // seven pairs, one of them a quad
  kHuSevenPairsQuads = 128  // seven pairs, two or more quads
};

// Analyses one player's own hand: which tiles complete it, with which shapes,
// and what it could claim. A plain value object without allocation: build it
// from a copy of the hand, fill it, ask, and throw it away.
//
// Tile bytes that do not fit the tile tables (above 40, such as a face-down
// 240) are not taken into the hand, so a bad byte from outside can neither
// overrun the tables nor be mistaken for a tile.
class CardChecker {
 public:
  static constexpr int kTileSlots = 41;  // tile values 0 to 40
  static constexpr int kMaxHand = 41;
  static constexpr int kMaxMelds = 4;
  static constexpr int kMaxWaits = 30;

  CardChecker() = default;

  // The rule set of every checker: 0 four seats, 2 two players, other values
  // the plain rules (no 2/5/8 pair, chows in every suit).
  static void setGameType(unsigned char gameType);
  static unsigned char m_btGameType;

  // The concealed tiles (n is clamped to 0..41), sorted ascending and counted.
  void setCards(const unsigned char* cards, int n);
  // The melds (n is clamped to 0..4).
  void setEatCards(const EATCARD* melds, int n);
  // Appends a tile (no re-sorting); ignored when the hand is full.
  void addCard(unsigned char tile);
  // Removes the first tile equal to it; a tile not held changes nothing.
  void delCard(unsigned char tile);
  // How many of that tile the hand holds.
  int getPoint(int tile) const;

  // The shapes of the hand with the tile added (0: no win); tile 0 tests the
  // hand as it is. The hand holds the same tiles afterwards.
  unsigned short canHu(unsigned char tile);
  // Fills the waits and their shapes; 1 when there is at least one wait.
  int canTing();

  // Claims the hand could make with that tile.
  int canEat(unsigned char tile) const;
  int canPeng(unsigned char tile) const;
  // A tile: the hand holds three of it. Tile 0: the first tile held four times
  // becomes m_btFindCard.
  int canGang(unsigned char tile);
  int canBu(unsigned char tile);
  int hasCards() const;

  // Hints at the shape a one-short hand is heading for.
  bool isTing7Duizi() const;
  bool isTingJiangJiangHu() const;
  bool isTingPengPengHu() const;
  bool isTingQuanQiuRen() const;
  int getColorCount(int suit) const;

  // The two-player fan table: the name of the item worth `fan` with code
  // index + 1 (empty when there is none), and the row of that fan value (-1
  // when there is none or the index is outside the row).
  static const char* getHuTypeName(int fan, int index);
  static int getHuTimesIndex(int fan, int index);

  // The structure test over 41 tile counts: pungs and chows plus one pair. Changes the counts
  // while it searches and restores them; leaves m_btJiang on the pair found.
  bool checkHu(unsigned char* counts);
  bool isPengPengHu() const;
  bool isJiangJiangHu() const;
  bool isQingYiSe() const;
  bool isQuanQiuRen() const;
  // 0, or the seven-pairs flag that fits the number of quads.
  unsigned short is7Duizi() const;

  unsigned char m_btFindCard = 0;
  EATCARD m_EatCards[kMaxMelds] = {};
  std::int16_t m_nEatCount = 0;
  unsigned char m_btJiang = 0;
  unsigned char m_btCards[kMaxHand] = {};
  std::int16_t m_nCardCount = 0;
  unsigned char m_btCardCount[kTileSlots] = {};
  unsigned char m_btJiangCount = 0;
  unsigned char m_btColorCount[4] = {};
  unsigned char m_btTingCards[kMaxWaits] = {};
  std::int32_t m_nTingCount = 0;
  unsigned short m_wHuFlags[kMaxWaits] = {};

 private:
  bool takesTile(unsigned char tile) const;
  bool chowStartsAt(int tile) const;
  bool splitFrom(unsigned char* counts, int from);
  int lowestSingle() const;
  bool isolated(int tile) const;
  bool isCandidate(int tile) const;
  unsigned short shapeFlags() const;
  unsigned short structureFlags();
};
