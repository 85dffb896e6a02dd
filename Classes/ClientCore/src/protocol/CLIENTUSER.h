#pragma once

#include <cstdint>

class SocketInputStream;

// The user record carried by the login, enter-table and user-info messages
// and copied whole into a player. Members are in memory order; the wire order
// differs (see Read).
struct CLIENTUSER {
  enum : unsigned {
    kStatLevel = 0,
    kStatExperience = 1,
    kStatNextLevel = 2,
    kStatFirstResult = 3,  // four result counters: [3] wins, then [4] to [6]
    kResultCounters = 4,
    kStatCurrency2 = 7,
    kStats = 8,
  };
  enum : std::uint8_t {
    kFlagGirl = 0x01,
    kVipShift = 3,
    kVipMask = 0x0F,
  };

  std::int32_t m_nChrId;
  char m_sAccount[41];
  char m_sNickName[256];
  std::uint8_t m_btFlags;
  std::int32_t m_nGold;    // currency 0
  std::int32_t m_nSilver;  // currency 1
  std::int32_t m_anStats[kStats];
  std::int32_t m_nReserve;
  char m_sFrom[129];
  std::uint8_t m_btSeat;
  char m_sGuild[65];
  char m_sGuildPosition[65];
  std::uint16_t m_wMedal;  // 0 none, 1 bronze, 2 silver, 3 gold
  std::int32_t m_nCharm;
  std::uint8_t m_btReserve;

  void Read(SocketInputStream& in);

  bool isGirl() const { return (m_btFlags & kFlagGirl) != 0; }
  int vipLevel() const { return (m_btFlags >> kVipShift) & kVipMask; }
  // Sum of the four result counters; 0 means no rate can be given.
  std::int64_t resultCount() const;
};

static_assert(sizeof(CLIENTUSER) == 620, "the user record is copied whole");
