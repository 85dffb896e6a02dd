#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace practice {

// One prepared statement. Values are always bound, never pasted into SQL.
class Statement {
 public:
  Statement(sqlite3* database, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool valid() const { return statement_ != nullptr; }
  // Parameters count from 1, as in SQL.
  Statement& bind(int index, std::int64_t value);
  Statement& bind(int index, std::string_view value);
  // True while there is a row to read.
  bool step();
  // Runs a statement that returns no rows; false (logged) on failure.
  bool run();
  std::int64_t integer(int column) const;
  std::string text(int column) const;
  void reset();

 private:
  sqlite3_stmt* statement_ = nullptr;
};

// The practice service's SQLite database: accounts, balances and whatever
// the services keep. Opened once; schema steps run at open.
class Store {
 public:
  // An empty path keeps everything in memory.
  explicit Store(const std::string& path);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  bool ok() const { return database_ != nullptr; }
  // Runs fixed SQL (schema); never pass outside input here.
  bool execute(std::string_view sql);
  Statement prepare(std::string_view sql) { return Statement(database_, sql); }

  // A small key-value table for service state.
  std::optional<std::string> value(std::string_view key);
  bool setValue(std::string_view key, std::string_view value);

 private:
  bool createSchema();

  sqlite3* database_ = nullptr;
};

}  // namespace practice
