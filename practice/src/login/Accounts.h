#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace practice {

class Store;

// One account of the service. The password is kept only as the digest the
// login request carries (MD5 of the UTF-8 password, lower-case hex).
struct Account {
  std::int64_t id = 0;
  std::string account;
  std::string passwordMd5;
  std::string nickname;
  int sex = 0;  // 0 boy, 1 girl
  std::int64_t gold = 0;
  std::int64_t coins = 0;
  std::int64_t love = 0;
  std::string phone;  // the bound phone number, empty when none
};

struct NewAccount {
  std::string account;
  std::string passwordMd5;
  std::string nickname;
  int sex = 0;
  std::int64_t createdEpoch = 0;
  // The play money it starts with; the service's usual amount when unset.
  std::optional<std::int64_t> gold = std::nullopt;
};

// The accounts in the service's store, with the devices they were used on
// and the tokens of platform logins. Every value is bound, never pasted.
class Accounts {
 public:
  // Play money a new account starts with.
  static constexpr std::int64_t kStartingGold = 20000;
  // Devices are told apart by the first characters of their id, as many as
  // the login request carries.
  static constexpr std::size_t kDeviceIdLength = 15;

  explicit Accounts(Store& store);

  std::optional<Account> byName(std::string_view account);
  std::optional<Account> byPhone(std::string_view phone);
  std::optional<Account> byId(std::int64_t id);
  // Null when the name is taken or the store failed.
  std::optional<Account> create(const NewAccount& fields);

  bool setPasswordDigest(std::int64_t id, std::string_view passwordMd5);
  // False when the store failed or another account has the number: a
  // number names one account, as logins by phone need.
  bool bindPhone(std::int64_t id, std::string_view phone);

  void rememberDevice(std::int64_t id, std::string_view deviceId);
  bool usedDevice(std::int64_t id, std::string_view deviceId);

  // The token of the account's last platform login (kept as its digest).
  bool setPlatformToken(std::int64_t id, std::string_view token);
  bool platformTokenMatches(std::int64_t id, std::string_view token);

 private:
  std::optional<Account> first(std::string_view sql, std::string_view key);
  void createTables();

  Store& store_;
};

}  // namespace practice
