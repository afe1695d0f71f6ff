// Reading the kept games at start, and the writer thread.
#include "glimmora_server/store/sqlite_room_store.h"

#include <chrono>
#include <utility>

#include "glimmora_server/server_log.h"
#include "glimmora_server/store/store_schema.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {

namespace {

constexpr std::chrono::hours kCleanUpEvery{1};

std::int64_t nowMillis() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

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
  writer_ = std::thread([this] { run(); });
}

SqliteRoomStore::~SqliteRoomStore() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (writer_.joinable()) {
    writer_.join();
  }
}

void SqliteRoomStore::close() {
  std::deque<Job> dropped;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    closed_ = true;
    dropped = std::exchange(queue_, {});
  }
  wake_.notify_all();
  if (writer_.joinable()) {
    writer_.join();
  }
  // Their answers hold the rooms: they go here, outside the lock, while the event loop is alive.
  dropped.clear();
}

void SqliteRoomStore::readPlaying(const ServerLimits& limits) {
  SqliteStatement select = db_->prepare("SELECT id, record FROM rooms WHERE status = ?1");
  select.bind(1, roomStatusName(RoomStatus::playing));
  while (select.step()) {
    std::string id = select.text(0).value_or("");
    try {
      if (select.type(1) != SQLITE_TEXT) {
        throw std::invalid_argument("record is not text");
      }
      RoomRecord record = decodeRoomRecord(*select.text(1), limits);
      if (record.roomId != id || record.status != RoomStatus::playing) {
        throw std::invalid_argument("record is not of this row");
      }
      playing_.rooms.push_back(std::move(record));
    } catch (const std::exception& error) {
      playing_.skipped.push_back("room " + ServerLog::quote(id, 16) + ": " +
                                 ServerLog::quote(errorText(error), 200));
    }
  }
}

void SqliteRoomStore::deleteOldGames() {
  lastCleanUp_ = std::chrono::steady_clock::now();
  try {
    SqliteStatement remove =
        db_->prepare("DELETE FROM rooms WHERE status <> ?1 AND updated_at < ?2");
    remove.bind(1, roomStatusName(RoomStatus::playing))
        .bind(2, nowMillis() - keepFinished_.count());
    remove.step();
    db_->execute("PRAGMA incremental_vacuum");
  } catch (const StoreError&) {
    // A file locked by another process: the next clean-up deletes them.
  }
}

void SqliteRoomStore::save(RoomRecord record, Done done) {
  {
    std::lock_guard lock(mutex_);
    if (closed_) {
      return;
    }
    queue_.push_back(Job{std::move(record), std::move(done)});
  }
  wake_.notify_one();
}

bool SqliteRoomStore::flush(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, limit, [this] { return queue_.empty() && !busy_; });
}

void SqliteRoomStore::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) {
      return;
    }
    std::deque<Job> jobs = std::exchange(queue_, {});
    busy_ = true;
    lock.unlock();
    write(std::move(jobs));
    // Finished games grow the file only as fast as games end: a clean-up an hour is enough.
    if (std::chrono::steady_clock::now() - lastCleanUp_ >= kCleanUpEvery) {
      deleteOldGames();
    }
    lock.lock();
    busy_ = false;
    if (queue_.empty()) {
      idle_.notify_all();
    }
  }
}

void SqliteRoomStore::write(std::deque<Job> jobs) {
  // The room's answer is its own business: nothing it does may stop the writer. After close()
  // nobody is answered, since the rooms' event loop may be gone.
  auto answer = [this](Job& job, std::optional<std::string> failure) {
    {
      std::lock_guard lock(mutex_);
      if (closed_) {
        return;
      }
    }
    try {
      job.done(std::move(failure));
    } catch (...) {
    }
  };
  std::vector<std::pair<Job*, std::string>> encoded;
  for (Job& job : jobs) {
    try {
      encoded.emplace_back(&job, encodeRoomRecord(job.record));
    } catch (const std::exception& error) {
      answer(job, errorText(error));
    }
  }
  std::optional<std::string> failure;
  try {
    db_->execute("BEGIN IMMEDIATE");
    try {
      for (const auto& [job, text] : encoded) {
        upsert_->reset();
        upsert_->bind(1, job->record.roomId)
            .bind(2, roomStatusName(job->record.status))
            .bind(3, text)
            .bind(4, nowMillis());
        upsert_->step();
      }
      upsert_->reset();
      db_->execute("COMMIT");
    } catch (...) {
      upsert_->reset();
      // All or nothing: none of the records is written, and every room hears so.
      sqlite3_exec(db_->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  } catch (const std::exception& error) {
    failure = errorText(error);
  }
  for (auto& [job, text] : encoded) {
    answer(*job, failure);
  }
}

}  // namespace glimmora
