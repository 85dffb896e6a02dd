#pragma once

#include <cstdint>

class SocketInputStream;

// A gift that can be sent at the table.
struct GIFTITEM {
  static constexpr unsigned kMinWireSize = 11;  // both texts empty

  char m_sIcon[64];
  char m_sName[66];
  std::uint8_t m_btHidden;
  std::int32_t m_nPrice;  // in currency 0
  std::int32_t m_nCharm;  // charm the receiver gains

  void Read(SocketInputStream& in);
};
