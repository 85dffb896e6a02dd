#pragma once

#include <cstdint>

class SocketInputStream;

// A match of the lobby's match list; the list keeps whole records.
struct TITLEMATCHINFO {
  static constexpr unsigned kMinWireSize = 23;  // empty name, no fee options
  static constexpr int kFeeOptions = 5;
  static constexpr std::int16_t kNewSignUpFrom = 40;
  // Start times are wall-clock seconds of the service's time zone: the epoch
  // seconds of the start plus this offset.
  static constexpr std::uint32_t kZoneOffset = 28800;
  enum : std::uint8_t {
    kStateCountdown = 0,
    kStateSignUp = 1,
    kStateRunning = 2,
    kStateEnded = 3,
  };

  std::int32_t m_nMatchId;
  std::uint8_t m_btKind;  // picks the row picture and the name colour
  char m_sTitle[67];      // empty in an update: the match is removed
  std::uint32_t m_dwStartTime;
  std::uint8_t m_btState;
  std::int32_t m_nReserve;
  std::int16_t m_nSignUpFlag;
  std::int16_t m_nNeeded;
  std::int16_t m_nSigned;
  std::uint8_t m_btReserve;
  std::uint8_t m_btFeeCount;  // options kept, at most kFeeOptions
  std::int32_t m_anFeeAmount[kFeeOptions];
  char m_asFeeName[kFeeOptions][41];

  void Read(SocketInputStream& in);

  bool isNewSignUp() const { return m_btState == kStateSignUp && m_nSignUpFlag >= kNewSignUpFrom; }
};
