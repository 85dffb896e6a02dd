#include "Accounts.h"

#include "../Store.h"
#include "../web/Signature.h"

namespace practice {
namespace {

constexpr const char* kColumns = "id, account, password_md5, nickname, sex, gold, coins, love, phone";

Account readAccount(const Statement& row) {
  Account account;
  account.id = row.integer(0);
  account.account = row.text(1);
  account.passwordMd5 = row.text(2);
  account.nickname = row.text(3);
  account.sex = static_cast<int>(row.integer(4));
  account.gold = row.integer(5);
  account.coins = row.integer(6);
  account.love = row.integer(7);
  account.phone = row.text(8);
  return account;
}

std::string deviceKey(std::string_view deviceId) { return std::string(deviceId.substr(0, Accounts::kDeviceIdLength)); }

}  // namespace

Accounts::Accounts(Store& store) : store_(store) { createTables(); }

void Accounts::createTables() {
  store_.execute(
      "CREATE TABLE IF NOT EXISTS account_devices ("
      " account_id INTEGER NOT NULL, device TEXT NOT NULL,"
      " PRIMARY KEY (account_id, device))");
  store_.execute(
      "CREATE TABLE IF NOT EXISTS platform_tokens ("
      " account_id INTEGER PRIMARY KEY, token_md5 TEXT NOT NULL)");
}

std::optional<Account> Accounts::first(std::string_view sql, std::string_view key) {
  Statement query = store_.prepare(sql);
  query.bind(1, key);
  if (!query.step()) {
    return std::nullopt;
  }
  return readAccount(query);
}

std::optional<Account> Accounts::byName(std::string_view account) {
  return first(std::string("SELECT ") + kColumns + " FROM accounts WHERE account = ?", account);
}

std::optional<Account> Accounts::byPhone(std::string_view phone) {
  if (phone.empty()) {
    return std::nullopt;
  }
  return first(std::string("SELECT ") + kColumns + " FROM accounts WHERE phone = ? ORDER BY id LIMIT 1", phone);
}

std::optional<Account> Accounts::byId(std::int64_t id) {
  Statement query = store_.prepare(std::string("SELECT ") + kColumns + " FROM accounts WHERE id = ?");
  query.bind(1, id);
  if (!query.step()) {
    return std::nullopt;
  }
  return readAccount(query);
}

std::optional<Account> Accounts::create(const NewAccount& fields) {
  if (byName(fields.account)) {
    return std::nullopt;
  }
  Statement insert = store_.prepare(
      "INSERT INTO accounts (account, password_md5, nickname, sex, gold, created) VALUES (?, ?, ?, ?, ?, ?)");
  insert.bind(1, fields.account).bind(2, fields.passwordMd5).bind(3, fields.nickname);
  insert.bind(4, static_cast<std::int64_t>(fields.sex))
      .bind(5, fields.gold.value_or(kStartingGold))
      .bind(6, fields.createdEpoch);
  if (!insert.run()) {
    return std::nullopt;
  }
  return byName(fields.account);
}

bool Accounts::setPasswordDigest(std::int64_t id, std::string_view passwordMd5) {
  Statement update = store_.prepare("UPDATE accounts SET password_md5 = ? WHERE id = ?");
  update.bind(1, passwordMd5).bind(2, id);
  return update.run();
}

bool Accounts::bindPhone(std::int64_t id, std::string_view phone) {
  std::optional<Account> holder = byPhone(phone);
  if (holder && holder->id != id) {
    return false;
  }
  Statement update = store_.prepare("UPDATE accounts SET phone = ? WHERE id = ?");
  update.bind(1, phone).bind(2, id);
  return update.run();
}

void Accounts::rememberDevice(std::int64_t id, std::string_view deviceId) {
  if (deviceId.empty()) {
    return;
  }
  Statement insert = store_.prepare("INSERT OR IGNORE INTO account_devices (account_id, device) VALUES (?, ?)");
  insert.bind(1, id).bind(2, deviceKey(deviceId));
  insert.run();
}

bool Accounts::usedDevice(std::int64_t id, std::string_view deviceId) {
  if (deviceId.empty()) {
    return false;
  }
  Statement query = store_.prepare("SELECT 1 FROM account_devices WHERE account_id = ? AND device = ?");
  query.bind(1, id).bind(2, deviceKey(deviceId));
  return query.step();
}

bool Accounts::setPlatformToken(std::int64_t id, std::string_view token) {
  Statement upsert = store_.prepare(
      "INSERT INTO platform_tokens (account_id, token_md5) VALUES (?, ?) "
      "ON CONFLICT(account_id) DO UPDATE SET token_md5 = excluded.token_md5");
  upsert.bind(1, id).bind(2, md5Hex(token));
  return upsert.run();
}

bool Accounts::platformTokenMatches(std::int64_t id, std::string_view token) {
  if (token.empty()) {
    return false;
  }
  Statement query = store_.prepare("SELECT token_md5 FROM platform_tokens WHERE account_id = ?");
  query.bind(1, id);
  if (!query.step()) {
    return false;
  }
  return sameDigest(query.text(0), md5Hex(token));
}

}  // namespace practice
