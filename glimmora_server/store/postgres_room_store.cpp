// Reading the kept games at start, the pipelined batches, and reconnecting.
#include "glimmora_server/store/postgres_room_store.h"

#include <algorithm>
#include <utility>

#include "glimmora_server/server_log.h"
#include "glimmora_server/store/postgres_schema.h"

namespace glimmora {

namespace {

using std::chrono::milliseconds;

constexpr std::chrono::hours kCleanUpEvery{1};
// The waits before successive tries are 100, 200, 400, 800 and 1600 ms, then 3000 ms each, because
// doubling 1600 would pass the cap below.
constexpr milliseconds kFirstRetry{100};
constexpr milliseconds kLongestRetry{3'000};

// The statements every connection prepares.
constexpr const char* kSave = "save_room";
// The WHERE clause is the fence. With a stored revision of 5, a save carrying 4 changes no row,
// while one carrying 5 or 6 overwrites it. Equality has to pass, since one owner saves the same
// room again and again under one revision, and a repeated batch must also succeed.
constexpr const char* kSaveSql =
    "INSERT INTO rooms (id, owner_revision, status, record, updated_at) "
    "VALUES ($1, $2, $3, $4, $5) "
    "ON CONFLICT (id) DO UPDATE SET owner_revision = excluded.owner_revision, "
    "status = excluded.status, record = excluded.record, updated_at = excluded.updated_at "
    "WHERE rooms.owner_revision <= excluded.owner_revision";

}  // namespace

PostgresRoomStore::PostgresRoomStore(PostgresAddress address, const ServerLimits& limits, Log log)
    : address_(std::move(address)),
      keepFinished_(limits.keepFinishedGames),
      log_(std::move(log)),
      backOff_(kFirstRetry) {
  connection_ = std::make_unique<PostgresConnection>(address_);
  // The schema comes before the prepared save, because PostgreSQL resolves the rooms table while
  // preparing and would fail on a new database. A StoreError from here to readPlaying leaves the
  // constructor: the first connection is not retried.
  preparePostgresSchema(*connection_);
  connection_->prepare(kSave, kSaveSql);
  readPlaying(limits);
  deleteOldGames();
}

// Prepared statements belong to one server session, so a new connection has to prepare the save
// again. The schema is not checked here, as the constructor has done that. The caller stores the
// result, so a failed prepare leaves connection_ as it was.
std::unique_ptr<PostgresConnection> PostgresRoomStore::connect() {
  auto connection = std::make_unique<PostgresConnection>(address_);
  connection->prepare(kSave, kSaveSql);
  return connection;
}

void PostgresRoomStore::readPlaying(const ServerLimits& limits) {
  PostgresResult rows = connection_->query("SELECT id, record FROM rooms WHERE status = $1",
                                           {roomStatusName(RoomStatus::playing)});
  for (int row = 0; row < PQntuples(rows.get()); ++row) {
    readPlayingRow(PQgetvalue(rows.get(), row, 0), std::string(PQgetvalue(rows.get(), row, 1)),
                   limits, playing_);
  }
}

void PostgresRoomStore::deleteOldGames() {
  // Set before the attempt, so that a failed deletion also waits a full interval instead of being
  // repeated at every upkeep.
  lastCleanUp_ = Clock::now();
  try {
    // The cutoff is the wall clock in milliseconds less the keeping time: at 5000 with 1000 to
    // keep, rows last updated before 4000 go. Games still being played stay, however old.
    connection_->query("DELETE FROM rooms WHERE status <> $1 AND updated_at < $2",
                       {roomStatusName(RoomStatus::playing),
                        std::to_string(storeNowMillis() - keepFinished_.count())});
  } catch (const StoreError&) {
    // The next clean-up deletes them.
    dropIfLost();
  }
}

void PostgresRoomStore::write(std::vector<PendingSave>& batch) {
  // Fails at once without trying to connect: while the connection is lost, reconnecting is left to
  // upkeep and its back-off.
  if (!connection_) {
    throw StoreError("the PostgreSQL server is unreachable (" + lostBecause_ + "); reconnecting");
  }
  try {
    // A plain StoreError, meaning the transaction failed on a working connection, passes the
    // handler below and is not retried.
    writeOnce(batch);
  } catch (const ConnectionLost&) {
    // A connection found cut only now may have been cut long ago (the database restarted
    // meanwhile): one new connection gets one more try. Writing a record again is harmless,
    // should the first try have been committed after all.
    connection_.reset();
    try {
      connection_ = connect();
    } catch (const StoreError& error) {
      markLost(error.what());
      throw;
    }
    try {
      // The second and last try. If it is cut too, markLost hands reconnecting over to upkeep, and
      // the caller gets the exception for the whole batch.
      writeOnce(batch);
    } catch (const ConnectionLost& error) {
      markLost(error.what());
      throw;
    }
  }
}

void PostgresRoomStore::writeOnce(std::vector<PendingSave>& batch) {
  PGconn* pg = connection_->handle();
  // Reads libpq's message while the connection still exists; write destroys it on catching the
  // exception.
  auto cut = [&](const char* doing) {
    return ConnectionLost(std::string(doing) + ": " + connection_->error());
  };
  // The statements up to the pipeline's sync are one transaction, committed at the sync.
  if (PQenterPipelineMode(pg) != 1) {
    throw cut("starting a pipeline");
  }
  std::string now = std::to_string(storeNowMillis());
  for (PendingSave& pending : batch) {
    // Clears a refusal left by an earlier try, so that the failures afterwards describe this one
    // alone.
    pending.failure.reset();
    // The order is that of $1 to $5 in kSaveSql. The constructor copies the values, so the
    // temporary strings made here may end with this statement.
    PostgresParameters values({pending.record->roomId, std::to_string(pending.ownerRevision),
                               roomStatusName(pending.record->status), pending.text, now});
    if (PQsendQueryPrepared(pg, kSave, values.count(), values.values(), nullptr, nullptr, 0) != 1) {
      throw cut("sending a save");
    }
  }
  if (PQpipelineSync(pg) != 1) {
    throw cut("sending the commit");
  }
  // The answers have to be read through to the sync before pipeline mode can be left; libpq
  // refuses to leave it with results pending. The transaction's failure is therefore returned and
  // thrown only after the exit, which keeps the connection usable for the next batch.
  std::optional<std::string> failure = readAnswers(batch);
  if (PQexitPipelineMode(pg) != 1) {
    throw cut("ending a pipeline");
  }
  if (failure) {
    throw StoreError(*failure);
  }
}

std::optional<std::string> PostgresRoomStore::readAnswers(std::vector<PendingSave>& batch) {
  PGconn* pg = connection_->handle();
  // The index of the save whose answer comes next. Answers arrive in the order of sending, which
  // is what ties each one to its place in the batch.
  std::size_t next = 0;
  std::size_t ends = 0;
  std::optional<std::string> failure;
  for (;;) {
    PostgresResult result(PQgetResult(pg));
    if (!result) {
      // Each statement's answers end with a null; more of them than statements means the
      // sync's answer never comes.
      if (connection_->lost() || ++ends > batch.size()) {
        throw ConnectionLost("reading the answers: " + connection_->error());
      }
      continue;
    }
    switch (PQresultStatus(result.get())) {
      case PGRES_PIPELINE_SYNC:
        return failure;
      case PGRES_COMMAND_OK:
        // The count of rows is "1" for an insert or an update and "0" when the revision check held
        // the update back. That is no SQL error, so the other saves of the transaction still
        // commit.
        if (next < batch.size() && std::string_view(PQcmdTuples(result.get())) != "1") {
          batch[next].failure = "not written: the room has an owner of a later revision than " +
                                std::to_string(batch[next].ownerRevision);
        }
        ++next;
        break;
      // A statement skipped because an earlier one failed; the reason is already in failure.
      case PGRES_PIPELINE_ABORTED:
        ++next;
        break;
      default:
        if (connection_->lost()) {
          throw ConnectionLost("reading the answers: " + connection_->error());
        }
        // The transaction is rolled back at the sync: none of the batch is written.
        if (!failure) {
          failure = ServerLog::quote(PQresultErrorMessage(result.get()), 300);
        }
        ++next;
        break;
    }
  }
}

void PostgresRoomStore::dropIfLost() {
  if (connection_ && connection_->lost()) {
    markLost(connection_->error());
  }
}

// The reason is kept for the saves refused in the meantime. The first wait is used up here, so the
// back-off already holds the second, 200 ms.
void PostgresRoomStore::markLost(const std::string& why) {
  connection_.reset();
  lostBecause_ = why;
  retryAt_ = Clock::now() + kFirstRetry;
  backOff_ = kFirstRetry * 2;
  log_("lost the connection to PostgreSQL at " + address_.text() + ": " +
       ServerLog::quote(why, 300) + "; moves are refused until it is back");
}

PostgresRoomStore::Clock::time_point PostgresRoomStore::upkeep() {
  Clock::time_point now = Clock::now();
  if (!connection_ && now >= retryAt_) {
    try {
      connection_ = connect();
      backOff_ = kFirstRetry;
      log_("connected to PostgreSQL at " + address_.text() + " again");
    } catch (const StoreError& error) {
      lostBecause_ = error.what();
      retryAt_ = now + backOff_;
      backOff_ = std::min(backOff_ * 2, kLongestRetry);
    }
  }
  // Checked after reconnecting, so a clean-up that fell due during an outage runs as soon as the
  // connection is back.
  if (connection_ && now - lastCleanUp_ >= kCleanUpEvery) {
    deleteOldGames();
  }
  // When upkeep next has something to do. The connection is tested again because the clean-up may
  // just have dropped it.
  return connection_ ? lastCleanUp_ + kCleanUpEvery : retryAt_;
}

}  // namespace glimmora
