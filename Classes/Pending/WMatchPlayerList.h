#pragma once

#include <vector>

#include "ClientCore/protocol/MATCHPLAYERORD.h"

// Stands in for the match ranking until it is built: entries found by
// nickname, and a count of the sorts asked for.
class WMatchPlayerList {
 public:
  static WMatchPlayerList* singleton();
  const MATCHPLAYERORD* getMatchPlayer(const char* nickname) const;
  void sortMatchPlayer() { ++sorts; }

  std::vector<MATCHPLAYERORD> entries;
  int sorts = 0;
};
