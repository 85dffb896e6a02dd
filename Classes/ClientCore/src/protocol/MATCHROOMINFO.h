#pragma once

#include <cstdint>

class SocketInputStream;

// A round of a match, nine bytes on the wire.
struct MATCHROOMINFO {
  static constexpr unsigned kWireSize = 9;
  static constexpr unsigned kMinWireSize = kWireSize;
  enum : std::uint8_t {
    kStateSignUp = 1,
    kStateRunning = 2,
    kStateEnded = 3,  // other values: preparing
  };

  std::uint16_t m_wRoundID;  // sent back when signing up for the round
  std::uint8_t m_btState;
  std::uint32_t m_dwStartTime;  // wall-clock seconds of the service's zone, as in the match list
  std::uint8_t m_abReserve[2];

  void Read(SocketInputStream& in);
};
