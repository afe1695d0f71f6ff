// Opening the server's data file: the checks that refuse a file that is not ours, is damaged or
// is newer than this program, and the schema's versioned migrations (PRAGMA user_version).
#pragma once

#include <memory>
#include <string>

#include "glimmora_server/store/sqlite_database.h"

namespace glimmora {

// The schema version this program writes; a file with a higher one is refused.
inline constexpr int kStoreSchemaVersion = 1;

// Opens (or creates, with its folder) the data file at `path`, or ":memory:" for a database
// that keeps nothing. A file that cannot be opened, is not a database, fails SQLite's
// quick_check, holds another program's tables or has a newer schema is refused with a
// StoreError and is not written to: every check runs before the first write. Then the file is
// put in WAL mode and brought to the current schema in one transaction.
std::unique_ptr<SqliteDatabase> openStoreDatabase(const std::string& path);

}  // namespace glimmora
