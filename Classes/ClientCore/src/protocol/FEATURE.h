#pragma once

#include <cstdint>

class SocketInputStream;

// A player's look: two 32-bit words, eight bytes on the wire.
struct FEATURE {
  std::int32_t m_anValue[2];

  void Read(SocketInputStream& in);
};
