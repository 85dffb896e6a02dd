#pragma once

#include <cstdint>

class SocketInputStream;

// A ranking entry of a match. Entries are found by the nickname.
struct MATCHPLAYERORD {
  static constexpr unsigned kMinWireSize = 8;
  static constexpr std::uint16_t kRankMask = 0x1FFF;  // low 13 bits of the rank word
  static constexpr unsigned kStateShift = 13;         // the top 3 bits are the state
  static constexpr std::uint8_t kOutFrom = 3;         // states from here on: out of the match
  static constexpr unsigned kAccountWidth = 20;       // padded form of the result list
  static constexpr unsigned kExtraWidth = 24;

  std::uint16_t m_wRank;  // 0 for none
  std::uint8_t m_btState;
  char m_sNickName[41];
  char m_sExtra[49];  // second name, shown after the nickname when not empty
  std::int32_t m_nScore;

  // The ranking form: rank word, two texts, points.
  void Read(SocketInputStream& in);
  // The form of a match's result list: rank word, two padded texts, points,
  // then the state as a byte of its own.
  void ReadPadded(SocketInputStream& in);

  bool isOut() const { return m_btState >= kOutFrom; }

 private:
  void splitRankWord(std::uint16_t word);
};
