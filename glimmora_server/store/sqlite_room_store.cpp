// Reading the kept games at start, the batches of saves and the clean-up.
#include "glimmora_server/store/sqlite_room_store.h"

#include <chrono>
#include <utility>

#include "glimmora_server/store/store_schema.h"

namespace glimmora {

namespace {

// Keeps each room as one row, replaced on every save. Opening reads the playing games, deletes
// expired ones and prepares the one upsert that the batches reuse; afterwards write commits each
// batch as a whole, and upkeep repeats the deletion when lastCleanUp_ is an hour old.
constexpr std::chrono::hours kCleanUpEvery{1};

}  // namespace

SqliteRoomStore::SqliteRoomStore(const std::string& path, const ServerLimits& limits)
    : db_(openStoreDatabase(path)), keepFinished_(limits.keepFinishedGames) {
  readPlaying(limits);
  deleteOldGames();
  upsert_ = std::make_unique<SqliteStatement>(
      db_->handle(),
      "INSERT INTO rooms (id, status, record, updated_at) VALUES (?1, ?2, ?3, ?4) "
      "ON CONFLICT (id) DO UPDATE SET status = excluded.status, record = excluded.record, "
      "updated_at = excluded.updated_at");
}

std::chrono::steady_clock::time_point SqliteRoomStore::upkeep() {
  // Finished games grow the file only as fast as games end: a clean-up an hour is enough.
  if (std::chrono::steady_clock::now() - lastCleanUp_ >= kCleanUpEvery) {
    deleteOldGames();
  }
  // After an attempt at 10:00, a batch at 10:20 deletes nothing and the answer is 11:00.
  return lastCleanUp_ + kCleanUpEvery;
}

void SqliteRoomStore::readPlaying(const ServerLimits& limits) {
  SqliteStatement select = db_->prepare("SELECT id, record FROM rooms WHERE status = ?1");
  select.bind(1, roomStatusName(RoomStatus::playing));
  while (select.step()) {
    // The type is read before the text, since reading a value as text may convert it; a blob is
    // passed on as nullopt and ends up skipped.
    readPlayingRow(select.text(0).value_or(""),
                   select.type(1) == SQLITE_TEXT ? select.text(1) : std::nullopt, limits, playing_);
  }
}

void SqliteRoomStore::deleteOldGames() {
  // Set before the attempt, so a failed one also waits the full hour.
  lastCleanUp_ = std::chrono::steady_clock::now();
  try {
    SqliteStatement remove =
        db_->prepare("DELETE FROM rooms WHERE status <> ?1 AND updated_at < ?2");
    // With 1000 ms to keep and the clock at 5000, a row written at 3999 goes and one written at
    // 4000 stays.
    remove.bind(1, roomStatusName(RoomStatus::playing))
        .bind(2, storeNowMillis() - keepFinished_.count());
    remove.step();
    db_->execute("PRAGMA incremental_vacuum");
  } catch (const StoreError&) {
    // A file locked by another process: the next clean-up deletes them.
  }
}

void SqliteRoomStore::write(std::vector<PendingSave>& batch) {
  db_->execute("BEGIN IMMEDIATE");
  try {
    for (const PendingSave& pending : batch) {
      upsert_->reset();
      upsert_->bind(1, pending.record->roomId)
          .bind(2, roomStatusName(pending.record->status))
          .bind(3, pending.text)
          .bind(4, storeNowMillis());
      upsert_->step();
    }
    upsert_->reset();
    db_->execute("COMMIT");
  } catch (...) {
    upsert_->reset();
    // Called directly and its result ignored: execute could throw here and replace the error being
    // rethrown.
    sqlite3_exec(db_->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace glimmora
