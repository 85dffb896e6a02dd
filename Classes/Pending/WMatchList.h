#pragma once

// Stands in for the match list until it is built: it holds no prize lines.
class WMatchList {
 public:
  static bool getMatchPrize(int matchId) { return false; }
};
