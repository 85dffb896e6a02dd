#pragma once

#include <cstdint>

class SocketInputStream;

// A bag item: 65 bytes on the wire, kept by the bag.
struct CLIENTITEM {
  static constexpr unsigned kWireSize = 65;
  static constexpr unsigned kMinWireSize = kWireSize;
  static constexpr unsigned kNameWidth = 16;  // the name always takes 16 bytes after its length
  enum : unsigned {
    kValueCount = 6,  // uses left, or the end of validity of a time-limited item
    kValueLimit = 7,  // total uses, or minus the validity period of a time-limited item
    kValues = 8,
  };

  std::uint8_t m_btPlace;  // an added item of place 100 or more is not the bag's
  std::int64_t m_nItemId;
  char m_sName[33];
  std::uint8_t m_btKind;
  std::uint8_t m_btAttr1;
  std::uint8_t m_btAttr2;
  std::uint16_t m_wIconId;
  std::uint16_t m_wCountMode;
  std::int32_t m_anValue[kValues];

  void Read(SocketInputStream& in);

  bool isTimeLimited() const { return m_anValue[kValueLimit] < 0; }
};
