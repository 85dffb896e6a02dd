#pragma once

// Stands in for the match information window until it is built: the marks
// the room scene reads and clears, and counts of what it was asked to do.
class WMatchInfo {
 public:
  static WMatchInfo* singleton() {
    static WMatchInfo info;
    return &info;
  }
  void showMatchInfo(int matchId, int, int) { shownMatch = matchId; }
  void showInSceneRoom(bool shown) { inSceneRoom = shown; }
  void registeControls(int) {}
  void setVisible(bool visible) { this->visible = visible; }

  bool m_bShareOffer = false;  // a fee sign-up offers sharing on entry
  bool m_bPendingSignUp = false;
  int shownMatch = -1;
  bool inSceneRoom = false;
  bool visible = false;
};
