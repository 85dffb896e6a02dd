#pragma once

#include <cstdint>
#include <string>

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

  void armShare(const std::string& unit, int bonus) {
    m_bShareOpen = true;
    m_sShareUnit = unit;
    m_nShareBonus = bonus;
  }

  std::uint8_t m_btRequest = kShowState;
  bool m_bShareOpen = false;
  std::string m_sShareUnit;
  int m_nShareBonus = 0;
};
