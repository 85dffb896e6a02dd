#pragma once

#include <cstdint>

class SocketInputStream;

// A goods entry of the game-currency shop (column 2: the prize exchange).
struct SHOPITEM {
  static constexpr unsigned kMinWireSize = 11;  // both texts empty
  enum : std::uint8_t {
    kCurrency0 = 0,
    kCurrency1 = 1,
  };

  std::uint16_t m_wId;  // sent back when buying
  char m_sName[34];
  std::uint16_t m_wIconId;
  std::uint8_t m_btCurrency;
  std::int32_t m_nPrice;
  char m_sDesc[1284];  // rich text

  void Read(SocketInputStream& in);
};
