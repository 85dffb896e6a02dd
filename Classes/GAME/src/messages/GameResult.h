#pragma once

#include <cstdint>

class SocketInputStream;

// The four-seat game's result of a hand (the body of the game-over message):
// a 16-byte head and one 83-byte record per seat. A rate of 0 is a drawn hand,
// and then nothing follows the rate.
struct GAMERESULT {
  static constexpr unsigned kSeats = 4;
  static constexpr unsigned kHeadBytes = 16;
  static constexpr unsigned kSeatBytes = 83;
  static constexpr unsigned kMaxBytes = kHeadBytes + kSeats * kSeatBytes;  // 348
  // The name takes a length byte and 42 bytes of GBK text; stored as UTF-8.
  static constexpr unsigned kNameWireBytes = 42;
  static constexpr unsigned kNameField = 64;

  struct Seat {
    std::int32_t m_nChrId;
    char m_sName[kNameField];
    std::uint16_t m_wHuFlag;   // 0: this seat did not win
    std::uint16_t m_wHuFlag2;  // the second kong word
    std::uint8_t m_btBirdCount;
    std::int16_t m_nFan;  // fan with the piao stake: above 0 won, below 0 lost
    std::int32_t m_nExp;
    std::int32_t m_nNextExp;
    std::int32_t m_nLevel;
    std::int32_t m_nScore;  // net of the service fee
    std::int32_t m_nGold;   // currency 0 after the hand, or match points
  };

  std::int32_t m_nRate;
  std::int32_t m_nBankerChrId;
  std::int32_t m_nSecondChrId;  // compared with the banker's by the settlement
  std::int32_t m_nServiceFee;
  Seat m_aSeats[kSeats];

  bool read(SocketInputStream& in);
};
