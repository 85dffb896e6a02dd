#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "../Wire.h"

namespace practice {

struct Account;

// The user record carried by the login result, the enter-table message and
// the user-info reply, in the service's own terms. writeClientUser puts it
// on the wire in wire order (which is not the order of the client's copy).
struct ClientUser {
  // m_btFlags: bit 0 sex, bits 3 to 6 VIP level.
  static constexpr std::uint8_t kGirlFlag = 0x01;
  static constexpr int kVipShift = 3;
  static constexpr std::uint8_t kVipMask = 0x0F;

  enum Stat { kLevel, kExperience, kNextLevelExperience, kWins, kLosses, kDraws, kEscapes, kCurrency2, kStatCount };

  std::int32_t chrId = 0;
  std::string account;
  std::string nickName;
  std::uint8_t flags = 0;
  std::int32_t gold = 0;
  std::array<std::int32_t, kStatCount> stats{};
  std::int32_t reserve = 0;
  std::string from;
  std::uint8_t seat = 0;
  std::string guild;
  std::string guildPosition;
  std::int32_t charm = 0;
  std::int32_t silver = 0;
  std::uint16_t medal = 0;
  std::uint8_t reserveByte = 0;

  void setVipLevel(int level);
};

// The record of an account as the login shows it (no table seat yet).
ClientUser clientUserOf(const Account& account);

// Field sizes of the record's texts, terminator included.
inline constexpr std::size_t kAccountField = 41;
inline constexpr std::size_t kNickNameField = 256;
inline constexpr std::size_t kFromField = 129;
inline constexpr std::size_t kGuildField = 65;

void writeClientUser(WireWriter& out, const ClientUser& user);

}  // namespace practice
