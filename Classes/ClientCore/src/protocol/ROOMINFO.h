#pragma once

#include <cstdint>
#include <limits>

class SocketInputStream;

// A room of the lobby's room list; the list keeps whole records.
struct ROOMINFO {
  static constexpr unsigned kMinWireSize = 30;  // every text empty
  static constexpr std::int32_t kNoUpperLimit = std::numeric_limits<std::int32_t>::max();
  static constexpr std::uint8_t kHotAbove = 60;

  std::int16_t m_nRoomId;  // the room's position in the list
  std::uint8_t m_btReserve;
  std::uint8_t m_btFlagPicture;  // fills the room-flag picture name
  char m_sName[36];
  std::int32_t m_nRate;
  std::int32_t m_nReserve1;
  std::int32_t m_nReserve2;
  std::uint8_t m_btHot;
  std::uint8_t m_btReserve2;
  std::int32_t m_nMinGold;
  std::int32_t m_nMaxGold;
  std::int16_t m_nReserve3;
  char m_sReserve[242];

  void Read(SocketInputStream& in);

  bool hasUpperLimit() const { return m_nMaxGold != kNoUpperLimit; }
  bool isHot() const { return m_btHot > kHotAbove; }
};
