#pragma once

#include <cstdint>

class SocketInputStream;

// The two-player game's result of a hand: 77 packed bytes.
struct ERMJGAMERESULT {
  static constexpr unsigned kBytes = 77;
  static constexpr unsigned kItems = 20;

  enum Result : std::uint8_t {
    kDrawn = 0,
    kWon = 1,
    kNothingToShow = 2,
  };

  std::uint8_t m_btResult;
  std::int32_t m_nWinChrId;
  std::int32_t m_nLostChrId;
  std::int16_t m_nBaseTimes;   // base fan
  std::int16_t m_nExtraTimes;  // fan added by doubling
  std::int16_t m_nMultiple;    // doubling multiplier, 1 for none
  std::int32_t m_nWinScore;
  std::int32_t m_nLostScore;
  std::uint8_t m_btItemCount;
  // Item i: its code (the 1-based name index in its fan-value row) and value.
  std::uint8_t m_abtItemCode[kItems];
  std::uint8_t m_abtItemValue[kItems];

  // Fails the stream when the item count exceeds the arrays.
  bool read(SocketInputStream& in);
};
