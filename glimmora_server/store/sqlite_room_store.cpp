// Reading the kept games at start, and the writer thread.
#include "glimmora_server/store/sqlite_room_store.h"

#include <chrono>
#include <utility>

#include "glimmora_server/server_log.h"
#include "glimmora_server/store/store_schema.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {

namespace {

std::int64_t nowMillis() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

SqliteRoomStore::SqliteRoomStore(const std::string& path, const ServerLimits& limits)
    : db_(openStoreDatabase(path)) {
  readPlaying(limits);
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
  writer_.join();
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

void SqliteRoomStore::save(RoomRecord record, Done done) {
  {
    std::lock_guard lock(mutex_);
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
    lock.lock();
    busy_ = false;
    if (queue_.empty()) {
      idle_.notify_all();
    }
  }
}

void SqliteRoomStore::write(std::deque<Job> jobs) {
  // The room's answer is its own business: nothing it does may stop the writer.
  auto answer = [](Job& job, std::optional<std::string> failure) {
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
