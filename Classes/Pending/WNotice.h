#pragma once

#include <string>

#include "Platform/core/Object.h"

// Stands in for the notice window until it is built: which of its views was
// asked for, its current type and its timed-notice settings.
class WNotice : public platform::Object {
 public:
  static WNotice* singleton();

  void showNotice() {
    ++noticeShows;
    visible = true;
  }
  void showFreeGift() {
    ++freeGiftShows;
    visible = true;
  }
  void onBtnCloseClick() { visible = false; }
  void setShowTime(const std::string& time) {
    showTime = time;
    timedNotice = false;
  }
  bool isVisible() const { return visible; }
  void refreshLoginGift() { ++loginGiftRefreshes; }

  int m_nCurType = 0;
  bool m_bShown = false;
  bool timedNotice = true;
  std::string showTime;
  bool visible = false;
  int noticeShows = 0;
  int freeGiftShows = 0;
  int loginGiftRefreshes = 0;
};
