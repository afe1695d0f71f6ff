// A thin owner of one SQLite connection and its prepared statements. Values only ever reach SQL
// through bound parameters: no statement is built from text that came from outside.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "glimmora_server/store/store_error.h"

namespace glimmora {

class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Parameters are numbered from 1, as in SQL's ?1, ?2 ...
  SqliteStatement& bind(int index, std::string_view text);
  SqliteStatement& bind(int index, std::int64_t value);
  // Steps once: true while a row is ready, false when done. Throws on failure.
  bool step();
  // Ready for the next use, parameters kept until rebound.
  void reset();

  std::int64_t integer(int column) const;
  // The column as text; nullopt for NULL.
  std::optional<std::string> text(int column) const;
  // SQLite's own type of the column in the current row (SQLITE_INTEGER, SQLITE_TEXT ...).
  int type(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

class SqliteDatabase {
 public:
  // Opens `path` read-write, creating it only when `create` is set. ":memory:" is a private
  // in-memory database. Throws StoreError when it cannot be opened.
  SqliteDatabase(const std::string& path, bool create);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  // Runs SQL text written in this program (never text from outside); throws on failure.
  void execute(const char* sql);
  SqliteStatement prepare(std::string_view sql) { return SqliteStatement(db_, sql); }
  // The single integer a query such as "PRAGMA user_version" answers.
  std::int64_t queryInteger(const char* sql);
  // The single text a query such as "PRAGMA journal_mode = WAL" answers.
  std::string queryText(const char* sql);

  sqlite3* handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace glimmora
