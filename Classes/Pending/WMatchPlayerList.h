#pragma once

#include <vector>

#include "ClientCore/protocol/MATCHPLAYERORD.h"

// Stands in for the match ranking until it is built: entries found by
// nickname, and counts of the sorts and table states asked for.
class WMatchPlayerList {
 public:
  static WMatchPlayerList* singleton();
  const MATCHPLAYERORD* getMatchPlayer(const char* nickname) const;
  void sortMatchPlayer() { ++sorts; }
  void clearMatchPlayers() { entries.clear(); }
  void clearNikenameCache() {}
  void setTalbeState(int table, int state) { ++tableStates; }
  void refreshTableOrd() {}
  void setVisible(bool shown) { visible = shown; }

  std::vector<MATCHPLAYERORD> entries;
  int sorts = 0;
  int tableStates = 0;
  bool visible = false;
};
