// The data file's checks and migrations.
#include "glimmora_server/store/store_schema.h"

#include <array>
#include <filesystem>
#include <system_error>

namespace glimmora {

namespace {

// Migration i takes the schema from version i to version i + 1. Never edit one that has been
// released; add the next.
constexpr std::array<const char*, kStoreSchemaVersion> kMigrations = {
    // The game of each room, as one JSON record rewritten after every change. "status" is
    // "playing", "finished" or "abandoned"; only playing games are restored at start.
    "CREATE TABLE rooms ("
    "  id TEXT PRIMARY KEY NOT NULL,"
    "  status TEXT NOT NULL,"
    "  record TEXT NOT NULL,"
    "  updated_at INTEGER NOT NULL);"
    "CREATE INDEX rooms_by_status ON rooms(status);",
};

// Damage shows as rows other than "ok", or as the check itself failing.
std::string firstQuickCheckProblem(SqliteDatabase& db) {
  std::string first;
  try {
    SqliteStatement check = db.prepare("PRAGMA quick_check");
    while (check.step()) {
      std::string line = check.text(0).value_or("");
      if (line != "ok" && first.empty()) {
        first = line;
      }
    }
  } catch (const StoreError& error) {
    first = error.what();
  }
  return first;
}

void checkBeforeWriting(SqliteDatabase& db) {
  std::int64_t version = 0;
  try {
    version = db.queryInteger("PRAGMA user_version");
  } catch (const StoreError& error) {
    throw StoreError(std::string("it is not a database this server can read (") + error.what() +
                     ")");
  }
  std::string problem = firstQuickCheckProblem(db);
  if (!problem.empty()) {
    throw StoreError("it is damaged (SQLite's quick_check: " + problem + ")");
  }
  if (version > kStoreSchemaVersion) {
    throw StoreError("it was written by a newer glimmora-server (schema version " +
                     std::to_string(version) + "; this one reads up to " +
                     std::to_string(kStoreSchemaVersion) + ")");
  }
  if (version == 0 && db.queryInteger("SELECT count(*) FROM sqlite_master") > 0) {
    throw StoreError("it holds another program's tables");
  }
}

void migrate(SqliteDatabase& db) {
  std::int64_t version = db.queryInteger("PRAGMA user_version");
  if (version == kStoreSchemaVersion) {
    return;
  }
  db.execute("BEGIN IMMEDIATE");
  try {
    for (auto i = static_cast<std::size_t>(version); i < kMigrations.size(); ++i) {
      db.execute(kMigrations[i]);
    }
    // A constant of this program, not outside text: PRAGMA takes no bound parameters.
    db.execute(("PRAGMA user_version = " + std::to_string(kStoreSchemaVersion)).c_str());
    db.execute("COMMIT");
  } catch (...) {
    db.execute("ROLLBACK");
    throw;
  }
}

}  // namespace

std::unique_ptr<SqliteDatabase> openStoreDatabase(const std::string& path) {
  namespace fs = std::filesystem;
  bool inMemory = path == ":memory:";
  std::error_code error;
  bool exists = !inMemory && fs::exists(path, error);
  if (!inMemory && !exists) {
    fs::path folder = fs::path(path).parent_path();
    if (!folder.empty() && !fs::create_directories(folder, error) && error) {
      throw StoreError("its folder cannot be created (" + error.message() + ")");
    }
  }
  if (exists && fs::is_directory(path, error)) {
    throw StoreError("it is a folder");
  }
  auto db = std::make_unique<SqliteDatabase>(path, !exists);
  checkBeforeWriting(*db);
  if (!exists) {
    // A game's record (some 5 KB) fits one 8 KiB page: saving a move rewrites that page alone,
    // not a page and its overflow page. Only a new file takes it: WAL fixes a file's page size.
    db->execute("PRAGMA page_size = 8192");
  }
  // WAL: a commit appends to the log instead of rewriting pages, and readers never block the
  // writer. NORMAL synchronisation: a commit survives the process being killed at any moment;
  // only a power cut can lose the last commits (never the file's consistency).
  db->execute("PRAGMA journal_mode = WAL");
  db->execute("PRAGMA synchronous = NORMAL");
  // A checkpoint copies each page changed since the last one back into the file once, however
  // often it changed: with games rewritten on every move, a longer log (some 40 MB) means far
  // fewer copies of the same pages.
  db->execute("PRAGMA wal_autocheckpoint = 10000");
  migrate(*db);
  return db;
}

}  // namespace glimmora
