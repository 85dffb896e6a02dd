#pragma once

#include "VKControls/windows/VWindow.h"

// Stands in for the table's claim bar until it is built: a hidden window that
// takes the calls the table makes of it.
class WCPGBar : public VWindow {
 public:
  static WCPGBar* create();
  void showQuestEatBar(unsigned char flag) {
    lastFlag = flag;
    setVisible(flag != 0);
  }
  void selectEatCard(unsigned char flag, const unsigned char*, unsigned char flag2, const unsigned char*) {
    lastFlag = flag | flag2;
  }
  // Forgets the chosen ways of the last offer (a new deal).
  void clearChoices() { lastFlag = 0; }
  void onBtnClickOnTV(int) { setVisible(false); }
  unsigned char lastFlag = 0;
};
