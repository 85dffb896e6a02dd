/*
 * Wraps SQLite in two layers: a Store that owns the connection and a Statement that owns one
 * prepared query. A failed open leaves the database pointer null, and a failed prepare leaves the
 * statement null. Later calls check for that and return false, zero or nothing, so callers test
 * results instead of catching exceptions.
 */
#include "Store.h"

#include <sqlite3.h>

#include <cstdio>

namespace practice {

Statement::Statement(sqlite3* database, std::string_view sql) {
  if (database == nullptr) {
    return;
  }
  // The length is passed along, so the text needs no terminating zero.
  if (sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "practice store: cannot prepare: %s\n", sqlite3_errmsg(database));
    statement_ = nullptr;
  }
}

Statement::~Statement() { sqlite3_finalize(statement_); }

Statement& Statement::bind(int index, std::int64_t value) {
  if (statement_ != nullptr) {
    sqlite3_bind_int64(statement_, index, value);
  }
  return *this;
}

Statement& Statement::bind(int index, std::string_view value) {
  if (statement_ != nullptr) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may go away before the
    // statement runs.
    sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  }
  return *this;
}

// False means either no more rows or an error; the two are not told apart here.
bool Statement::step() { return statement_ != nullptr && sqlite3_step(statement_) == SQLITE_ROW; }

bool Statement::run() {
  if (statement_ == nullptr) {
    return false;
  }
  int result = sqlite3_step(statement_);
  // A row also counts as success, though run() takes just one step and does not read it.
  if (result != SQLITE_DONE && result != SQLITE_ROW) {
    std::fprintf(stderr, "practice store: statement failed: %s\n", sqlite3_errstr(result));
    return false;
  }
  return true;
}

std::int64_t Statement::integer(int column) const {
  // Columns count from 0, unlike parameters.
  return statement_ != nullptr ? sqlite3_column_int64(statement_, column) : 0;
}

std::string Statement::text(int column) const {
  if (statement_ == nullptr) {
    return {};
  }
  const unsigned char* text = sqlite3_column_text(statement_, column);
  // Asked for after the text, so it is the length of that UTF-8 form. Using it keeps zero bytes
  // inside the value; an SQL NULL becomes an empty string.
  int length = sqlite3_column_bytes(statement_, column);
  return text != nullptr ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(length))
                         : std::string();
}

void Statement::reset() {
  if (statement_ != nullptr) {
    sqlite3_reset(statement_);
    // sqlite3_reset() keeps the old bindings. Once cleared, a parameter not bound again reads as
    // NULL.
    sqlite3_clear_bindings(statement_);
  }
}

Store::Store(const std::string& path) {
  const char* name = path.empty() ? ":memory:" : path.c_str();
  if (sqlite3_open(name, &database_) != SQLITE_OK) {
    // SQLite usually hands out a connection even when opening fails; it carries the message and
    // still has to be closed.
    std::fprintf(stderr, "practice store: cannot open %s: %s\n", name, sqlite3_errmsg(database_));
    sqlite3_close(database_);
    database_ = nullptr;
    return;
  }
  execute("PRAGMA journal_mode=WAL");
  execute("PRAGMA synchronous=NORMAL");
  // A damaged or foreign file opens without complaint and fails at the first
  // statement: refuse it here, and leave it as it is, rather than run a
  // service whose every write is lost.
  if (!createSchema()) {
    std::fprintf(stderr, "practice store: %s is not a usable database\n", name);
    sqlite3_close(database_);
    database_ = nullptr;
  }
}

Store::~Store() { sqlite3_close(database_); }

bool Store::execute(std::string_view sql) {
  if (database_ == nullptr) {
    return false;
  }
  char* error = nullptr;
  // sqlite3_exec() needs a terminated string, which a view does not promise.
  std::string statement(sql);
  if (sqlite3_exec(database_, statement.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::fprintf(stderr, "practice store: %s\n", error != nullptr ? error : "failed");
    sqlite3_free(error);
    return false;
  }
  return true;
}

// Runs at each open. IF NOT EXISTS leaves an existing table as it is, so a column added to this
// text does not reach databases created earlier.
bool Store::createSchema() {
  constexpr std::string_view kValues =
      "CREATE TABLE IF NOT EXISTS service_values ("
      " key TEXT PRIMARY KEY, value TEXT NOT NULL)";
  constexpr std::string_view kAccounts =
      "CREATE TABLE IF NOT EXISTS accounts ("
      " id INTEGER PRIMARY KEY AUTOINCREMENT,"
      " account TEXT NOT NULL UNIQUE,"
      " password_md5 TEXT NOT NULL,"
      " nickname TEXT NOT NULL,"
      " sex INTEGER NOT NULL DEFAULT 0,"
      " gold INTEGER NOT NULL DEFAULT 0,"
      " coins INTEGER NOT NULL DEFAULT 0,"
      " love INTEGER NOT NULL DEFAULT 0,"
      " phone TEXT NOT NULL DEFAULT '',"
      " created INTEGER NOT NULL DEFAULT 0)";
  return execute(kValues) && execute(kAccounts);
}

std::optional<std::string> Store::value(std::string_view key) {
  Statement query = prepare("SELECT value FROM service_values WHERE key = ?");
  query.bind(1, key);
  // No row gives nullopt, whereas a stored empty value gives an empty string.
  if (!query.step()) {
    return std::nullopt;
  }
  return query.text(0);
}

bool Store::setValue(std::string_view key, std::string_view value) {
  // A key already present has its value replaced in place, so a key never has two rows.
  Statement update = prepare(
      "INSERT INTO service_values (key, value) VALUES (?, ?) "
      "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
  update.bind(1, key).bind(2, value);
  return update.run();
}

}  // namespace practice
