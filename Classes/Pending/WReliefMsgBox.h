#pragma once

#include <cstdint>

// Stands in for the relief box until it is built: it never offers relief,
// counts how often it was asked to, and keeps what the next relief answer
// means.
class WReliefMsgBox {
 public:
  enum Request : std::uint8_t { kShowState = 0, kClaimMade = 1, kSilentQuery = 2 };

  static WReliefMsgBox* singleton() {
    static WReliefMsgBox box;
    return &box;
  }
  static int& withShareAsked() {
    static int asked = 0;
    return asked;
  }
  static bool showWithShare() {
    ++withShareAsked();
    return false;
  }

  std::uint8_t m_btRequest = kShowState;
};
