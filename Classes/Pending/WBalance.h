#pragma once

#include "VKControls/windows/VWindow.h"
struct GAMERESULT;
struct ERMJGAMERESULT;

// Stands in for the table's settlement window until it is built: a hidden window that
// takes the calls the table makes of it.
class WBalance : public VWindow {
 public:
  static WBalance* create();
  void showBalance(GAMERESULT&) { setVisible(true); }
  void showBalance(ERMJGAMERESULT&) { setVisible(true); }
  // Continue and Return both close it until the real window asks for more.
  void onBtnContinueClick(VControl*, platform::Point) { setVisible(false); }
  void onBtnReturnClick(VControl*, platform::Point) { setVisible(false); }
};
