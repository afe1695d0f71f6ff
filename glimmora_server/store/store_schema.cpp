// The data file's checks and migrations.
#include "glimmora_server/store/store_schema.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

#include "glimmora_server/server_log.h"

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

// Creates the folders of `folder` that are missing, each readable by this user alone: the games'
// players and tokens are nobody else's business. Folders that exist are left as they are.
void createPrivateFolders(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::vector<fs::path> missing;
  std::error_code error;
  for (fs::path at = folder; !at.empty() && !fs::exists(at, error); at = at.parent_path()) {
    missing.push_back(at);
    if (at == at.parent_path()) {
      break;
    }
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
      throw StoreError("its folder cannot be created (" +
                       std::error_code(errno, std::generic_category()).message() + ")");
    }
  }
}

// An empty file, readable and writable by this user alone; SQLite's log and index files take
// the database file's permissions.
void createPrivateFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    throw StoreError("it cannot be created (" +
                     std::error_code(errno, std::generic_category()).message() + ")");
  }
  ::close(fd);
}

}  // namespace

std::unique_ptr<SqliteDatabase> openStoreDatabase(const std::string& path) {
  namespace fs = std::filesystem;
  bool inMemory = path == ":memory:";
  std::error_code error;
  bool exists = !inMemory && fs::exists(path, error);
  if (!inMemory && !exists) {
    createPrivateFolders(fs::path(path).parent_path());
    createPrivateFile(path);
  }
  if (exists && fs::is_directory(path, error)) {
    throw StoreError("it is a folder");
  }
  auto db = std::make_unique<SqliteDatabase>(path, inMemory);
  checkBeforeWriting(*db);
  if (!exists) {
    // A game's record (some 5 KB) fits one 8 KiB page: saving a move rewrites that page alone,
    // not a page and its overflow page. Only a new file takes it: WAL fixes a file's page size.
    db->execute("PRAGMA page_size = 8192");
  }
  // The pages of deleted games go back to the file system (see SqliteRoomStore's clean-up).
  // A new file takes it before its first table; an older one is rebuilt once to take it.
  if (db->queryInteger("PRAGMA auto_vacuum") != 2) {
    db->execute("PRAGMA auto_vacuum = INCREMENTAL");
    if (exists) {
      db->execute("VACUUM");
    }
  }
  // WAL: a commit appends to the log instead of rewriting pages, and readers never block the
  // writer. NORMAL synchronisation: a commit survives the process being killed at any moment;
  // only a power cut can lose the last commits (never the file's consistency).
  std::string journal = db->queryText("PRAGMA journal_mode = WAL");
  if (journal != (inMemory ? "memory" : "wal")) {
    // Without the log, a commit rewrites pages in place and readers block the writer.
    throw StoreError("SQLite keeps its journal as " + ServerLog::quote(journal, 16) +
                     " instead of a write-ahead log");
  }
  db->execute("PRAGMA synchronous = NORMAL");
  // A checkpoint copies each page changed since the last one back into the file once, however
  // often it changed: with games rewritten on every move, a longer log (some 40 MB) means far
  // fewer copies of the same pages.
  db->execute("PRAGMA wal_autocheckpoint = 10000");
  migrate(*db);
  return db;
}

}  // namespace glimmora
