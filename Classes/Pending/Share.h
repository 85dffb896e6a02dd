#pragma once

// Stands in for the share feature until it is built: the current share
// point and its two award values.
class Share {
 public:
  static constexpr int kWelfarePoint = 5;

  static Share* singleton();
  void shareSuccess() { ++successes; }
  void setSharePoint(int point) { m_nSharePoint = point; }
  void showChooseChannel() { ++chooserShows; }

  int m_nSharePoint = 0;
  int m_nAwardGold = 0;
  int m_nAwardLove = 0;
  int successes = 0;
  int chooserShows = 0;
};
