#pragma once

// Stands in for what the shared windows ask of the share chooser, the quick
// payment and the relief box until those are built: the last quick-pay
// point, and how often each was asked for.
namespace pending {

inline int& shareChooserOpens() {
  static int opens = 0;
  return opens;
}

inline int& quickPays() {
  static int pays = 0;
  return pays;
}

inline int& reliefWithShareShows() {
  static int shows = 0;
  return shows;
}

inline int& lastQuickPayPoint() {
  static int point = 0;
  return point;
}

inline void doQuickPay() { ++quickPays(); }
inline void showReliefWithShare() { ++reliefWithShareShows(); }
inline void showShareChooser() { ++shareChooserOpens(); }

}  // namespace pending
