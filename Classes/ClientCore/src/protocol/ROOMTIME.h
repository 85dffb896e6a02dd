#pragma once

#include <cstdint>

class SocketInputStream;

// A room's daily opening hours, seconds since midnight.
struct ROOMTIME {
  static constexpr unsigned kMinWireSize = 8;
  static constexpr std::int32_t kAllDay = 86400;

  std::int32_t m_nOpen;
  std::int32_t m_nClose;

  void Read(SocketInputStream& in);
};
