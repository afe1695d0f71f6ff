// SQLite calls checked one by one, every failure raised as a StoreError with SQLite's message.
#include "glimmora_server/store/sqlite_database.h"

namespace glimmora {

namespace {

// Turns SQLite's result codes into exceptions: a failed prepare, bind, step or execution throws a
// StoreError. A statement is prepared, bound, stepped, and reset before it is bound again; its
// destructor finalizes it, which must come before the connection closes. The connection's message
// is copied into the exception at once, since a later call may replace it.
[[noreturn]] void fail(sqlite3* db, std::string_view doing) {
  throw StoreError(std::string(doing) + ": " +
                   (db != nullptr ? sqlite3_errmsg(db) : "out of memory"));
}

}  // namespace

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) !=
      SQLITE_OK) {
    fail(db, "preparing a statement");
  }
}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(statement_);
}

SqliteStatement& SqliteStatement::bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text before returning, so the caller's buffer may go
  // before the step.
  if (sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT,
                          SQLITE_UTF8) != SQLITE_OK) {
    fail(db_, "binding a value");
  }
  return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::int64_t value) {
  if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) {
    fail(db_, "binding a value");
  }
  return *this;
}

bool SqliteStatement::step() {
  int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW) {
    return true;
  }
  if (result == SQLITE_DONE) {
    return false;
  }
  fail(db_, "running a statement");
}

void SqliteStatement::reset() {
  // The code returned here only repeats the last step's failure, which step has already thrown.
  sqlite3_reset(statement_);
}

std::int64_t SqliteStatement::integer(int column) const {
  return sqlite3_column_int64(statement_, column);
}

std::optional<std::string> SqliteStatement::text(int column) const {
  const unsigned char* value = sqlite3_column_text(statement_, column);
  if (value == nullptr) {
    return std::nullopt;
  }
  // The length is asked for after the conversion to text, so it counts UTF-8 bytes, and a NUL
  // inside the value is kept.
  return std::string(reinterpret_cast<const char*>(value),
                     static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

int SqliteStatement::type(int column) const {
  return sqlite3_column_type(statement_, column);
}

SqliteDatabase::SqliteDatabase(const std::string& path, bool create) {
  // Without SQLite's own mutex, two threads must not use the connection at once.
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
  if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    // The message belongs to the connection, so it is copied before the close. A failed open can
    // still leave a handle to release, and the destructor does not run when the constructor
    // throws.
    std::string reason = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    throw StoreError(reason);
  }
  sqlite3_extended_result_codes(db_, 1);
  // The file may come from elsewhere: no SQL of it (a view, a trigger, a schema entry) may call
  // functions with side effects, and nothing may write the schema or the file around SQLite.
  int done = 0;
  // Each call reports the resulting setting in `done`: 1 shows the first switch on, 0 the second
  // off.
  if (sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, &done) != SQLITE_OK || done != 1 ||
      sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, &done) != SQLITE_OK || done != 0) {
    sqlite3_close(db_);
    db_ = nullptr;
    throw StoreError("this SQLite cannot be made to distrust the file's schema");
  }
  // A writer that finds the file locked by another process waits a little before failing.
  sqlite3_busy_timeout(db_, 2000);
}

SqliteDatabase::~SqliteDatabase() {
  sqlite3_close(db_);
}

void SqliteDatabase::execute(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    // SQLite allocated the message: it is copied, then freed before the throw leaves the function.
    std::string reason = message != nullptr ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    throw StoreError(reason);
  }
}

std::int64_t SqliteDatabase::queryInteger(const char* sql) {
  SqliteStatement statement = prepare(sql);
  // Only the first row is read; further rows are ignored.
  if (!statement.step()) {
    throw StoreError(std::string("no answer to ") + sql);
  }
  return statement.integer(0);
}

std::string SqliteDatabase::queryText(const char* sql) {
  SqliteStatement statement = prepare(sql);
  if (!statement.step()) {
    throw StoreError(std::string("no answer to ") + sql);
  }
  return statement.text(0).value_or("");
}

}  // namespace glimmora
