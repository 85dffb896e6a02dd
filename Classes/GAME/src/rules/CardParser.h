#pragma once

#include "GAME/rules/CardChecker.h"

// Start-hand tests of the four-seat game.
class CardParser {
 public:
  static constexpr int kMaxCards = 20;

  CardParser() = default;

  // Copies up to 20 tiles, sorts and counts them; bytes above 40 are left out.
  void setCards(const unsigned char* cards, int n);
  // Some tile held four times.
  bool isSiXi() const;
  // No tile of point 2, 5 or 8.
  bool isBanbanHu() const;
  // One of the three suits missing.
  bool isQueYiSe() const;
  // At least two tiles held three times; the first two are remembered.
  bool is66Shun();
  // How many of the four start hands hold.
  int isFirstHu();
  int CanOut() const;

  unsigned char m_btCards[kMaxCards] = {};
  int m_nCardCount = 0;
  unsigned char m_btCardCount[CardChecker::kTileSlots] = {};
  unsigned char m_bt66Shun[2] = {};
};
