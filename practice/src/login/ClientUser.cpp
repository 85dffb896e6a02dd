#include "ClientUser.h"

#include <algorithm>
#include <limits>

#include "Accounts.h"

namespace practice {
namespace {

constexpr int kStartingLevel = 1;
constexpr int kFirstLevelExperience = 100;
constexpr const char* kPracticeOrigin = "练习场";

std::int32_t clamped(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void ClientUser::setVipLevel(int level) {
  auto bits = static_cast<std::uint8_t>((std::clamp(level, 0, int{kVipMask}) & kVipMask) << kVipShift);
  flags = static_cast<std::uint8_t>((flags & ~(kVipMask << kVipShift)) | bits);
}

ClientUser clientUserOf(const Account& account) {
  ClientUser user;
  user.chrId = clamped(account.id);
  user.account = account.account;
  user.nickName = account.nickname;
  user.flags = account.sex == 1 ? ClientUser::kGirlFlag : 0;
  user.gold = clamped(account.gold);
  user.stats[ClientUser::kLevel] = kStartingLevel;
  user.stats[ClientUser::kNextLevelExperience] = kFirstLevelExperience;
  user.from = kPracticeOrigin;
  user.silver = clamped(account.coins);
  return user;
}

void writeClientUser(WireWriter& out, const ClientUser& user) {
  out.i32(user.chrId);
  out.str(user.account, kAccountField);
  out.str(user.nickName, kNickNameField);
  out.u8(user.flags);
  out.i32(user.gold);
  for (std::int32_t stat : user.stats) {
    out.i32(stat);
  }
  out.i32(user.reserve);
  out.str(user.from, kFromField);
  out.u8(user.seat);
  out.str(user.guild, kGuildField);
  out.str(user.guildPosition, kGuildField);
  out.i32(user.charm);
  out.i32(user.silver);
  out.u16(user.medal);
  out.u8(user.reserveByte);
}

}  // namespace practice
